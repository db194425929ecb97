#include "launcher/engine/failure_message.h"

#include "tests/support/qt_printers.h"

#include <QRegularExpression>

namespace {

QString messageFor(BenchmarkType type, const QStringList &lines)
{
    BenchmarkSettings run;
    run.type = type;
    run.performance.graphicsApi = run.vr.graphicsApi = API_OPENGL;
    run.stress.graphicsApi = API_DIRECTX;
    run.stress.fullscreenMode = FULLSCREEN_BORDERLESS;
    return failureMessage({lines}, run, "a%3b@example.com", QUrl::fromLocalFile("/o'hara/100%2x"));
}

const QString REJECTED = "failed: incorrect settings";

} // namespace

TEST(FailureMessage, ListsWhatTheEngineCouldNotApply)
{
    EXPECT_EQ(
        messageFor(TYPE_VR_READY, {REJECTED, "direct3d11", "1280", "720", "1"}),
        "Failed to apply the following settings:<br/><b>DirectX API, 1280 x 720</b><br/>Please "
        "contact <a href=\"mailto:a%3b@example.com?subject=[Glimmerstrand] Benchmark failed to "
        "start with the specified settings\">a%3b@example.com</a> for assistance and attach "
        "log.html and launcher_log.html from <a href=\"file:///o%27hara/100%252x\">here</a>.");

    const auto listed = [](const QString &message) {
        return message.section(QRegularExpression("</?b>"), 1, 1);
    };
    EXPECT_EQ(listed(messageFor(TYPE_PERFORMANCE, {REJECTED, "opengl", "1920", "1080", "0"})),
              "fullscreen enabled");
    EXPECT_EQ(listed(messageFor(TYPE_STRESS, {REJECTED, "opengl", "1920", "?", "1"})),
              "OpenGL API, 1920 x 0, borderless window");
}

TEST(FailureMessage, ListsNothingWhenAllMatchesOrTheReportIsCutShort)
{
    for (const QStringList &lines : {QStringList{REJECTED, "opengl", "1920", "1080", "1"},
                                     QStringList{REJECTED, "direct3d11"}}) {
        EXPECT_EQ(messageFor(TYPE_PERFORMANCE, lines),
                  "Failed to apply the benchmark settings. We are deeply sorry for the "
                  "inconvenience caused. Please contact <a "
                  "href=\"mailto:a%3b@example.com?subject=[Glimmerstrand] Benchmark failed to "
                  "start with the specified settings\">a%3b@example.com</a> for assistance.");
    }
}
