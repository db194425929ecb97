#pragma once

#include "stand_ins/velmora/string.h"
#include "stand_ins/velmora/vector.h"

#include <string_view>

/// The words that a pass takes its options from: the entries of its block of the settings file,
/// then the program path, then the command line.
extern Velmora::Vector<Velmora::String> args;

/// Refills `args` with copies of exactly \a argc strings; \a argv needs no null entry after them.
void init_args(int argc, char **argv);

/// What follows the leading dashes of \a entry; empty when it begins with none.
std::string_view option_word(const Velmora::String &entry);
