#pragma once

#include <QtGlobal>

#include <memory>

// Xlib's header stays out of ours: its macros (None, Bool, Status) break Qt's headers.
using Display = struct _XDisplay;

/// A connection of its own to the default X display, locked for as long as it lives.
class XDisplay
{
public:
    /// To be called before the first connection is made.
    static void enable_locking();

    XDisplay();
    ~XDisplay();
    Q_DISABLE_COPY_MOVE(XDisplay)

    /// Null when the display could not be opened.
    Display *get() const { return display; }

private:
    Display *const display;
};

struct XDeleter
{
    void operator()(void *data) const;
};

/// Owns what Xlib or one of its extensions has allocated.
template<typename T>
using XData = std::unique_ptr<T[], XDeleter>;
