#include "glimmerstrand_cli/shell.h"

#include <gtest/gtest.h>

TEST(CliShell, TheWaitStatusTellsHowACommandEnded)
{
    Velmora::Variable status;

    system_func(status, "exit 3", 1);
    EXPECT_EQ(status.toInt(), 3 * 256);

    system_func(status, "kill -KILL $$", 1);
    EXPECT_STREQ(describe_ending(status.toInt()).c_str(), "signal 9 (Killed)");

    EXPECT_STREQ(describe_ending(-1).c_str(), "the shell could not be run");
}
