/*
 * Runs the documented example settings through the real command line tool and engine, then
 * compares the summaries and files they leave. values() collects one named figure over all runs,
 * in the order they were printed, so a list's length is a number of runs.
 */
#include "tests/support/files.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QProcess>

using testing::ElementsAre;

namespace {

/// The values of the lines "name: value" in the engine's summaries.
QStringList values(const QString &summaries, const QString &name)
{
    QStringList values;
    for (const QString &line : summaries.split('\n')) {
        if (line.section(':', 0, 0) == name)
            values << line.section(':', 1).trimmed();
    }
    return values;
}

TEST(CliExample, RunsOnTheEngine)
{
    qputenv("GLIMMERSTRAND_SCENE_SECONDS", "0.05");
    QProcess tool;
    // The relative names of the result files lead to this folder, where they are read below.
    tool.setWorkingDirectory(QDir::homePath());
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(GLIMMERSTRAND_BIN_DIR "/glimmerstrand_cli",
               {"-xml", GLIMMERSTRAND_SOURCE_DIR "/docs/example_runs.xml"});
    ASSERT_TRUE(tool.waitForFinished(240'000));
    const QString output = tool.readAllStandardOutput();
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << qPrintable(output);

    // Two iterations, two more with other shaders, and a single one: five runs in three groups.
    EXPECT_THAT(values(output, "Iteration"), ElementsAre("1", "2", "1", "2", "1"));
    EXPECT_THAT(values(output, "Shaders quality"), ElementsAre("0", "0", "1", "1", "1"));
    EXPECT_THAT(values(output, "Resolution"),
                ElementsAre("640x360", "640x360", "640x360", "640x360", "960x540"));
    // One of the five runs leaves out scene 1.
    EXPECT_EQ(values(output, "Scene 1 FPS").size(), 4);
    EXPECT_EQ(values(output, "Scene 2 FPS").size(), 5);

    // The file must hold all runs, not just the last.
    EXPECT_EQ(values(readFile(QDir::home().filePath("summary.txt")), "Score").size(), 5);
    EXPECT_GT(readFile(QDir::home().filePath("scene_2.csv")).count('\n'), 1);
}

} // namespace
