/*
 * Gives the tool command lines and compares the arguments that the engine receives. The first test
 * checks a complete command line; the others use lines(), whose texts leave out the fixed pieces
 * at both ends. The tables cover what users may get wrong: a bad value falls back or is dropped,
 * and the engine is started all the same.
 */
#include "tests/glimmerstrand_cli/tool_fixture.h"

using testing::ElementsAre;

namespace {

using CliOptions = ToolTest;

// The engine is told each size twice, as video and as virtual size, so both pairs must agree.
QString size(const QString &width, const QString &height)
{
    return QString("-video_width %1 -video_height %2 -virtual_width %1 -virtual_height %2")
        .arg(width, height);
}

// One word is enough to start a run, even if it means nothing; without arguments the tool would
// print its usage.
TEST_F(CliOptions, AnUnknownWordGivesTheDefaultCommandLine)
{
    const Outcome outcome = run({"go"});

    // The folder ends with a slash, and the name follows another.
    EXPECT_THAT(outcome.programs, ElementsAre(canonical("tool") + "//glimmerstrand"));
    EXPECT_THAT(outcome.runs, ElementsAre(ElementsAre(
                                  "-project_name", "Glimmerstrand", "-video_mode", "-1",
                                  "-console_command", "world_load glimmerstrand/glimmerstrand",
                                  "-extern_plugin", "CardTelemetry", "-log_step", "0.000000",
                                  "-mode", "0", "-iteration", "1", "-preset", "0", "-batch", "1")));
    // The unknown word passes without a message.
    EXPECT_EQ(outcome.output + outcome.errors, "");
    EXPECT_EQ(outcome.status, 0);
}

TEST_F(CliOptions, EveryOptionReachesTheEngineInItsPlace)
{
    // The options come in an order unlike the engine's, to show that the output order is fixed.
    // Names are matched in any case, and 0x10 is read as 16.
    const Outcome outcome = run(QProcess::splitCommand(
        u"-textures Medium -quality EXTREME -motion_blur 3 -dof 2 -sound 0 -fullscreen 1"
        " -resolution 1920X1080 -api OpenGL -mode_duration 0x10 -mode Scene 7 -log_csv_step 2.5e-1"
        " -log_txt Info.txt -log_csv Frames.csv"));

    EXPECT_THAT(outcome.lines(),
                ElementsAre("-log_frames Frames.csv -log_info Info.txt -log_step 0.250000"
                            " -mode 0 -scene 7 -stress_duration 16 -iteration 1 -video_app opengl "
                            + size("1920", "1080")
                            + " -video_fullscreen 1 -sound 0 -dof 2 -motion_blur 3"
                              " -shaders_quality 3 -textures_quality 1"));
}

TEST_F(CliOptions, WordsAndValuesAreReadLeniently)
{
    // Option names must match in lower case, though extra dashes are fine. The last value wins,
    // and -1 takes the option back. An unknown option consumes no value, but a known one consumes
    // whatever follows: -api takes "-dof", which is not OpenGL and so gives direct3d11, and the 1
    // is left over.
    const std::pair<QString, QString> cases[] = {
        {"---dof 1", "-dof 1"},
        {"-dof 1 -dof 0", "-dof 0"},
        {"-dof 1 -dof -1", ""},
        {"-dof 1 -sound", "-dof 1"},
        {"-fullscreen yes", "-video_fullscreen 0"},
        {"dof 1 -DOF 1 -do 1 -dofs 1 -- 1", ""},
        {"-unknown -dof 1", "-dof 1"},
        {"-api -dof 1", "-video_app direct3d11"},
        {"-quality low -textures high", "-shaders_quality 0 -textures_quality 2"},
        {"-quality high -textures low", "-shaders_quality 2 -textures_quality 0"},
        {"-quality medium -textures extreme", "-shaders_quality 1"},
        {"-quality 4K_optimized", "-shaders_quality 4"},
        {"-quality \"4k optimized\"", "-shaders_quality 4"},
        {"-quality 8k_optimized", "-shaders_quality 5"},
        {"-quality \"8K Optimized\"", "-shaders_quality 5"},
        {"-quality \"low \"", ""},
        {"-resolution 800", size("800", "0")},
        {"-resolution x600", size("0", "0")},
        {"-resolution \"800 x600\"", size("800", "0")},
        {"-resolution \" +0800x -600p\"", size("800", "-600")},
        {"-resolution 0x10", size("0", "10")},
        {"-resolution 4294967297x-99999999999999999999", size("2147483647", "-2147483648")},
    };
    for (const auto &[arguments, pieces] : cases) {
        // Trimmed because a case without pieces would end in a space.
        const QString expected = ("-log_step 0.000000 -mode 0 -iteration 1 " + pieces).trimmed();
        // A resolution is two decimal numbers around an x that directly follows the first: "800
        // x600" has height 0, and 0x10 means 0 by 10. Unlike _atoi(), which wraps, it stops at the
        // limits of an int.
        EXPECT_THAT(run(QProcess::splitCommand(arguments)).lines(), ElementsAre(expected))
            << qPrintable(arguments);
    }
}

TEST_F(CliOptions, EveryModeButTheDefaultTakesANumber)
{
    // The word after frame or scene is used up as its number, whatever it is: "-iterations" reads
    // as 0, its 3 is left over, and one iteration remains. A later mode replaces the earlier one
    // and its number. An unknown mode drops -mode altogether.
    const std::pair<QString, QString> cases[] = {
        {"-mode frame -3", "-mode 0 -frame -3 -iteration 1"},
        {"-mode frame 5 -mode scene", "-mode 0 -scene 0 -iteration 1"},
        {"-mode frame -iterations 3", "-mode 0 -frame 0 -iteration 1"},
        {"-mode frame 5 -mode DEFAULT -dof 1", "-mode 0 -iteration 1 -dof 1"},
        {"-mode other -dof 1", "-iteration 1"},
    };
    for (const auto &[arguments, pieces] : cases) {
        const Outcome outcome = run(arguments.split(' '));
        EXPECT_THAT(outcome.lines(), ElementsAre("-log_step 0.000000 " + pieces))
            << qPrintable(arguments);
        EXPECT_EQ(outcome.errors, "") << qPrintable(arguments);
    }
}

} // namespace
