#pragma once

#include "stand_ins/velmora/string.h"

// Wide strings are UTF-16, one code unit to a wchar_t, although a wchar_t has 32 bits. Nothing is
// validated and nothing is reported.

/// Encodes each element by itself, so a surrogate pair takes six bytes. An element above 0xFFFF is
/// no code unit and is dropped.
Velmora::String unicodeToUtf8(const wchar_t *text);

/// Decodes the character at \a text and returns the bytes that it took, 1 to 4. One that the
/// terminating NUL cuts short has zeros for its missing bits.
int utf8ToUnicode(const char *text, unsigned int &code_point);

/// Decodes as much of \a text as fits into \a size elements, the terminating 0 included, and
/// returns the number of elements before that 0. A pair with room for only one half becomes
/// U+25A1. With a size below 1 nothing is written.
int utf8ToUnicode(const char *text, wchar_t *buffer, int size);
