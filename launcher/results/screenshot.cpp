#include "launcher/results/screenshot.h"

#include "launcher/results/benchmark_result.h"
#include "launcher/results/whole_file.h"
#include "launcher/settings/identity.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QImage grabDesktop(const QRect &area)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};

    // Qt counts from the screen's corner, which is not the desktop's if a monitor lies beyond it.
    const QPoint corner = area.topLeft() - screen->geometry().topLeft();
    return screen->grabWindow(0, corner.x(), corner.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB16);
}

QString screenshotFileName(const QString &folder, const Identity &identity,
                           const BenchmarkResult *result)
{
    if (!result) {
        return QStringLiteral("%1/Glimmerstrand_Benchmark_v%2_%3.png")
            .arg(folder, identity.benchmark_version,
                 QString::number(QDateTime::currentSecsSinceEpoch()));
    }
    return QStringLiteral("%1/Glimmerstrand_Benchmark_v%2_%3_%4.png")
        .arg(folder, identity.benchmark_version, QString::number(result->get_score()),
             QString::number(result->get_timestamp_ms() / 1000));
}

bool saveScreenshot(const QImage &image, const QString &fileName)
{
    QBuffer png;
    return image.save(&png, "PNG") && writeWholeFile(fileName, png.data()) == WriteOutcome::Written;
}
