#pragma once

#include "stand_ins/velmora/string.h"

inline Velmora::String arg_xml; ///< The path of the settings file; empty without one.
inline int xml_block = 0;       ///< The block that the next pass takes.
inline int xml_block_count = 0; ///< Another pass follows while `xml_block` is below this.

/// Reads the settings file that `args` names with "-xml", afresh on every call, and puts the
/// options of its next block in front of `args`, where the command line overrides them.
///
/// Returns false when a file is named but cannot be used. That is reported, and leaves no block
/// for a further pass.
[[nodiscard]] bool read_xml_arg();
