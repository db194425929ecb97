/*
 * Keeps an X connection locked from its opening to its closing; a display that didn't open is
 * neither locked nor closed.
 */
#include "system_info/x_display.h"

#include <X11/Xlib.h>

void XDisplay::enable_locking()
{
    XInitThreads();
}

XDisplay::XDisplay() : display(XOpenDisplay(nullptr))
{
    if (display)
        XLockDisplay(display);
}

XDisplay::~XDisplay()
{
    if (!display)
        return;
    // Closing frees the display, so the lock must go first.
    XUnlockDisplay(display);
    XCloseDisplay(display);
}

void XDeleter::operator()(void *data) const
{
    XFree(data);
}
