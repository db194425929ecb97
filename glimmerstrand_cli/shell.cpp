/*
 * Puts text into a form that the shell takes as one word, runs a command line through it and
 * describes in words how that ended.
 */
#include "glimmerstrand_cli/shell.h"

#include <cstdlib>
#include <cstring>

#include <sys/wait.h>

using Velmora::String;

String quote_for_shell(const String &text)
{
    String quoted = "'";
    for (int i = 0; i < text.length(); ++i) {
        // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
        if (text[i] == '\'')
            quoted += R"('\'')";
        else
            quoted += text[i];
    }
    quoted += '\'';
    return quoted;
}

void system_func(Velmora::Variable &status, const char *command, int)
{
    status.setInt(std::system(command));
}

String describe_ending(int status)
{
    // Tested first, since -1 is no wait status for the macros below to take apart.
    if (status == -1)
        return "the shell could not be run";
    if (WIFSIGNALED(status))
        return String::format("signal %d (%s)", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return String::format("exit status %d", WEXITSTATUS(status));
}
