/*
 * Checks what run_tool returns, logs and leaks to stderr, using shell scripts as tools.
 */
#include "system_info/tool.h"

#include "tests/system_info/machine_test.h"

using RunTool = MachineTest;

TEST_F(RunTool, GivesTheOutputAndKeepsComplaintsToItself)
{
    // The space in $2 shows that arguments are not split again; exit 1 must not discard the
    // output.
    machine.setToolScript("noisy",
                          "read -r nothing; echo complaint >&2; echo \"$2 $SETTING\"; exit 1");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_tool({"noisy", {"a", "b c"}, {{"SETTING", "d"}}}, log), "b c d\n");
    EXPECT_EQ(run_tool({"no-such-tool"}, log), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(RunTool, KillsAToolThatHangs)
{
    // An ignored TERM stays ignored across exec, so TERM alone cannot end the sleep.
    machine.setToolScript("hanging", "trap '' TERM; echo half an answer; exec sleep 1000");
    Tool hanging{"hanging"};
    hanging.time_limit_ms = 200;
    // The partial output is dropped, but the result is empty, not nullopt as for a missing tool.
    EXPECT_EQ(run_tool(hanging, log), "");
    EXPECT_EQ(logged(), "  hanging did not finish in 200 ms\n");
}
