#include "glimmerstrand_cli/utf8.h"

namespace {

constexpr unsigned int LARGEST_CODE_UNIT = 0xFFFF;
constexpr wchar_t WHITE_SQUARE = 0x25A1;

struct Form
{
    unsigned int least_lead;
    unsigned int lead_bits;
    int length;
};

Form form_of(unsigned int lead)
{
    constexpr Form LONG_FORMS[] = {{0xF0, 0x07, 4}, {0xE0, 0x0F, 3}, {0xC1, 0x1F, 2}};
    for (const Form &form : LONG_FORMS) {
        if (lead >= form.least_lead)
            return form;
    }
    return {0x00, 0xFF, 1};
}

char following_byte(unsigned int bits)
{
    return static_cast<char>(0x80 | (bits & 0x3F));
}

} // namespace

Velmora::String unicodeToUtf8(const wchar_t *text)
{
    Velmora::String bytes;
    for (; *text; ++text) {
        const auto unit = static_cast<unsigned int>(*text);
        if (unit <= 0x7F) {
            bytes += static_cast<char>(unit);
        } else if (unit <= 0x7FF) {
            bytes += static_cast<char>(0xC0 | unit >> 6);
            bytes += following_byte(unit);
        } else if (unit <= LARGEST_CODE_UNIT) {
            bytes += static_cast<char>(0xE0 | unit >> 12);
            bytes += following_byte(unit >> 6);
            bytes += following_byte(unit);
        }
    }
    return bytes;
}

int utf8ToUnicode(const char *text, unsigned int &code_point)
{
    const auto lead = static_cast<unsigned char>(*text);
    const Form form = form_of(lead);

    code_point = lead & form.lead_bits;
    int taken = 1;
    for (; taken < form.length && text[taken]; ++taken)
        code_point = code_point << 6 | (text[taken] & 0x3F);
    code_point <<= 6 * (form.length - taken);
    return taken;
}

int utf8ToUnicode(const char *text, wchar_t *buffer, int size)
{
    if (size < 1)
        return 0;

    const int room = size - 1;
    int count = 0;
    while (*text && count < room) {
        unsigned int code_point = 0;
        text += utf8ToUnicode(text, code_point);
        if (code_point <= LARGEST_CODE_UNIT) {
            buffer[count++] = static_cast<wchar_t>(code_point);
        } else if (room - count >= 2) {
            const unsigned int bits = code_point - 0x10000;
            buffer[count++] = static_cast<wchar_t>(0xD800 + (bits >> 10));
            buffer[count++] = static_cast<wchar_t>(0xDC00 + (bits & 0x3FF));
        } else {
            buffer[count++] = WHITE_SQUARE;
        }
    }
    buffer[count] = 0;
    return count;
}
