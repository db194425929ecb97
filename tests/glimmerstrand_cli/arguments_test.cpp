/*
 * Checks that init_args() refills the global list from scratch, from narrow or wide arguments, and
 * that editing the list leaves the caller's strings alone.
 */
#include "glimmerstrand_cli/arguments.h"
#include "glimmerstrand_cli/options.h"
#include "glimmerstrand_cli/wide_arguments.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> entries()
{
    std::vector<std::string> texts;
    for (int i = 0; i < args.count(); ++i)
        texts.push_back(args[i].c_str());
    return texts;
}

TEST(CliArguments, EachCallStartsAgainFromCopies)
{
    // @ and [ are the neighbours of A and Z, so they show where lowering must stop; the bytes
    // above ASCII have to pass unchanged.
    char program[] = "tool", empty[] = "", word[] = "@AZ[_\xC3\x89\xFF";
    char *argv[] = {program, empty, word};

    init_args(3, argv);
    lower(args[2]);
    args.insert(0, "-dof");
    EXPECT_THAT(entries(), ElementsAre("-dof", "tool", "", "@az[_\xC3\x89\xFF"));

    init_args(3, argv);
    EXPECT_THAT(entries(), ElementsAre("tool", "", "@AZ[_\xC3\x89\xFF"));

    init_args(0, argv);
    EXPECT_THAT(entries(), IsEmpty());
}

TEST(CliArguments, WideArgumentsBecomeUtf8)
{
    // The two characters need two and three bytes in UTF-8.
    wchar_t program[] = L"tool", empty[] = L"", word[] = L"\u00E9\u20AC";
    wchar_t *argv[] = {program, empty, word};

    init_args(3, argv);
    EXPECT_THAT(entries(), ElementsAre("tool", "", "\xC3\xA9\xE2\x82\xAC"));

    // A negative count empties the list, as 0 does.
    init_args(-1, argv);
    EXPECT_THAT(entries(), IsEmpty());
}

} // namespace
