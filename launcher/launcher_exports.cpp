#include "launcher/launcher.h"

#include "launcher/results/score_file.h"
#include "launcher/results/screenshot.h"
#include "launcher/results/whole_file.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>

namespace {

/// Time for the folder dialog to leave the screen.
constexpr int screenshot_delay_ms = 400;

/// Empty unless \a url is a file URL without a host.
QString localPath(const QUrl &url)
{
    return url.host().isEmpty() ? url.toLocalFile() : QString();
}

} // namespace

void Launcher::saveResultToFiles(const QUrl &dir)
{
    if (benchmark_result && writeScoreFile(localPath(dir)))
        emit resultSaved(dir);
    else
        emit resultNotSaved();
}

bool Launcher::writeScoreFile(const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(path)) {
        log(QStringLiteral("Dir %1 doesn't exist or can't be created").arg(path));
        return false;
    }
    settings.set("results_dir", path);

    const QString fileName = scoreFileName(path, identity, *benchmark_result);
    const WriteOutcome outcome =
        writeWholeFile(fileName, scoreFileContent(identity, *benchmark_result));
    if (outcome == WriteOutcome::NotOpened)
        log(QStringLiteral("Can't open file %1 for writing").arg(fileName));
    return outcome == WriteOutcome::Written;
}

void Launcher::publishResult()
{
    if (!benchmark_result)
        return;

    if (!service->isConnected()) {
        emit showError(tr("Server connection required"),
                       tr("Failed to submit results to the global leaderboards. Press "
                          "<b>Publish</b> to retry or <b>Save</b> to generate offline score file "
                          "that you can submit manually in your profile<br/><a href=\"%1\">%1</a>")
                           .arg(user_profile_url));
        return;
    }
    QVariantMap parameters = benchmark_result->get_data();
    parameters["published"] = QDateTime::currentSecsSinceEpoch();
    service->sendEvent("benchmarkResultSubmit", parameters);
}

bool Launcher::openExternalFile(const QString &file)
{
    // A "#" or "%" in the installation's path must not be read as part of the URL's syntax.
    const QString folder = QString::fromLatin1(QUrl::toPercentEncoding(QDir::currentPath(), "/"));
    return QDesktopServices::openUrl(QUrl(QStringLiteral("file:///%1/%2").arg(folder, file)));
}

bool Launcher::showInExplorer(const QString &dir)
{
    return QDesktopServices::openUrl(QUrl(dir));
}

void Launcher::makeScreenshot(const QUrl &dir, int x, int y, int width, int height)
{
    const ScreenshotRequest request{dir, localPath(dir), {x, y, width, height}};
    if (!request.path.isEmpty()) {
        QDir().mkpath(request.path);
        settings.set("screenshots_dir", request.path);
    }
    QTimer::singleShot(screenshot_delay_ms, this, [this, request] { grabScreenshot(request); });
}

void Launcher::grabScreenshot(const ScreenshotRequest &request)
{
    const QImage image = grabDesktop(request.area);
    if (image.isNull()) {
        emit screenshotNotSaved(tr("Screenshot not taken"),
                                tr("An error occurred while taking a screenshot. Please, try again "
                                   "or contact support at <a href=\"mailto:%1\">%1</a>.")
                                    .arg(support_email));
        return;
    }

    QClipboard *system_clipboard = QGuiApplication::clipboard();
    system_clipboard->clear();
    system_clipboard->setImage(image);

    const BenchmarkResult *result = benchmark_result ? &*benchmark_result : nullptr;
    if (!request.path.isEmpty()
        && saveScreenshot(image, screenshotFileName(request.path, identity, result))) {
        emit screenshotSaved(request.dir);
    } else {
        emit screenshotNotSaved(
            tr("Screenshot not saved"),
            tr("An error occurred while saving a file. Please make sure that you have write access "
               "to the selected directory or choose another one."));
    }
}
