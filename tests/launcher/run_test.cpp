/*
 * Runs a scripted engine through the launcher and checks what the launcher tells, logs and records
 * for the ways in which a run can end. Several tests hand a table to expectEndings(), which plays
 * each case in turn: the engine writes its output, then carries out a shell command, and the news
 * is compared. The cases of a table share one launcher, so each also shows that the run before it
 * left the launcher ready for another.
 */
#include "tests/launcher/launcher_fixture.h"

#include <QDateTime>

#include <csignal>

using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

const QByteArray LINGER = ScriptedEngine::LINGER;
const QByteArray FAILURE = "Shader compilation failed";
// The dialog shows the 800 and 600 as a size, see SETTINGS. Without its last two bytes the report
// lacks its final value.
const QByteArray REJECTION = "failed: incorrect settings\nopengl\n800\n600\n1\n";
const QByteArray CUT_SHORT = engineAnswer().chopped(1);

constexpr auto PERFORMANCE = &Launcher::runPerformanceBenchmark;
constexpr auto VR_READY = &Launcher::runVrReadyBenchmark;
constexpr auto STRESS = &Launcher::runStressBenchmark;
constexpr auto GAME = &Launcher::runInteractive;

struct Ending
{
    void (Launcher::*run)();
    QByteArray output;
    QByteArray then;
    QString news;
    QString dialog = {}; ///< how the message begins
};

class EngineRun : public LauncherFixture
{
protected:
    void SetUp() override { start(); }

    void expectIdle()
    {
        EXPECT_FALSE(launcher->isBenchmarkRunned());
        EXPECT_FALSE(samplingTimer()->isActive());
    }

    void expectEndings(std::initializer_list<Ending> endings)
    {
        for (const Ending &ending : endings) {
            SCOPED_TRACE((ending.output + " | " + ending.then).constData());
            // awaitNews() empties the news but not the message, so an old dialog could otherwise
            // pass for that of this case.
            errorMessage.clear();
            engine.script(ending.output, ending.then);
            (*launcher.*ending.run)();

            EXPECT_EQ(awaitNews(), ending.news);
            // For a case without a dialog this compares two empty strings, so the message is not
            // checked.
            EXPECT_EQ(errorMessage.left(ending.dialog.size()), ending.dialog);
            expectIdle();
        }
    }
};

const QString GENERAL =
    "We are deeply sorry for the inconvenience caused. Please contact <a "
    "href=\"mailto:support@example.com?subject=[Glimmerstrand] Benchmark failed\">";
const QString SETTINGS = "Failed to apply the following settings:<br/><b>800 x 600</b>";

} // namespace

TEST_F(EngineRun, AnAnswerEndsTheEngineAndGivesTheResultOfItsRunType)
{
    // Output before and after the answer must not matter. The engine lingers, so the run ends only
    // because the launcher stops it.
    expectEndings({
        {PERFORMANCE, "loading\n" + engineAnswer() + "\nfailed\n", LINGER, "result"},
        {VR_READY, engineAnswer(), LINGER, "vr"},
        {STRESS, engineAnswer(), LINGER, "stress"},
    });
    EXPECT_EQ(result["score"], 4321);
    // Code 9 is SIGKILL and status 1 is QProcess::CrashExit: the launcher's own kill is logged,
    // but not told as a crash. The pattern allows no other lines between the three.
    EXPECT_THAT(logText(),
                ContainsRegex("\\] Run benchmark\n"
                              "[^\n]*\\] Benchmark process finished with code 9. Exit status: 1\n"
                              "[^\n]*\\] Benchmark finished\n"));
}

TEST_F(EngineRun, AnAnswerMayComeByteByByte)
{
    // Each byte waits until the one before it has been taken from the pipe.
    writeFile("answer", engineAnswer());
    // FIONREAD puts the number of unread bytes into the four-byte buffer, and any() stays true
    // until that number is 0.
    engine.script({}, R"(exec python3 -c '
import fcntl, os, termios
for byte in open("answer", "rb").read():
    os.write(1, bytes([byte]))
    while any(fcntl.ioctl(1, termios.FIONREAD, bytes(4))):
        os.sched_yield()')");
    launcher->runPerformanceBenchmark();

    // The script exits right after its last byte, so "finished" may come before "result".
    EXPECT_TRUE(awaitNews().endsWith("result"));
    EXPECT_EQ(result["engine_settings"],
              (QVariantMap{{"Renderer", "OpenGL 4.5"}, {"Aspect", "16:9"}}));
}

TEST_F(EngineRun, AnExitWithoutAWordIsTheUsersWishOrACrash)
{
    // Code 0 counts as the user's wish. Other codes are told as a crash, and for a signal the code
    // is its number, 11 for SIGSEGV. A stress run that crashes gives a failed result instead.
    expectEndings({
        {PERFORMANCE, "loading\n", "exit 0", "finished"},
        {STRESS, "", "exit 0", "finished"},
        {PERFORMANCE, "", "exit 3", "crashed 3"},
        {VR_READY, "", "kill -SEGV $$", "crashed 11"},
        {STRESS, "", "exit 3", "stress failed"},
    });
    EXPECT_EQ(result["score"], 0);
}

TEST_F(EngineRun, AFailureReportEndsTheEngineAndOpensTheDialog)
{
    // A general failure stops a lingering engine without crash news. Without a line end it is
    // taken up at the exit, hence "finished" first. Rejected settings are told as a crash with
    // code 9, or as a failed stress result, before the dialog. A rejection that is cut short gives
    // a dialog without the list of settings. An answer after either kind of report is ignored.
    expectEndings({
        {PERFORMANCE, FAILURE + '\n', LINGER, "Benchmark failed", GENERAL},
        {STRESS, FAILURE + '\n' + engineAnswer(), LINGER, "Benchmark failed", GENERAL},
        {VR_READY, FAILURE, "exit 0", "finished, Benchmark failed", GENERAL},
        {PERFORMANCE, REJECTION + engineAnswer(), LINGER, "crashed 9, Benchmark failed", SETTINGS},
        {STRESS, REJECTION, LINGER, "stress failed, Benchmark failed", SETTINGS},
        {VR_READY, REJECTION.chopped(2), "exit 1", "Benchmark failed",
         "Failed to apply the benchmark"},
    });
}

TEST_F(EngineRun, AnEmptyOrUnfinishedAnswerIsAFailure)
{
    // An answer that is cut short is judged at the exit. After code 0 it is a failure following
    // "finished"; after another code the crash alone is told. A stress run gives a failed result
    // where a performance run opens the dialog.
    expectEndings({
        {PERFORMANCE, "result\n0\n", LINGER, "Benchmark failed", GENERAL},
        {STRESS, "result\n4\n!!!!", LINGER, "stress failed"},
        {PERFORMANCE, CUT_SHORT, "exit 0", "finished, Benchmark failed", GENERAL},
        {VR_READY, CUT_SHORT, "exit 2", "crashed 2"},
        {STRESS, CUT_SHORT, "exit 0", "finished, stress failed"},
    });
    EXPECT_THAT(logText(), HasSubstr("] Empty benchmark response\n"));
}

TEST_F(EngineRun, CustomAndInteractiveRunsGoOnAfterAFailureReport)
{
    // More than a pipe holds: only an engine that is left running gets to its exit.
    const QByteArray more = QByteArray("rendering\n").repeated(50'000);

    // With another preset the same rejection ends the engine, as
    // AFailureReportEndsTheEngineAndOpensTheDialog shows. Here the report waits: a later answer
    // overrides it, exit code 0 opens the dialog, and a crash tells its code alone. An interactive
    // run opens no dialog at all. The extra output is 500,000 bytes, against the 64 KiB that a
    // Linux pipe holds by default.
    parameters->setPresetId(CUSTOM_PRESET);
    expectEndings({
        {PERFORMANCE, REJECTION + more + engineAnswer(), LINGER, "result"},
        {PERFORMANCE, REJECTION + more, "exit 0", "finished, Benchmark failed", SETTINGS},
        {PERFORMANCE, REJECTION + more, "exit 4", "crashed 4"},
        {PERFORMANCE, FAILURE + '\n' + more, "exit 0", "finished, Benchmark failed", GENERAL},
        {GAME, FAILURE + '\n' + more, "exit 0", "finished"},
        {GAME, FAILURE + '\n' + more, "exit 5", "crashed 5"},
    });
}

TEST_F(EngineRun, AnEngineThatCannotStartIsReportedAndTheNextOneRuns)
{
    // Expects a single piece of news, so no crash may be told as well, and the same text in the
    // dialog and in the last line of the log.
    const auto expectRefusal = [this](const QString &reason) {
        launcher->runStressBenchmark();
        EXPECT_EQ(awaitNews(), "Benchmark failed");
        EXPECT_TRUE(
            errorMessage.startsWith("Benchmark executable '" + engine.program() + "' " + reason))
            << qPrintable(errorMessage);
        EXPECT_THAT(logText(), testing::EndsWith("] " + errorMessage.toStdString() + '\n'));
        expectIdle();
    };

    QFile::remove(engine.program());
    expectRefusal("doesnt exist or not readable");
    QDir().mkdir(engine.program()); // Unreadable even to root
    expectRefusal("doesnt exist or not readable");
    QDir().rmdir(engine.program());
    // The file can be read but lacks the permission to execute, so it passes the first check and
    // fails in execvp.
    writeFile(engine.program(), "not a program");
    expectRefusal("can't be started: execvp: Permission denied");

    runForResult();
}

TEST_F(EngineRun, TheEngineGetsTheWholeCommandLine)
{
    const QStringList common{
        "-video_mode",
        "-1",
        "-console_command",
        "world_load glimmerstrand/glimmerstrand && render_manager_create_textures 1",
        "-project_name",
        "Glimmerstrand",
        "-video_width",
        "1920",
        "-video_height",
        "1080"};
    const QStringList benchmark{"-extern_plugin", "CardTelemetry", "-mode", "0", "-sound", "1"};
    const QStringList tooltips{"-tooltips", "1"};
    const QStringList noTooltips{"-tooltips", "no"};

    runForResult();
    const QStringList performance{"-preset",           "2", "-video_app",   "opengl",
                                  "-video_fullscreen", "1", "-video_vsync", "0"};
    EXPECT_EQ(engine.arguments(), performance + common + benchmark + tooltips);

    // Larger than the monitor of the X server that tests run under
    launcher->settingsWrapper()->set("args_panorama", "-panorama");
    launcher->settingsWrapper()->set("tooltips", "no");
    parameters->setStressDuration(2);
    parameters->setStressScreenMode(MODE_CURVED_180);
    parameters->setStressWidth(3840);
    parameters->setStressHeight(2160);
    engine.script(engineAnswer(), LINGER);
    launcher->runStressBenchmark();
    EXPECT_EQ(awaitNews(), "stress");

    const QStringList stress{
        "-stress_duration",  "2",
        "-preset",           QString::number(parameters->stressPresetId()),
        "-video_app",        "opengl",
        "-video_vsync",      "0",
        "-video_fullscreen", "1",
        "-panorama",         "1",
        "-textures_quality", QString::number(parameters->stressTexturesQuality())};
    // The size asked for goes into the virtual size, while the video size in the common part stays
    // at 1920 x 1080.
    const QStringList offScreen{"-virtual_width", "3840", "-virtual_height", "2160"};
    EXPECT_EQ(engine.arguments(), stress + common + offScreen + benchmark + noTooltips);
}

TEST_F(EngineRun, ARunKeepsTheSettingsThatItStartedWith)
{
    engine.script(engineAnswer(), LINGER, ScriptedEngine::AWAIT_RELEASE);
    parameters->setPresetId(1);
    launcher->runPerformanceBenchmark();

    // None of this may reach the run in progress. The second start is ignored, or "stress" would
    // show up in the news.
    parameters->setPresetId(6);
    parameters->setType(TYPE_STRESS);
    launcher->runStressBenchmark();
    engine.release();

    EXPECT_EQ(awaitNews(), "result");
    EXPECT_EQ(engine.arguments().mid(0, 2), (QStringList{"-preset", "1"}));
    const QVariantMap recorded = result["benchmark_parameters"].toMap();
    EXPECT_EQ(recorded["type"], 1);
    EXPECT_EQ(recorded["preset_id"], 1);
    EXPECT_EQ(recorded["width"], 1280);

    // The engine used what the forms hold by now, not what it was asked for.
    engine.script(REJECTION, LINGER, ScriptedEngine::AWAIT_RELEASE);
    parameters->setPresetId(2);
    launcher->runPerformanceBenchmark();
    // The rejected 800 x 600 now equals the form but not the settings that the run started with.
    // The dialog must still name it, so comparing with the form would miss it.
    parameters->setWidth(800);
    parameters->setHeight(600);
    engine.release();

    EXPECT_EQ(awaitNews(), "crashed 9, Benchmark failed");
    EXPECT_TRUE(errorMessage.startsWith(SETTINGS)) << qPrintable(errorMessage);
}

TEST_F(EngineRun, ASecondRunCountsItsDurationFromItsOwnStart)
{
    // The engine sleeps before it answers, which makes the first run last at least 2 seconds.
    engine.script(engineAnswer(), LINGER, "sleep 2");
    launcher->runPerformanceBenchmark();
    EXPECT_EQ(awaitNews(), "result");
    const QVariantMap first = result;
    EXPECT_GE(first["duration"].toInt(), 2);

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    runForResult();
    // The bound is the time since just before this run, in whole seconds. A duration counted from
    // the first run's start would be at least 2 seconds longer and exceed it.
    EXPECT_LE(result["duration"].toInt(), (QDateTime::currentMSecsSinceEpoch() - before) / 1000);
    EXPECT_NE(result["id"], first["id"]);
}

TEST_F(EngineRun, OnlyMeasuredRunsAreSampledAndOnlyIfTheSettingAllows)
{
    const struct
    {
        const char *setting;
        void (Launcher::*run)();
        bool sampled;
    } cases[] = {
        {"1", VR_READY, true},
        {"1", GAME, false},
        {"0", PERFORMANCE, false},
        {"yes", STRESS, false},
    };
    engine.script({}, LINGER);
    for (const auto &[setting, run, sampled] : cases) {
        launcher->settingsWrapper()->set("snapshoter_enabled", setting);
        // Replaces the launcher that was just given the setting, so the setting has to outlast it.
        // This also ends the run of the case before. "yes" is not "1" and so does not allow
        // sampling.
        start();
        (*launcher.*run)();
        EXPECT_EQ(samplingTimer()->isActive(), sampled) << setting;
    }
}

TEST_F(EngineRun, QuittingEndsTheEngineWithoutACrashReport)
{
    engine.script({}, LINGER);
    launcher->runStressBenchmark();
    const int pid = engine.awaitStart();

    launcher.reset();
    // Signal 0 is not delivered and merely tests whether the process exists. -1 means that the
    // engine is gone and has been waited for, as a zombie would still be found.
    EXPECT_EQ(kill(pid, 0), -1);
    // The list outlives the launcher, so a crash told during its destruction would show here.
    EXPECT_EQ(told, QStringList());
}
