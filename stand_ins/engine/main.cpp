// Stands in for the benchmark's engine: it draws three scenes and reports what it measured.
// See docs/stand_in_engine.md.

#include "stand_ins/engine/console.h"
#include "stand_ins/engine/engine_window.h"
#include "stand_ins/engine/frame_log.h"
#include "stand_ins/engine/renderer.h"
#include "stand_ins/engine/report.h"

#include <QGuiApplication>

namespace {

void disableDesktopScaling()
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    // These apply in spite of the attribute.
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_DEVICE_PIXEL_RATIO"})
        qunsetenv(name);
}

/// Gives nothing when the user ends the run.
std::optional<Report> run(const Options &options, const QDateTime &started, FrameLog &frame_log)
{
    EngineWindow window(options);
    Renderer renderer(options);
    const auto show = [&](Moment moment) {
        renderer.draw(moment, window.pixelSize());
        window.finishFrame();
        QCoreApplication::processEvents();
    };

    // Drivers finish compiling a shader when it is first used, which must not count as a frame.
    for (int scene = 0; scene < SCENE_COUNT && !window.dismissed(); ++scene)
        show({scene, 0});

    Playback playback(options);
    auto frame_start = std::chrono::steady_clock::now();
    while (!playback.finished() && !window.dismissed()) {
        const Moment moment = playback.nextMoment();
        show(moment);
        const auto frame_end = std::chrono::steady_clock::now();
        playback.advance(frame_end - frame_start);
        frame_log.add(moment.scene, frame_end - frame_start);
        frame_start = frame_end;
    }

    if (window.dismissed())
        return std::nullopt;
    return Report{options, started, renderer.deviceName(), window.pixelSize(),
                  playback.measurements()};
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = readOptions(QByteArrayList(argv, argv + argc));

    disableDesktopScaling();
    reportQtAbortAs("cannot open the display");
    int qt_argc = std::min(argc, 1); // Qt would take words such as "-style" for its own.
    const QGuiApplication application(qt_argc, argv);
    reportQtAbortAs("OpenGL is not available");

    // Opened first, so that a wrong path does not cost a whole run.
    const QDateTime started = QDateTime::currentDateTimeUtc();
    FrameLog frame_log(options, started);
    LogFile info_log("-log_info", options.info_log_path);

    const std::optional<Report> report = run(options, started, frame_log);
    frame_log.finish();
    if (report) {
        const QByteArray summary = summarize(*report);
        info_log.write(summary);
        info_log.flush();
        // Last of all: the launcher kills the engine as soon as it has the answer.
        print(options.batch ? summary : encodeAnswer(*report));
    }
    return EXIT_SUCCESS;
}
