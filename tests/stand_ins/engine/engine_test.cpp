/*
 * Starts the real glimmerstrand program under env(1) and checks its exit code, its output and the
 * logs it writes to the home folder. Most tests go through runEngine() or outputOfGoodRun() and
 * decode the answer; the Escape test holds on to the process so that xdotool can send a key to its
 * window while it runs. The tests need an X display, OpenGL and xdotool.
 */
#include "tests/stand_ins/engine/answer.h"
#include "tests/support/files.h"
#include "tests/support/qt_printers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>

#include <numeric>

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int TIMEOUT_MS = 120'000;
// The outer spaces let it be joined to other options on either side.
const QString SMALL = " -video_width 320 -video_height 180 ";

struct Outcome
{
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

/// \a environment holds arguments of env(1). Unless it says otherwise, a scene is a single frame.
void startEngine(QProcess &engine, const QString &arguments, const QString &environment = {})
{
    // Relative log names such as frames.csv land in the home folder, where frameRows() looks for
    // them.
    engine.setWorkingDirectory(QDir::homePath());
    // The first env sets the default scene length. The second takes the caller's words, which may
    // begin with an option such as "-u DISPLAY"; after an assignment env would take that for the
    // command. A later GLIMMERSTRAND_SCENE_SECONDS replaces the default. Since env turns into the
    // program it runs, processId() is the engine's own.
    engine.start("env", QStringList{"GLIMMERSTRAND_SCENE_SECONDS=0", "env"}
                            + QProcess::splitCommand(environment)
                            + QStringList{GLIMMERSTRAND_BIN_DIR "/glimmerstrand"}
                            + QProcess::splitCommand(arguments));
}

Outcome outcomeOf(QProcess &process)
{
    // Exit code and status mean something only once the process has ended, so the wait comes
    // first.
    EXPECT_TRUE(process.waitForFinished(TIMEOUT_MS));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

Outcome runEngine(const QString &arguments, const QString &environment = {})
{
    QProcess engine;
    startEngine(engine, arguments, environment);
    return outcomeOf(engine);
}

QByteArray outputOfGoodRun(const QString &arguments, const QString &environment = {})
{
    const Outcome outcome = runEngine(arguments, environment);
    // Text on the error stream does not fail the run; it is printed only if the status is not 0.
    EXPECT_EQ(outcome.status, 0) << outcome.output.constData() << outcome.errors.constData();
    return outcome.output;
}

QByteArray xdotool(const QString &arguments)
{
    QProcess process;
    process.start("xdotool", QProcess::splitCommand(arguments));
    return outcomeOf(process).output.trimmed();
}

/// The rows of frames.csv, each by column name.
QList<QMap<QByteArray, double>> frameRows()
{
    // Without trimmed(), the newline at the end of the file would yield one more, empty row.
    QByteArrayList lines = readFile(QDir::home().filePath("frames.csv")).trimmed().split('\n');
    const QByteArrayList names = lines.takeFirst().split(',');
    QList<QMap<QByteArray, double>> rows;
    for (const QByteArray &line : lines) {
        const QByteArrayList cells = line.split(',');
        EXPECT_EQ(cells.size(), names.size());
        rows.append(QMap<QByteArray, double>());
        // value() gives an empty cell where a row is too short, which reads as 0 instead of going
        // out of bounds.
        for (int column = 0; column < names.size(); ++column)
            rows.last()[names[column]] = cells.value(column).toDouble();
    }
    return rows;
}

std::vector<double> frameColumn(const QByteArray &name)
{
    std::vector<double> values;
    // The file is read anew on each call. A column that does not exist yields zeros, because the
    // row is const and its operator[] returns a default value.
    for (const auto &row : frameRows())
        values.push_back(row[name]);
    return values;
}

void expectOrdered(const Answer::Rates &rates)
{
    EXPECT_GT(rates.min, 0);
    EXPECT_LE(rates.min, rates.average);
    EXPECT_LE(rates.average, rates.max);
}

} // namespace

TEST(StandInEngine, AnswersTheLauncherWithWhatItMeasured)
{
    // splitCommand() keeps the quoted console command together as one argument, spaces and "&&"
    // included.
    const Answer answer = decodeAnswer(outputOfGoodRun(
        "-preset 1 -video_app opengl -video_fullscreen 0 -video_vsync 0 -video_mode -1 "
        "-console_command \"world_load glimmerstrand/glimmerstrand && x 1\" -project_name "
        "Glimmerstrand -extern_plugin CardTelemetry -mode 0 -sound 1 -log_frames frames.csv"
            + SMALL,
        "GLIMMERSTRAND_SCENE_SECONDS=0.2"));

    expectOrdered(answer.overall);
    EXPECT_EQ(answer.scenes.size(), 3U);
    for (const Answer::Rates &scene : answer.scenes)
        expectOrdered(scene);

    const auto rows = frameRows();
    ASSERT_GE(rows.size(), 3);
    // Three scenes of 0.2 s each make at least 0.6 s.
    EXPECT_GE(rows.last()["time_s"], 0.6);
    // The log has one row per frame here, so the rows divided by the last time give the average
    // rate over the whole run.
    EXPECT_NEAR(answer.overall.average, rows.size() / rows.last()["time_s"], 0.05);
    // The score is a whole number, a hundred times the average: 59.876 frames per second may give
    // 5988, within the 0.5 allowed for rounding.
    EXPECT_NEAR(answer.score, 100.0 * answer.overall.average, 0.5);
    // The checksum is the SHA-256 of the bytes before it, as 64 hexadecimal characters.
    EXPECT_EQ(answer.checksum,
              QCryptographicHash::hash(answer.figures, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(answer.settings["Engine"], QByteArray("Glimmerstrand stand-in"));
}

TEST(StandInEngine, FollowsItsOptions)
{
    // An explicit option beats the preset: preset 0 with -shaders_quality 5 reports 5. The virtual
    // size sets the resolution and leaves the window alone, and a full-screen window of size 0
    // covers the display. The panorama case holds words that must neither stop the run nor change
    // the window, two of them options that Qt itself knows. In the last case Qt's scaling must not
    // alter the window's size in pixels.
    const struct
    {
        QString arguments;
        QMap<QByteArray, QByteArray> settings;
        QString environment = {};
    } cases[] = {
        {"-preset 4" + SMALL, {{"Shaders quality", "3"}, {"Resolution", "320x180"}}},
        {"-preset 0 -shaders_quality 5 -video_vsync 1" + SMALL,
         {{"Shaders quality", "5"}, {"VSync", "1"}}},
        {"-virtual_width 640 -virtual_height 400 -video_fullscreen 2" + SMALL,
         {{"Resolution", "640x400"}, {"Window", "320x180"}}},
        {"-preset 1 -video_fullscreen 1 -video_width 0 -video_height 0",
         {{"Resolution", "1280x720"}, {"Window", xdotool("getdisplaygeometry").replace(' ', 'x')}}},
        {"-preset 3 -vr_emulation 1" + SMALL,
         {{"Preset", "VR 3"}, {"Shaders quality", "2"}, {"Resolution", "320x180 per eye"}}},
        {"panorama 4 -width 3 -height 2 -platform none -display :999" + SMALL,
         {{"Window", "320x180"}}},
        {"-video_width 321 -video_height 181",
         {{"Window", "321x181"}},
         "QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2"},
    };
    for (const auto &[arguments, settings, environment] : cases) {
        SCOPED_TRACE(qPrintable(arguments));
        const Answer answer = decodeAnswer(outputOfGoodRun(arguments, environment));
        // Only the settings named in the case are compared; the answer may hold more.
        for (const QByteArray &name : settings.keys())
            EXPECT_EQ(answer.settings[name], settings[name]);
    }
}

TEST(StandInEngine, BatchRunsPickScenesAndAddToTheLogs)
{
    const QString batch = SMALL + "-batch 1 -log_frames frames.csv -log_info info.txt ";
    QByteArray printed;
    // The first run logs scenes 1 to 3, the second scene 2 alone, and the third a single frame,
    // which belongs to scene 3. That makes five rows.
    for (const char *run : {"-iteration 1", "-iteration 2 -scene 2", "-iteration 1 -frame 450"})
        printed += outputOfGoodRun(batch + run);

    EXPECT_THAT(frameColumn("iteration"), testing::ElementsAre(1, 1, 1, 2, 1));
    EXPECT_THAT(frameColumn("scene"), testing::ElementsAre(1, 2, 3, 2, 3));
    // The log equals the output of the three runs joined together, so each run must append. The
    // test therefore needs a home folder without earlier logs.
    EXPECT_EQ(readFile(QDir::home().filePath("info.txt")), printed);
    EXPECT_EQ(printed.count("\nScore:"), 3);
    EXPECT_THAT(printed.toStdString(), Not(ContainsRegex("result|failed")));
}

TEST(StandInEngine, StressRunRepeatsTheScenesAndLogsOneRowPerStep)
{
    const Answer answer = decodeAnswer(
        outputOfGoodRun(SMALL + "-stress_duration 0.02 -log_frames frames.csv -log_step 0.25"));
    EXPECT_EQ(answer.scenes.size(), 3U);

    const auto rows = frameRows();
    ASSERT_FALSE(rows.isEmpty());
    // The duration is in minutes: 0.02 * 60 = 1.2 s.
    EXPECT_GE(rows.last()["time_s"], 1.2);
    int step = 0;
    // The last row is left out because the run may end in the middle of a step. Each other row
    // must fall in a later quarter of a second than the one before: 0.26 s is step 1 and 0.51 s is
    // step 2. Steps may be skipped, but none may have two rows.
    for (const auto &row : rows.mid(0, rows.size() - 1)) {
        EXPECT_GT(int(row["time_s"] / 0.25), step);
        step = int(row["time_s"] / 0.25);
    }
    const std::vector<double> frames = frameColumn("frames");
    // The frames of the rows must add up to the total that the average rate implies, so no frame
    // is lost between steps.
    EXPECT_NEAR(std::accumulate(frames.begin(), frames.end(), 0.0),
                answer.overall.average * rows.last()["time_s"], 0.1);
}

TEST(StandInEngine, EscapeEndsAnyModeWithoutAnAnswer)
{
    // The second mode would go on for an hour by itself, far beyond TIMEOUT_MS.
    for (const char *mode : {"-mode 1", "-mode 0 -stress_duration 60"}) {
        SCOPED_TRACE(mode);
        QProcess engine;
        startEngine(engine, mode + SMALL);
        // With --sync the search waits until the window appears, and --all demands that both the
        // process and the name match.
        const QByteArray window =
            xdotool(QString("search --sync --all --onlyvisible --pid %1 --name stand-in")
                        .arg(engine.processId()));
        // The key goes to whichever window has the focus, so xdotool must wait for the focus to
        // arrive before it presses Escape.
        xdotool("windowfocus --sync " + window + " key Escape");

        const Outcome outcome = outcomeOf(engine);
        EXPECT_EQ(outcome.status, 0) << outcome.errors.constData();
        EXPECT_EQ(outcome.output, QByteArray());
    }
}

TEST(StandInEngine, ReportsWhyItCannotRun)
{
    // /dev/full can be opened but refuses every write, so those cases reach the error at writing,
    // while the missing results folder fails at opening. Scene 4 is one past the last.
    const struct
    {
        const char *reason;
        const char *arguments;
        const char *environment = "";
    } cases[] = {
        {"display", "", "-u DISPLAY"},
        {"OpenGL", "", "QT_XCB_GL_INTEGRATION=none"},
        {"OpenGL cannot draw at 100000x100", "-virtual_width 100000 -virtual_height 100"},
        {"-log_frames: No such file", "-log_frames results/frames.csv"},
        {"-log_frames: No space", "-log_frames /dev/full"},
        {"-log_info: No space", "-log_info /dev/full"},
        {"-scene", "-scene 4"},
        {"-preset", "-preset 5 -vr_emulation 1"},
        {"GLIMMERSTRAND_SCENE_SECONDS", "", "GLIMMERSTRAND_SCENE_SECONDS=nan"},
    };
    for (const auto &[reason, arguments, environment] : cases) {
        SCOPED_TRACE(reason);
        // LC_ALL=C keeps the system's messages in English for the comparison. It comes last
        // because env wants options before assignments.
        const Outcome outcome = runEngine(SMALL + arguments, QString(environment) + " LC_ALL=C");
        EXPECT_EQ(outcome.status, 1);

        const QByteArrayList lines = outcome.output.trimmed().split('\n');
        EXPECT_THAT(lines.first().toStdString(), AllOf(HasSubstr("failed"), HasSubstr(reason)));
        const QByteArray everything = outcome.output + outcome.errors;
        // Counting over both streams makes sure that the failure is reported once and not repeated
        // on the error stream.
        EXPECT_EQ(everything.count("failed"), 1);
        EXPECT_EQ(everything.count("result"), 0);
    }
}
