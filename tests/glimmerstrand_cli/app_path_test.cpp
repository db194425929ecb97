/*
 * Checks how pathname() cuts a path down to its folder, as pairs of input and expected text.
 */
#include "glimmerstrand_cli/app_path.h"

#include <gtest/gtest.h>

TEST(CliAppPath, PathnameKeepsTheNormalisedDirectory)
{
    // The last piece is dropped as the file name, even if it is "..". Each other ".." removes the
    // piece before it; at the root it vanishes, while a relative path keeps it in front.
    const std::pair<const char *, const char *> cases[] = {
        {"/opt/a/b/../c/tool", "/opt/a/c/"},
        {"/opt/./a//tool", "/opt/a/"},
        {"/opt/a/b/../../tool", "/opt/"},
        {"//opt//tool", "/opt/"},
        {"/opt/a/", "/opt/a/"},
        {"/opt/a/..", "/opt/a/"},
        {"/opt/.hidden/.../tool", "/opt/.hidden/.../"},
        {"/a/b/c/../../../../tool", "/"},
        {"/tool", "/"},
        {"/", "/"},
        {"/../tool", "/"},
        {"../x/tool", "../x/"},
        {"../../x/tool", "../../x/"},
        {"a/b/../tool", "a/"},
        {"a/../tool", ""},
        {"a/../../tool", "../"},
        {"./a/tool", "a/"},
        {"tool", ""},
        {"./tool", ""},
        {"", ""},
    };
    for (const auto &[path, directory] : cases)
        EXPECT_STREQ(pathname(path).c_str(), directory) << path;
}
