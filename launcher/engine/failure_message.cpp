#include "launcher/engine/failure_message.h"

#include <QCoreApplication>
#include <QSize>

namespace {

struct VideoSettings
{
    GraphicsApi api;
    QSize size;
    int fullscreenMode;
};

VideoSettings requestedSettings(const BenchmarkSettings &run)
{
    if (run.type == TYPE_VR_READY)
        return {run.vr.graphicsApi, {run.vr.width, run.vr.height}, FULLSCREEN_ENABLED};

    const DesktopSettings &settings = run.type == TYPE_STRESS ? run.stress : run.performance;
    return {settings.graphicsApi, {settings.width, settings.height}, settings.fullscreenMode};
}

VideoSettings appliedSettings(const QStringList &lines)
{
    return {lines[1].contains("direct") ? API_DIRECTX : API_OPENGL,
            {lines[2].toInt(), lines[3].toInt()},
            lines[4].toInt()};
}

QStringList differences(const VideoSettings &requested, const VideoSettings &applied)
{
    static const QStringList fullscreenTexts{"fullscreen disabled", "fullscreen enabled",
                                             "borderless window"};

    QStringList list;
    if (applied.api != requested.api)
        list << (applied.api == API_DIRECTX ? "DirectX API" : "OpenGL API");
    if (applied.size != requested.size)
        list << QStringLiteral("%1 x %2").arg(applied.size.width()).arg(applied.size.height());
    // Named by what was asked for; a mode without a name adds nothing.
    const int asked = requested.fullscreenMode;
    if (applied.fullscreenMode != asked && asked >= 0 && asked < fullscreenTexts.size())
        list << fullscreenTexts[asked];
    return list;
}

/// Styled text ends an attribute at either kind of quote.
QString linkTarget(const QUrl &url)
{
    return url.toString(QUrl::FullyEncoded).replace('\'', "%27");
}

} // namespace

QString failureMessage(const FailureReport &report, const BenchmarkSettings &run,
                       const QString &supportEmail, const QUrl &logFolder)
{
    if (!report.isAboutSettings()) {
        return QCoreApplication::translate(
                   "Launcher",
                   "We are deeply sorry for the inconvenience caused. Please contact <a "
                   "href=\"mailto:%1?subject=%2\">%1</a> for assistance, enclosing problem "
                   "reproduction steps and your system information (OS, CPU, GPU).")
            .arg(supportEmail, "[Glimmerstrand] Benchmark failed");
    }

    const QString subject = "[Glimmerstrand] Benchmark failed to start with the specified settings";
    const QStringList list =
        report.isComplete()
            ? differences(requestedSettings(run), appliedSettings(report.failure_lines))
            : QStringList();
    if (list.isEmpty()) {
        // QString::arg() fills the lowest numbers that it finds, here %2 and %3.
        return QCoreApplication::translate("Launcher",
                                           "Failed to apply the benchmark settings. We are deeply "
                                           "sorry for the inconvenience caused. Please contact <a "
                                           "href=\"mailto:%2?subject=%3\">%2</a> for assistance.")
            .arg(supportEmail, subject);
    }
    return QCoreApplication::translate(
               "Launcher", "Failed to apply the following settings:<br/><b>%1</b><br/>Please "
                           "contact <a href=\"mailto:%2?subject=%3\">%2</a> for assistance and "
                           "attach log.html and launcher_log.html from <a href=\"%4\">here</a>.")
        .arg(list.join(", "), supportEmail, subject, linkTarget(logFolder));
}
