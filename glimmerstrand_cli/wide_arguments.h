#pragma once

/// The UTF-8 forms of \a argc wide strings, with no null entry after them. The array and each
/// string come from malloc() and are the caller's to free; without memory the process ends.
char **get_argv(int argc, wchar_t **argv);

/// Refills `args` with the UTF-8 forms of \a argc wide strings.
void init_args(int argc, wchar_t **argv);
