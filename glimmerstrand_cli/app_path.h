#pragma once

#include "stand_ins/velmora/string.h"

/// The directory of the running executable, ending with '/'. Empty, after a report, when the
/// system does not tell.
Velmora::String get_app_path();

/// The directory part of \a path with "./", "../" and doubled slashes resolved, by its text alone.
/// Ends with '/', or is empty when no directory is left.
Velmora::String pathname(const char *path);

/// The index of the last \a byte in \a text, or -1.
int rfind(Velmora::String text, char byte);
