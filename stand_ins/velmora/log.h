#pragma once

/// Console output in the manner of printf. Nothing is added, not even a line end, and nothing is
/// held back, so the text keeps its place among that of child processes, also in a pipe.
namespace Velmora::Log {

/// Writes to standard output.
[[gnu::format(printf, 1, 2)]] void message(const char *format, ...);

/// Writes to standard error. Despite its name it returns, and the caller goes on.
[[gnu::format(printf, 1, 2)]] void fatal(const char *format, ...);

} // namespace Velmora::Log
