/*
 * Installs the product, drives its window as a user would and checks what is left on disk, in the
 * clipboard and among the processes. The fixture installs afresh for each test, start() launches
 * the installed program, and saveResult() clicks through the saving of a score. One test follows
 * two complete runs; the other kills an engine and then quits during the next run.
 */
#include "tests/end_to_end/running_launcher.h"
#include "tests/support/files.h"
#include "tests/support/qt_printers.h"
#include "tests/support/score_reader.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSettings>

#include <csignal>

using testing::ContainsRegex;

namespace {

/// The product as `cmake --install` leaves it, in a folder with an awkward name.
class EndToEnd : public testing::Test
{
protected:
    void SetUp() override
    {
        QProcess install;
        // The prefix is the parent of bin, since the install step creates bin itself.
        install.start(CMAKE_COMMAND,
                      {"--install", GLIMMERSTRAND_BUILD_DIR, "--prefix", QFileInfo(bin).path()});
        ASSERT_TRUE(install.waitForFinished() && install.exitCode() == 0);
    }

    bool start(const char *sceneSeconds)
    {
        // Has to precede the start: the launcher is given a copy of this process's environment.
        qputenv("GLIMMERSTRAND_SCENE_SECONDS", sceneSeconds);
        return launcher.start(bin + "/launcher", bin);
    }

    /// Saves the result that is shown, takes the file away and returns its record.
    QVariantMap saveResult()
    {
        const QDir results(launcher.userFile("results"));
        // The chain stops at the first step that fails. EXPECT is used because ASSERT can't return
        // from a function that has a result.
        EXPECT_TRUE(launcher.awaitScore() && launcher.press(RunningLauncher::SAVE)
                    && launcher.chooseFolder("Save result as")
                    && launcher.press(RunningLauncher::OK));

        const QString file = results.filePath(results.entryList({"*.score"}).value(0));
        const QVariantMap record = readScoreFile(readFile(file))["result"].toMap();
        // With the folder empty again, value(0) finds the file of the next run and not this one.
        QFile::remove(file);
        return record;
    }

    // The space, the percent sign and the hash are characters that shells, format strings and URLs
    // treat specially.
    const QString bin = QDir::homePath() + "/Glimmerstrand 100% #1/bin";
    RunningLauncher launcher;
};

} // namespace

TEST_F(EndToEnd, TwoRunsGiveTwoScoreFiles)
{
    ASSERT_TRUE(start("0.3") && launcher.press(RunningLauncher::RUN));
    const QVariantMap first = saveResult();
    // The record's values carry their type in front, so this asks for an int that is above 0.
    EXPECT_THAT(first["score"].toString().toStdString(), ContainsRegex("^int [1-9]"));
    EXPECT_EQ(first["scenes_count"], "int 3");
    EXPECT_EQ(first["engine_settings"].toMap()["Resolution"], "QString 1920x1080");
    EXPECT_FALSE(first["cpus_states"].toMap().isEmpty());
    // The parts must come in this order: the end of the run, the report's CPU section, then the
    // detection log.
    EXPECT_THAT(readFile(launcher.userFile("launcher_log.html")).toStdString(),
                ContainsRegex(
                    "\\] Benchmark finished\n.*/// CPU\n.*Logical cores: +[1-9].*-- detect_os --"));

    ASSERT_TRUE(launcher.press(RunningLauncher::BACK));
    ASSERT_TRUE(launcher.press(RunningLauncher::RUN));
    const QVariantMap second = saveResult();
    EXPECT_EQ(second["scenes_count"], "int 3");
    // Equal ids would mean that the first result was saved again.
    EXPECT_NE(second["id"], first["id"]);

    const QSettings settings(launcher.userFile("launcher.cfg"), QSettings::IniFormat);
    // The configured paths are relative to the bin folder.
    for (const char *document : {"manual_pdf_path", "eula_pdf_path"})
        EXPECT_TRUE(readFile(bin + '/' + settings.value(document).toString()).startsWith("%PDF"));
    EXPECT_TRUE(launcher.close());
}

TEST_F(EndToEnd, AKilledEngineLeavesTheWindowUsableAndQuittingEndsTheNext)
{
    // Scenes this long keep the engine running until the test ends it.
    ASSERT_TRUE(start("1000") && launcher.press(RunningLauncher::RUN));
    const qint64 killed = launcher.awaitEngine();
    ASSERT_NE(killed, 0);
    kill(killed, SIGKILL);

    ASSERT_TRUE(launcher.press(RunningLauncher::OK));
    // The crash text is in the clipboard once the message has been confirmed.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("[Benchmark crashed]"));

    ASSERT_TRUE(launcher.press(RunningLauncher::RUN));
    const qint64 next = launcher.awaitEngine();
    ASSERT_NE(next, 0);
    EXPECT_TRUE(launcher.close());
    // Signal 0 delivers nothing and only asks whether the process exists; -1 shows that closing
    // the launcher also ended its engine.
    EXPECT_EQ(kill(next, 0), -1);
}
