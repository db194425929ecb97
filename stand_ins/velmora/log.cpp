/*
 * Prints printf-style text to standard output or standard error. Standard output is flushed after
 * each message, because stdio may otherwise hold the text back.
 */
#include "stand_ins/velmora/log.h"

#include <cstdarg>
#include <cstdio>

namespace Velmora::Log {

void message(const char *format, ...)
{
    std::va_list values;
    va_start(values, format);
    std::vprintf(format, values);
    va_end(values);
    std::fflush(stdout);
}

void fatal(const char *format, ...)
{
    std::va_list values;
    va_start(values, format);
    std::vfprintf(stderr, format, values); // Standard error has no buffer.
    va_end(values);
}

} // namespace Velmora::Log
