/*
 * Checks the tool's runs as a whole: how many there are, what is reported when one fails, and that
 * paths and values reach the engine unchanged. A settings element makes a pass, and each iteration
 * in it is a run. letEngine() gives the engine a shell script, so that it can fail on demand. A
 * failed run is reported on standard error and makes the final status 1, but the remaining runs
 * still take place.
 */
#include "tests/glimmerstrand_cli/tool_fixture.h"
#include "tests/support/files.h"

#include <QFile>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using CliRuns = ToolTest;

TEST_F(CliRuns, NoArgumentsGiveTheUsageText)
{
    const Outcome outcome = run({});

    EXPECT_EQ(outcome.output, "VELMORA Glimmerstrand command line tool v1.0\n\n"
                              "glimmerstrand_cli [-xml]\n\n"
                              "  -xml file_name\tPath to xml settings file\n");
    // The usage text replaces the run; the engine isn't started.
    EXPECT_THAT(outcome.runs, IsEmpty());
    EXPECT_EQ(outcome.status, 0);
}

TEST_F(CliRuns, APassOfNoRunsSucceeds)
{
    // "many" is no number and reads as 0, so it asks for no runs just as "0" does.
    for (const char *iterations : {"0", "-2", "many"}) {
        const Outcome outcome = run({"-iterations", iterations});
        EXPECT_THAT(outcome.runs, IsEmpty()) << iterations;
        EXPECT_EQ(outcome.status, 0) << iterations;
    }
}

TEST_F(CliRuns, AFailedRunIsReportedAndStopsNothing)
{
    // Three passes, the first without any setting; with two iterations that makes six runs.
    writeSettings("<a/><b><dof>1</dof></b><c><dof>0</dof></c>");
    // The pattern fits one run of the six: the first iteration of the second pass. The third pass
    // has -dof 0.
    letEngine(R"(case "$*" in *"-iteration 1 -dof 1"*) exit 3; esac)");

    const Outcome outcome = run({"-xml", "runs.xml", "-iterations", "2"});

    EXPECT_THAT(outcome.values("-iteration"), ElementsAre("1", "2", "1", "2", "1", "2"));
    EXPECT_EQ(outcome.errors, "Run 1 of pass 2 failed: exit status 3\n");
    // The later runs succeed, yet the one failure decides the status.
    EXPECT_EQ(outcome.status, 1);
}

TEST_F(CliRuns, AKilledEngineIsAFailure)
{
    // $$ is the script's own process id.
    letEngine("kill -KILL $$");

    const Outcome outcome = run({"go"});

    // Some shells become the engine; others outlive it and exit with 128 plus the signal.
    EXPECT_THAT(outcome.errors.toStdString(),
                testing::ContainsRegex("Run 1 of pass 1 failed: (signal 9 |exit status 137)"));
    EXPECT_EQ(outcome.status, 1);
}

TEST_F(CliRuns, EveryRunIsTriedWithoutAnEngine)
{
    // Shells report 127 for a command that they can't find.
    ASSERT_TRUE(QFile::remove(enginePath()));

    const Outcome outcome = run({"-iterations", "2"});

    // The filter keeps the tool's own lines, since the shell may add its complaint between them.
    EXPECT_THAT(outcome.errors.split('\n').filter(" failed: "),
                ElementsAre("Run 1 of pass 1 failed: exit status 127",
                            "Run 2 of pass 1 failed: exit status 127"));
    EXPECT_EQ(outcome.status, 1);
}

TEST_F(CliRuns, MessagesKeepTheirPlaceInAPipe)
{
    writeFile(path("runs.xml"), "<other/>");
    letEngine("echo engine; exit 2");

    // Both channels share one pipe here. A message held back in a buffer would appear after the
    // engine's output, so the tool must write it out before the next start. A file without usable
    // settings is reported and leaves the default pass.
    EXPECT_EQ(run({"-xml", "runs.xml", "-iterations", "2"}, QProcess::MergedChannels).output,
              "Incorrect XML file format!\n"
              "engine\nRun 1 of pass 1 failed: exit status 2\n"
              "engine\nRun 2 of pass 1 failed: exit status 2\n");
}

TEST_F(CliRuns, TheShellInterpretsNoPathAndNoValue)
{
    // Quotes, substitutions, separators, format codes, a wildcard, a variable and a line break.
    // The same text serves as folder name, file setting and option value.
    const QString hostile = "a b \"c\" $(touch hit) `touch hit` '; touch hit; ' %s%n \\ * $HOME\n'";
    installIn(hostile);
    writeSettings("<a><log_txt>" + hostile.toUtf8() + "</log_txt></a>");

    const Outcome outcome = run({"-xml", "runs.xml", "-log_csv", hostile, "-api", hostile,
                                 "-resolution", hostile, "-quality", hostile, "-mode", hostile});

    EXPECT_THAT(outcome.programs, ElementsAre(canonical(hostile) + "//glimmerstrand"));
    EXPECT_THAT(outcome.values("-log_frames"), ElementsAre(hostile));
    EXPECT_THAT(outcome.values("-log_info"), ElementsAre(hostile));
    // The file would exist if a shell had carried out one of the touch commands.
    EXPECT_FALSE(QFile::exists(path("hit")));
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(outcome.status, 0);
}

TEST_F(CliRuns, ALongToolFolderIsFoundWhole)
{
    // Twelve names of 100 characters and 11 slashes make 1211 characters, while each name stays
    // within the 255 bytes that common file systems allow.
    QStringList names;
    for (int depth = 0; depth < 12; ++depth)
        names << QString(100, QChar('a' + depth));
    const QString folder = names.join('/');
    installIn(folder);

    const Outcome outcome = run({"go"});

    EXPECT_THAT(outcome.programs, ElementsAre(canonical(folder) + "//glimmerstrand"));
    EXPECT_EQ(outcome.status, 0);
}

TEST_F(CliRuns, ALongValueIsNotCutShort)
{
    // 102403 characters, below the 128 KiB that Linux allows for one argument. The different
    // ending shows that the tail has arrived.
    const QString value = QString(100 * 1024, 'v') + "end";
    writeSettings("<a><log_txt>" + value.toUtf8() + "</log_txt></a>");

    // Compared inside EXPECT_TRUE, so a failure doesn't print the long texts. The value goes in
    // once as an argument and once through the settings file.
    EXPECT_TRUE(run({"-log_csv", value}).values("-log_frames") == QStringList(value));
    EXPECT_TRUE(run({"-xml", "runs.xml"}).values("-log_info") == QStringList(value));
}

} // namespace
