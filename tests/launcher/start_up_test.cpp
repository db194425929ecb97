/*
 * Starts the launcher in different homes, on different hardware and on a changing monitor, and
 * checks the files, defaults and engine arguments that follow. What the launcher finds at start
 * has to be prepared before start(): the settings file, the environment and the fake machine.
 * Destroying the launcher with reset() lets a test read the settings as they were left on disk.
 * PrivateDisplay supplies a separate X server for the monitor test, and the restart test runs a
 * small program of its own.
 */
#include "tests/launcher/launcher_fixture.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <sys/stat.h>

using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

/// An X server whose monitor the test may resize without disturbing others. The launcher finds its
/// monitors through DISPLAY, while Qt stays with the display that it opened.
class PrivateDisplay
{
public:
    /// \a tools is where the real X tools are, rather than a fake machine's.
    explicit PrivateDisplay(const QStringList &tools)
        : xrandr(QStandardPaths::findExecutable("xrandr", tools))
    {
        // With -displayfd 1 the server picks a free display and prints its number to its output
        // once it is ready. With -noreset it keeps the added mode when xrandr, its only client so
        // far, disconnects.
        server.start(
            QStandardPaths::findExecutable("Xvfb", tools),
            {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"});
        EXPECT_TRUE(eventually([this] { return server.canReadLine(); }));
        qputenv("DISPLAY", ':' + server.readLine().trimmed());
        // The server knows just its starting size, so the smaller mode has to be defined and added
        // before resize() can choose it.
        runXrandr("--newmode 1280x720 74.25 1280 1390 1430 1650 720 725 730 750");
        runXrandr("--addmode screen 1280x720");
    }
    ~PrivateDisplay()
    {
        qputenv("DISPLAY", previous);
        server.terminate();
        server.waitForFinished();
    }

    /// To "1920x1080" or "1280x720".
    void resize(const QString &mode) { runXrandr("--output screen --mode " + mode); }

private:
    // Splits at each space, so no single argument may contain one.
    void runXrandr(const QString &arguments)
    {
        EXPECT_EQ(QProcess::execute(xrandr, arguments.split(' ')), 0) << qPrintable(arguments);
    }

    // Initialised before the constructor's body overwrites the variable, so the destructor can put
    // the old display back.
    const QByteArray previous = qgetenv("DISPLAY");
    const QString xrandr;
    QProcess server;
};

} // namespace

using StartUp = LauncherFixture;

TEST_F(StartUp, TheFirstStartMakesTheUsersFilesAndTheSecondKeepsTheSessionId)
{
    start();
    const QString sessionId = launcher->sessionId();
    EXPECT_THAT(sessionId.toStdString(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(launcher->property("benchmarkResultsDir"), QUrl::fromLocalFile(userFile("results")));
    EXPECT_EQ(launcher->property("screenWidth"), QGuiApplication::primaryScreen()->size().width());
    EXPECT_EQ(QDir(userFile("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"launcher.cfg", "launcher_log.html", "results", "screenshots"}));
    runForResult();
    launcher.reset();

    // The built-in default and the new id, written as the settings object leaves it.
    const QByteArray settings = readFile(userFile("launcher.cfg"));
    // The user's file must still hold each line of the default that is built into the program.
    for (const QByteArray &line : readFile(":/launcher.cfg").split('\n'))
        EXPECT_TRUE(settings.contains(line)) << line.constData();
    EXPECT_TRUE(settings.contains("session_id=" + sessionId.toLatin1()));
    struct stat status = {};
    stat(qPrintable(userFile("launcher.cfg")), &status);
    // The mask drops the file type bits. Only the owner may read and write the file.
    EXPECT_EQ(status.st_mode & 0777, 0600U);

    start();
    EXPECT_EQ(launcher->sessionId(), sessionId);
    // The pattern must match the whole log, so the lines of the first start and its run have to be
    // gone.
    EXPECT_THAT(logText(),
                MatchesRegex(R"(\[[0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} [+-][0-9]{4}\] )"
                             "Glimmerstrand 1.0 build 6184\n[^\n]* SSL supported: 1\n"));
}

TEST_F(StartUp, FollowsTheSettingsFile)
{
    // An empty session id is replaced by a new one, a folder that can't be made falls back to the
    // user's folder, and the missing tooltips entry counts as 1.
    writeFile(userFile("launcher.cfg"),
              "session_id=\nsounds=0\nscreenshots_dir=/dev/null/shots\nresults_dir="
                  + userFile("a/b").toUtf8());
    start();

    EXPECT_EQ(launcher->sessionId().size(), 32);
    EXPECT_EQ(launcher->property("benchmarkResultsDir"), QUrl::fromLocalFile(userFile("a/b")));
    // userFile("") ends with a slash, which the property doesn't have.
    EXPECT_EQ(launcher->property("benchmarkScreenshotsDir"),
              QUrl::fromLocalFile(userFile("").chopped(1)));
    runForResult();
    EXPECT_TRUE(engine.arguments().join(' ').endsWith("-sound 0 -tooltips 1"));

    const QString sessionId = launcher->sessionId();
    launcher.reset();
    EXPECT_TRUE(readFile(userFile("launcher.cfg")).contains("session_id=" + sessionId.toLatin1()));
}

TEST_F(StartUp, TakesItsDefaultsFromTheHardware)
{
    start();
    EXPECT_EQ(launcher->getAvailableVramAmount(), 0);
    EXPECT_EQ(parameters->vrDeviceId(), VR_DEVICE_CUSTOM);

    // The same questions again after another start, now with a graphics card and a headset plugged
    // in.
    machine.addGpu();
    machine.addUsbDevice(0x28de, 0x2000);
    start();
    EXPECT_EQ(launcher->getAvailableVramAmount(), 8192);
    EXPECT_EQ(parameters->vrDeviceId(), VR_DEVICE_VIVE);
    EXPECT_EQ(parameters->demoVrWidth(), 1512);
    EXPECT_EQ(parameters->stressGraphicsApi(), API_OPENGL);
}

TEST_F(StartUp, AHomeThatCannotBeWrittenDoesNotStopARun)
{
    qputenv("HOME", "/dev/null/home"); // Not even root can write there.
    // Static, because a message handler is a plain function pointer and its lambda can't capture
    // anything.
    static QStringList debugOutput;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { debugOutput << text; });
    start();

    runForResult();
    // Put back before the checks, so that later messages go their usual way again.
    qInstallMessageHandler(previous);
    EXPECT_EQ(result["score"], 4321);

    // Without a log file, its lines go to the debug output.
    for (const char *line : {"Application dir can not be created", "Coping default config failed"})
        EXPECT_TRUE(debugOutput.contains(line)) << line;
    EXPECT_EQ(debugOutput.filter(QRegularExpression(R"(^\[.+\] Benchmark finished$)")).size(), 1);
}

TEST_F(StartUp, FollowsThePrimaryMonitorAndRunsWithinTheLargestSizeItHadSince)
{
    QStringList tools = QString(qgetenv("PATH")).split(':');
    // The fake machine's tools come first in the tests' PATH, and its xrandr couldn't resize a
    // real server.
    tools.removeAll(machine.toolsFolder());
    // Has to exist before start(), since the launcher finds its monitors through DISPLAY.
    PrivateDisplay display(tools);
    start();
    QSignalSpy changed(launcher.get(), &Launcher::resolutionChanged);

    // A full-screen engine may leave the monitor in a lower mode.
    display.resize("1280x720");
    EXPECT_TRUE(eventually([&] { return changed.size() == 1; }));
    runForResult();
    // The monitor is at 1280x720 now, yet the run keeps 1920x1080, the largest size seen since the
    // start.
    EXPECT_THAT(engine.arguments().join(' ').toStdString(),
                HasSubstr("-video_width 1920 -video_height 1080 -extern_plugin"));

    display.resize("1920x1080");
    EXPECT_TRUE(eventually([&] { return changed.size() == 2; }));
}

TEST(Restart, StartsTheLauncherAgainWithTheProgramPathRepeated)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tells the probe's first process from the one that it starts, which inherits the rest of the
    // environment.
    environment.insert("FIRST_START", "1");
    probe.setProcessEnvironment(environment);
    probe.start(RESTART_PROBE, QStringList());
    EXPECT_TRUE(probe.waitForFinished() && probe.exitCode() == 0);

    const QString arguments = QDir::home().filePath("arguments");
    // The restarted program isn't a child of this test, so the file it writes is the sign that it
    // ran.
    EXPECT_TRUE(eventually([&] { return QFile::exists(arguments); }));
    // The path stands there twice, once as the program's own name and once as its first argument.
    EXPECT_EQ(readFile(arguments), QByteArray(RESTART_PROBE "\n" RESTART_PROBE "\n"));
}
