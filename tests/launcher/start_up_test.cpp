#include "tests/launcher/launcher_fixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <sys/stat.h>

using testing::MatchesRegex;

using StartUp = LauncherFixture;

TEST_F(StartUp, TheFirstStartMakesTheUsersFilesAndTheSecondKeepsTheSessionId)
{
    start();
    const QString sessionId = launcher->sessionId();
    EXPECT_THAT(sessionId.toStdString(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(launcher->property("benchmarkResultsDir"), QUrl::fromLocalFile(userFile("results")));
    EXPECT_EQ(launcher->property("screenWidth"), QGuiApplication::primaryScreen()->size().width());
    runForResult();

    start();
    EXPECT_EQ(launcher->sessionId(), sessionId);
    EXPECT_EQ(QDir(userFile("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"launcher.cfg", "launcher_log.html", "results", "screenshots"}));
    EXPECT_THAT(logText(),
                MatchesRegex(R"(\[[0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} [+-][0-9]{4}\] )"
                             "Glimmerstrand 1.0 build 6184\n[^\n]* SSL supported: 1\n"));

    const QByteArray settings = readFile(userFile("launcher.cfg"));
    EXPECT_TRUE(settings.contains("session_id=" + sessionId.toLatin1()));
    EXPECT_TRUE(settings.contains("leaderbord_url="));
    struct stat status = {};
    stat(qPrintable(userFile("launcher.cfg")), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
}

TEST_F(StartUp, FollowsTheSettingsFile)
{
    writeFile(userFile("launcher.cfg"),
              "session_id=\nsounds=0\nscreenshots_dir=/dev/null/shots\nresults_dir="
                  + userFile("a/b").toUtf8());
    start();

    EXPECT_EQ(launcher->sessionId().size(), 32);
    EXPECT_EQ(launcher->property("benchmarkResultsDir"), QUrl::fromLocalFile(userFile("a/b")));
    EXPECT_EQ(launcher->property("benchmarkScreenshotsDir"),
              QUrl::fromLocalFile(userFile("").chopped(1)));
    runForResult();
    EXPECT_TRUE(engine.arguments().join(' ').endsWith("-sound 0 -tooltips 1"));
}

TEST_F(StartUp, TakesItsDefaultsFromTheHardware)
{
    start();
    EXPECT_EQ(launcher->getAvailableVramAmount(), 0);
    EXPECT_EQ(parameters->vrDeviceId(), VR_DEVICE_CUSTOM);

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
    start();

    runForResult();
    EXPECT_EQ(result["score"], 4321);
}
