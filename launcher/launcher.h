#pragma once

#include "launcher/engine/output_scanner.h"
#include "launcher/launcher_log.h"
#include "launcher/results/benchmark_result.h"
#include "launcher/service/service_client.h"
#include "launcher/settings/benchmark_parameters.h"
#include "launcher/settings/identity.h"
#include "launcher/settings/settings_wrapper.h"
#include "system_info/system_info.h"

#include <QObject>
#include <QProcess>
#include <QRect>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

/// The one object that the window talks to.
///
/// launcher.cpp has its start-up, launcher_runs.cpp the road of an engine run, and
/// launcher_exports.cpp the ways in which a result leaves the program.
class Launcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SettingsWrapper *settings READ settingsWrapper CONSTANT)
    Q_PROPERTY(QString sessionId READ sessionId CONSTANT)
    Q_PROPERTY(int screenWidth MEMBER screen_width CONSTANT)
    Q_PROPERTY(int screenHeight MEMBER screen_height CONSTANT)
    Q_PROPERTY(QString buildNumber READ buildNumber CONSTANT)
    Q_PROPERTY(QString benchmarkVersion READ benchmarkVersion CONSTANT)
    Q_PROPERTY(BenchmarkParameters *benchmarkParameters READ benchmarkParameters CONSTANT)
    Q_PROPERTY(QUrl benchmarkScreenshotsDir MEMBER screenshots_dir CONSTANT)
    Q_PROPERTY(QUrl benchmarkResultsDir MEMBER results_dir CONSTANT)

public:
    /// \a systemRoot is the folder that holds sys/ and proc/.
    explicit Launcher(const QUrl &serviceUrl = ServiceClient::BACKEND_ENDPOINT,
                      const QString &systemRoot = QStringLiteral("/"));
    ~Launcher() override;

    SettingsWrapper *settingsWrapper() { return &settings; }
    BenchmarkParameters *benchmarkParameters() { return &benchmark_parameters; }
    QString sessionId() const { return identity.session_id; }
    QString buildNumber() const { return identity.benchmark_build_number; }
    QString benchmarkVersion() const { return identity.benchmark_version; }

    /// In MB; 0 if no GPU tells.
    Q_INVOKABLE int getAvailableVramAmount();
    /// In MB, for the run type and settings in the forms.
    Q_INVOKABLE qlonglong getRequiredVramAmount() const;
    Q_INVOKABLE bool isBenchmarkRunned() const;

signals:
    /// The primary monitor has another size: screenWidth and screenHeight are to be read again.
    void resolutionChanged();

    // Every attempt to run ends in at least one of these five signals or in showError().
    void benchmarkProcessFinished();
    void benchmarkProcessCrashed(int code);
    void showResult(const QVariantMap &result);
    void showVrReadyResult(const QVariantMap &result);
    void showStressResult(const QVariantMap &result);

    void screenshotSaved(const QUrl &dir);
    void screenshotNotSaved(const QString &title, const QString &message);
    void resultSaved(const QUrl &dir);
    void resultNotSaved();
    void resultPublished();
    void showError(const QString &title, const QString &message);
    void showMessage(const QString &title, const QString &message);

public slots:
    // Each of the five discards the current result. During a run they do nothing.
    void runPerformanceBenchmark() { startBenchmarkProcess(TYPE_PERFORMANCE); }
    void runInteractive() { startBenchmarkProcess(TYPE_INTERACTIVE); }
    void runVrReadyBenchmark() { startBenchmarkProcess(TYPE_VR_READY); }
    void runVrInteractive() { startBenchmarkProcess(TYPE_VR_INTERACTIVE); }
    void runStressBenchmark() { startBenchmarkProcess(TYPE_STRESS); }

    void saveResultToFiles(const QUrl &dir);
    void publishResult();
    /// \a file is relative to the working directory.
    bool openExternalFile(const QString &file);
    bool showInExplorer(const QString &dir);
    void makeScreenshot(const QUrl &dir, int x, int y, int width, int height);
    void restart();

private:
    struct ScreenshotRequest
    {
        QUrl dir;
        QString path;
        QRect area;
    };

    static bool isWindows();

    void log(const QString &message) { launcher_log.writeLine(message); }
    void startResolutionPolling();
    void updateScreenResolution();
    void initDefaultParameters();
    void initWebSocket(const QUrl &serviceUrl);

    void startBenchmarkProcess(BenchmarkType type);
    QStringList benchmarkArguments() const;
    void failToStart(const QString &reason);
    void readBenchmarkOutput();
    void onProcessError(QProcess::ProcessError error);
    void onProcessFinished(int code, QProcess::ExitStatus status);
    void processBenchmarkResponse(const QByteArray &record);
    void finishWithoutResult(int code, bool cleanExit);
    void finishFailedStressTest();
    void handleBenchmarkFailure();

    void startSnapshots();
    void stopSnapshots();
    void takeSnapshot();

    bool writeScoreFile(const QString &path);
    void grabScreenshot(const ScreenshotRequest &request);

    Identity identity;
    SystemInfo system_info;
    BenchmarkParameters benchmark_parameters;

    const QString application_dir;
    SettingsWrapper settings;
    LauncherLog launcher_log;
    QUrl screenshots_dir;
    QUrl results_dir;
    QString support_email;
    QString user_profile_url;

    QTimer resolution_timer;
    QSize monitor_size{0, 0};
    QSize max_monitor_size{0, 0}; ///< A full-screen engine may leave the monitor in a lower mode.
    int screen_width = 0;
    int screen_height = 0;

    // The latest run
    BenchmarkSettings run_settings;
    qint64 benchmark_start_time = 0; ///< ms since the epoch
    QProcess benchmark_process;
    OutputScanner benchmark_output;
    std::optional<BenchmarkResult> benchmark_result;

    bool snapshoter_enabled = true;
    QTimer snapshots_timer{this};

    std::unique_ptr<ServiceClient> service;
};
