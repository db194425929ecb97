/*
 * Reads numbers from text with small functions that share one moving pointer. _atoi() and _atod()
 * call them in the order in which the parts of a number stand, so each starts where the one before
 * stopped. A part that is missing moves nothing and counts as zero. scan_decimal() leaves the
 * reading to strtol() instead and is the one that can report that there was no number.
 */
#include "glimmerstrand_cli/numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Each take_ function moves the text behind what it has read.

/// Returns whether the sign is a minus.
bool take_sign(const char *&text)
{
    const bool negative = *text == '-';
    if (negative || *text == '+')
        ++text;
    return negative;
}

bool take_blanks_and_sign(const char *&text)
{
    text += std::strspn(text, " \t");
    return take_sign(text);
}

int take_base(const char *&text)
{
    constexpr struct
    {
        char small, capital;
        int base;
    } PREFIXES[] = {{'b', 'B', 2}, {'o', 'O', 8}, {'x', 'X', 16}};

    for (const auto &[small, capital, base] : PREFIXES) {
        // The second character is looked at only behind a '0', so an empty text is not read past
        // its end.
        if (text[0] == '0' && (text[1] == small || text[1] == capital)) {
            text += 2;
            return base;
        }
    }
    // A leading zero alone changes nothing: "010" is ten.
    return 10;
}

/// What is no digit has a value too large for any base.
int digit_value(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    // This ends every digit loop, also at the closing null.
    return INT_MAX;
}

template<typename Number>
Number take_digits(const char *&text, int base)
{
    Number value = 0;
    // "1F" in base 16 gives 1, then 1 * 16 + 15 = 31. In base 2, "12" stops at the 2 and gives 1.
    for (; digit_value(*text) < base; ++text)
        value = value * base + digit_value(*text);
    return value;
}

double take_fraction(const char *&text)
{
    double sum = 0;
    for (double scale = 0.1; digit_value(*text) < 10; ++text, scale *= 0.1)
        sum += digit_value(*text) * scale;
    return sum;
}

double take_exponent(const char *&text)
{
    const bool negative = take_sign(text);
    const auto exponent = take_digits<double>(text, 10);
    return negative ? -exponent : exponent;
}

} // namespace

int _atoi(const char *text)
{
    const bool negative = take_blanks_and_sign(text);
    const int base = take_base(text);
    // Unsigned, because there an overflow wraps by definition: "4294967295" comes out as -1.
    const auto value = take_digits<std::uint32_t>(text, base);
    return static_cast<std::int32_t>(negative ? -value : value);
}

double _atod(const char *text)
{
    const bool negative = take_blanks_and_sign(text);
    auto value = take_digits<double>(text, 10);
    if (*text == '.')
        value += take_fraction(++text);
    // "1.5e3" gives 1500. Without digits behind the 'e' the exponent is 0 and the value is
    // multiplied by 1.
    if (*text == 'e' || *text == 'E')
        value *= std::pow(10.0, take_exponent(++text));
    return negative ? -value : value;
}

float _atof(const char *text)
{
    return static_cast<float>(_atod(text));
}

std::optional<int> scan_decimal(const char *&text)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The caller's pointer stays where it was when nothing was read.
    if (end == text)
        return std::nullopt;
    text = end;
    // strtol() stops at the limits of long, which may be wider than int, so "3000000000" becomes
    // 2147483647.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
