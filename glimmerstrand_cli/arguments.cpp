/*
 * Holds the one list of words that a pass fills, puts settings in front of and reads its options
 * from.
 */
#include "glimmerstrand_cli/arguments.h"

#include <cstring>

Velmora::Vector<Velmora::String> args;

void init_args(int argc, char **argv)
{
    args.clear();
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args.append(argv[i]);
}

std::string_view option_word(const Velmora::String &entry)
{
    // The result points into the entry's own text, so it must not outlive or survive a change of
    // that entry.
    const std::size_t dashes = std::strspn(entry.c_str(), "-");
    return dashes > 0 ? entry.c_str() + dashes : "";
}
