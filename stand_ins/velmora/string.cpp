/*
 * Implements a byte string on top of std::string. Both index operators and the positional removal
 * go through one bounds check, which reports a bad index and lets the caller carry on.
 */
#include "stand_ins/velmora/string.h"

#include "stand_ins/velmora/check.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Velmora {

String String::format(const char *format, ...)
{
    std::va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);

    String result;
    if (length > 0) {
        result.m_bytes.resize(length);
        // The measuring pass has used up the list, so it is started again.
        va_start(values, format);
        // The limit counts the NUL, which lands on the one std::string keeps: 5 characters are
        // written with a limit of 6.
        std::vsnprintf(result.m_bytes.data(), result.m_bytes.size() + 1, format, values);
        va_end(values);
    }
    return result;
}

char &String::operator[](int index)
{
    // Reset on each bad access, so an earlier write through it does not show.
    static char spare;
    return check_index(index) ? m_bytes[index] : (spare = '\0');
}

char String::operator[](int index) const
{
    return check_index(index) ? m_bytes[index] : '\0';
}

String &String::operator+=(const String &other)
{
    m_bytes += other.m_bytes;
    return *this;
}

String &String::operator+=(char byte)
{
    m_bytes += byte;
    return *this;
}

void String::append(const char *text, int count)
{
    m_bytes.append(text, count < 0 ? std::strlen(text) : count);
}

void String::remove(int position, int count)
{
    if (count > 0 && check_index(position))
        m_bytes.erase(position, count);
}

void String::remove()
{
    remove(length() - 1, 1);
}

bool String::check_index(int index) const
{
    return VELMORA_CHECK(index >= 0 && index < length()
                         && "Velmora::String::operator[](): bad index");
}

} // namespace Velmora
