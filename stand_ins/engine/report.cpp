/*
 * Turns the Report of a finished run into an answer for the launcher and a readable summary.
 * encodeAnswer() wraps the binary record from encodeRecord() in Base64, and summarize() writes a
 * line for each entry. Both draw on settings() and score(), so a change to either of these shows
 * up in both outputs.
 */
#include "stand_ins/engine/report.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QVector>

namespace {

constexpr double POINTS_PER_FPS = 100;

struct Setting
{
    QByteArray name;
    QByteArray value;
};

qint32 score(const Measurements &measured)
{
    // An average of 60.5 frames per second scores 6050.
    return qRound(POINTS_PER_FPS * measured.overall.averageFps());
}

QByteArray describe(QSize size)
{
    return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
}

QByteArray describe(const FrameTimes &times)
{
    return QString::asprintf("min %.2f, avg %.2f, max %.2f", times.minFps(), times.averageFps(),
                             times.maxFps())
        .toLatin1();
}

QVector<Setting> settings(const Report &report)
{
    const Options &options = report.options;
    return {
        {"Engine", "Glimmerstrand stand-in"},
        {"API", "OpenGL"},
        {"Renderer", report.renderer},
        {"Preset", (options.stereo ? "VR " : "") + QByteArray::number(options.preset)},
        {"Shaders quality", QByteArray::number(options.shaders_quality)},
        {"Resolution", describe(options.render_size) + (options.stereo ? " per eye" : "")},
        {"Window", describe(report.window_size)},
        {"Fullscreen", QByteArray::number(int(options.window_mode))},
        {"VSync", options.vsync ? "1" : "0"},
        {"Scene seconds", QByteArray::number(options.scene_seconds, 'g', 3)},
    };
}

QByteArray encodeRecord(const Report &report)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // QDataStream would otherwise widen each float to 8 bytes; the record holds 4.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);

    const auto &[overall, scenes] = report.measured;
    out << overall.minFps() << overall.maxFps() << overall.averageFps() << qint32(scenes.size());
    // Groups the figures by rate, not by scene: the minima of all scenes come first, then the
    // maxima, then the averages. Within a group the map keeps the scenes in the order of their
    // index.
    for (const auto rate : {&FrameTimes::minFps, &FrameTimes::maxFps, &FrameTimes::averageFps}) {
        for (const auto &[scene, times] : scenes)
            out << (times.*rate)();
    }
    out << score(report.measured);

    // In hexadecimal, because raw bytes would not survive the online service's JSON.
    const QByteArray checksum =
        QCryptographicHash::hash(record, QCryptographicHash::Sha256).toHex();
    // Written without a length, as a SHA-256 digest in hexadecimal always takes 64 bytes. It
    // covers the rates, the scene count and the score before it, but not the settings that follow.
    out.writeRawData(checksum.constData(), checksum.size());

    const QVector<Setting> entries = settings(report);
    out << qint32(entries.size());
    for (const auto &[name, value] : entries) {
        // writeBytes() puts a 32-bit length before the bytes, so names and values need no
        // terminator.
        out.writeBytes(name.constData(), name.size());
        out.writeBytes(value.constData(), value.size());
    }
    return record;
}

} // namespace

QByteArray encodeAnswer(const Report &report)
{
    const QByteArray text = encodeRecord(report).toBase64();
    // The number counts the Base64 characters alone, without the line break after them.
    return "result\n" + QByteArray::number(text.size()) + '\n' + text + '\n';
}

QByteArray summarize(const Report &report)
{
    const auto &[overall, scenes] = report.measured;
    QVector<Setting> lines = settings(report);
    lines += {"Started", report.started.toString(Qt::ISODateWithMs).toLatin1()};
    lines += {"Iteration", QByteArray::number(report.options.iteration)};
    lines += {"Frames", QByteArray::number(qlonglong(overall.frames()))};
    lines += {"Seconds", QByteArray::number(overall.seconds(), 'f', 2)};
    // Only scenes that were drawn have an entry, so a run of a single scene lists just that one,
    // numbered from 1.
    for (const auto &[scene, times] : scenes) {
        lines += {"Scene " + QByteArray::number(scene + 1) + " FPS",
                  describe(times) + " (" + SCENES[scene].name + ')'};
    }
    lines += {"FPS", describe(overall)};
    lines += {"Score", QByteArray::number(score(report.measured))};

    QByteArray text;
    // Pads the name and its colon to 17 columns so that the values line up; a longer name would
    // not be cut.
    for (const auto &[name, value] : lines)
        text += (name + ':').leftJustified(17) + value + '\n';
    // The empty line separates this run from the next in a file that several runs add to.
    return text + '\n';
}
