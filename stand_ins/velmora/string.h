#pragma once

#include <string>

namespace Velmora {

/// Bytes with a length, always followed by a NUL. A value: copies share nothing.
class String
{
public:
    String() = default;
    String(const char *text) : m_bytes(text) {}

    /// Formats as printf does, to any length.
    [[gnu::format(printf, 1, 2)]] static String format(const char *format, ...);

    const char *c_str() const { return m_bytes.c_str(); }
    int length() const { return static_cast<int>(m_bytes.size()); }
    bool empty() const { return m_bytes.empty(); }

    /// A bad index is reported, and yields a NUL that is no part of the string.
    char &operator[](int index);
    char operator[](int index) const;

    bool operator==(const char *text) const { return m_bytes == text; }

    String &operator+=(const String &other);
    String &operator+=(char byte);
    /// Appends the first \a count bytes of \a text, or all of it for -1.
    void append(const char *text, int count = -1);

    void remove(int position, int count);
    /// Removes the last byte.
    void remove();
    void clear() { m_bytes.clear(); }

private:
    bool check_index(int index) const;

    std::string m_bytes;
};

} // namespace Velmora
