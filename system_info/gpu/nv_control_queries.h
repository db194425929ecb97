/*
 * Declares the questions that can be put to NVIDIA's X extension, about a screen or about a GPU.
 * An empty optional means that the driver gave no answer, which differs from an answer of 0 or an
 * empty text.
 */
#pragma once

#include "system_info/x_display.h"

#include <QString>

#include <optional>

class DetectionLog;

struct NvAttribute
{
    unsigned number;
    const char *name; ///< For the log.
};

/// libXNVCtrl's queries on an open display. Each logs whether it was answered.
class NvControlQueries
{
public:
    NvControlQueries(Display *display, DetectionLog &log) : display(display), log(log) {}

    bool has_extension() const;
    int screen_count() const;
    bool is_nvidia_screen(int screen) const;

    std::optional<QString> screen_text(int screen, NvAttribute attribute) const;
    std::optional<int> screen_list_size(int screen, NvAttribute attribute) const;

    std::optional<int> gpu_number(int gpu, NvAttribute attribute) const;
    std::optional<QString> gpu_text(int gpu, NvAttribute attribute) const;
    std::optional<int> gpu_list_size(int gpu, NvAttribute attribute) const;

private:
    // Defined in the source file, so it can be instantiated only there.
    template<typename T>
    std::optional<T> answer(NvAttribute attribute, bool answered, const T &value) const;

    // Borrowed: the caller keeps the display open while this object is in use.
    Display *display;
    DetectionLog &log;
};
