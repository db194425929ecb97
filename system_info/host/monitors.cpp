/*
 * Lists the monitors that Xinerama reports, or none when there is no display or Xinerama is not
 * active.
 */
#include "system_info/host/monitors.h"

#include "system_info/x_display.h"

#include <X11/extensions/Xinerama.h>

QVector<Monitor> detect_monitors()
{
    const XDisplay display;
    if (!display.get() || !XineramaIsActive(display.get()))
        return {};

    int count = 0;
    // Declared after the display, so it is destroyed first, while the connection still exists.
    const XData<XineramaScreenInfo> screens(XineramaQueryScreens(display.get(), &count));
    if (!screens)
        return {};

    QVector<Monitor> monitors(count);
    for (int i = 0; i < count; ++i) {
        monitors[i].system_width = screens[i].width;
        monitors[i].system_height = screens[i].height;
        monitors[i].is_primary = screens[i].screen_number == XDefaultScreen(display.get());
    }
    return monitors;
}
