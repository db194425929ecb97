#pragma once

#include "stand_ins/velmora/string.h"
#include "stand_ins/velmora/variable.h"

/// A word that the shell hands on as one argument equal to \a text, whatever that holds.
Velmora::String quote_for_shell(const Velmora::String &text);

/// Runs \a command in the shell and waits for it. \a status receives the shell's wait status, not
/// decoded, or -1 when no process could be made. The last argument plays no part.
void system_func(Velmora::Variable &status, const char *command, int);

/// How a command ended, in words, from the status that system_func() stored.
Velmora::String describe_ending(int status);
