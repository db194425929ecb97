#pragma once

#include <optional>

// The first three read option values and never fail: after blanks and one sign they take the
// longest number there is, ignore the rest, and give zero when there is none. The locale plays no
// part.

/// Decimal, or binary, octal or hexadecimal after "0b", "0o" or "0x". Wraps modulo 2^32.
int _atoi(const char *text);

/// Decimal with an optional fraction and exponent. Summed digit by digit, so the result need not
/// be the double nearest to the text.
double _atod(const char *text);

/// _atod() rounded to single precision.
float _atof(const char *text);

/// Reads what scanf's "%d" reads and moves \a text behind it. Where scanf is undefined, for a
/// number that does not fit, this gives the nearest one that does.
std::optional<int> scan_decimal(const char *&text);
