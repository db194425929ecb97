#pragma once

#include "stand_ins/velmora/string.h"

/// The engine's arguments for the options in force, as text for the shell. \a run_number counts
/// from 1 in every pass.
Velmora::String engine_command_line(int run_number);
