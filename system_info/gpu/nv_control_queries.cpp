/*
 * Wraps the calls of libXNVCtrl so that callers get an optional in place of a success flag and an
 * output argument. The typed queries share one path: the output starts as null or zero, the call
 * fills it, a helper turns it into a plain value, and answer logs the outcome and drops the value
 * of a failed call. Data that the library hands out goes into an XData at once, and only a copy or
 * a count leaves this code.
 */
#include "system_info/gpu/nv_control_queries.h"

#include "system_info/detection_log.h"

#include <NVCtrl/NVCtrlLib.h>

namespace {

constexpr unsigned NO_DISPLAY_MASK = 0;

QString take_text(char *text)
{
    // fromUtf8 copies the text, which it must do before the temporary XData goes at the end of the
    // statement. A null pointer gives a null QString.
    return QString::fromUtf8(XData<char>(text).get());
}

/// A list begins with the number of its items, low byte first.
int take_list_size(unsigned char *data, int length)
{
    const XData<unsigned char> list(data);
    // Null or empty data counts as no items; a list that begins with the bytes 2, 0, 0, 0 gives 2.
    return list && length > 0 ? list[0] : 0;
}

} // namespace

// Callers convert the output before they know whether it counts, so the helpers above must cope
// with what a failed call leaves.
template<typename T>
std::optional<T> NvControlQueries::answer(NvAttribute attribute, bool answered,
                                          const T &value) const
{
    log("  Query %1 result: %2", attribute.name, answered);
    return answered ? std::optional(value) : std::nullopt;
}

bool NvControlQueries::has_extension() const
{
    int event_base = 0;
    int error_base = 0;
    if (XNVCTRLQueryExtension(display, &event_base, &error_base))
        return true;
    log("  XNVCTRLQueryExtension failed: event_base = %1, error_base = %2", event_base, error_base);
    return false;
}

int NvControlQueries::screen_count() const
{
    return ScreenCount(display);
}

bool NvControlQueries::is_nvidia_screen(int screen) const
{
    return XNVCTRLIsNvScreen(display, screen);
}

std::optional<QString> NvControlQueries::screen_text(int screen, NvAttribute attribute) const
{
    char *text = nullptr;
    const bool answered =
        XNVCTRLQueryStringAttribute(display, screen, NO_DISPLAY_MASK, attribute.number, &text);
    return answer(attribute, answered, take_text(text));
}

std::optional<int> NvControlQueries::screen_list_size(int screen, NvAttribute attribute) const
{
    unsigned char *data = nullptr;
    int length = 0;
    const bool answered =
        XNVCTRLQueryBinaryData(display, screen, NO_DISPLAY_MASK, attribute.number, &data, &length);
    return answer(attribute, answered, take_list_size(data, length));
}

std::optional<int> NvControlQueries::gpu_number(int gpu, NvAttribute attribute) const
{
    int value = 0;
    // The target type makes the library read the number as a GPU's index and not as a screen's.
    const bool answered = XNVCTRLQueryTargetAttribute(display, NV_CTRL_TARGET_TYPE_GPU, gpu,
                                                      NO_DISPLAY_MASK, attribute.number, &value);
    return answer(attribute, answered, value);
}

std::optional<QString> NvControlQueries::gpu_text(int gpu, NvAttribute attribute) const
{
    char *text = nullptr;
    const bool answered = XNVCTRLQueryTargetStringAttribute(
        display, NV_CTRL_TARGET_TYPE_GPU, gpu, NO_DISPLAY_MASK, attribute.number, &text);
    return answer(attribute, answered, take_text(text));
}

std::optional<int> NvControlQueries::gpu_list_size(int gpu, NvAttribute attribute) const
{
    unsigned char *data = nullptr;
    int length = 0;
    const bool answered = XNVCTRLQueryTargetBinaryData(
        display, NV_CTRL_TARGET_TYPE_GPU, gpu, NO_DISPLAY_MASK, attribute.number, &data, &length);
    return answer(attribute, answered, take_list_size(data, length));
}
