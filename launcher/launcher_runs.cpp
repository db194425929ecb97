#include "launcher/launcher.h"

#include "launcher/engine/benchmark_response.h"
#include "launcher/engine/command_line.h"
#include "launcher/engine/failure_message.h"
#include "launcher/engine/run_ending.h"
#include "launcher/engine/sampling_schedule.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>

namespace {

/// In hexadecimal; empty if the file can't be read.
QByteArray sha256OfFile(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex()
                                                                 : QByteArray();
}

} // namespace

bool Launcher::isBenchmarkRunned() const
{
    return benchmark_process.state() != QProcess::NotRunning;
}

void Launcher::startBenchmarkProcess(BenchmarkType type)
{
    if (isBenchmarkRunned())
        return;

    run_settings = benchmark_parameters.snapshot();
    run_settings.type = type;
    benchmark_output = OutputScanner(toleratesFailures(run_settings));
    benchmark_result.reset();

    const QString engine =
        QDir::currentPath() + (isWindows() ? "/glimmerstrand.exe" : "/glimmerstrand");
    const QByteArray hash = sha256OfFile(engine);
    if (hash.isEmpty()) {
        failToStart(
            QStringLiteral("Benchmark executable '%1' doesnt exist or not readable").arg(engine));
        return;
    }
    identity.benchmark_hash = hash;

    log("Run benchmark");
    benchmark_start_time = QDateTime::currentMSecsSinceEpoch();
    startSnapshots(); // First, because a failing start may stop them before it returns.
    benchmark_process.start(engine, benchmarkArguments(), QIODevice::ReadOnly);
}

QStringList Launcher::benchmarkArguments() const
{
    EngineContext context;
    context.projectName = identity.benchmark_name;
    context.monitorSize = max_monitor_size;
    context.sound = settings.get("sounds", "1");
    context.tooltips = settings.get("tooltips", "1");
    context.stressPanoramaWord = settings.get("args_panorama", "panorama");
    context.hasDirectX = isWindows();
    return engineArguments(run_settings, context);
}

void Launcher::failToStart(const QString &reason)
{
    stopSnapshots();
    log(reason);
    emit showError(tr("Benchmark failed"), reason.toHtmlEscaped());
}

void Launcher::readBenchmarkOutput()
{
    benchmark_output.scan(benchmark_process.readAllStandardOutput());

    // The user hears of the outcome in one place, when the engine is gone.
    if (isRunSettled(run_settings, benchmark_output)) {
        stopSnapshots();
        benchmark_process.kill();
    }
}

void Launcher::onProcessError(QProcess::ProcessError error)
{
    // This is the one error that no finished() follows.
    if (error == QProcess::FailedToStart) {
        failToStart(QStringLiteral("Benchmark executable '%1' can't be started: %2")
                        .arg(benchmark_process.program(), benchmark_process.errorString()));
    }
}

void Launcher::onProcessFinished(int code, QProcess::ExitStatus status)
{
    log(QStringLiteral("Benchmark process finished with code %1. Exit status: %2")
            .arg(code)
            .arg(int(status)));
    stopSnapshots();
    benchmark_output.finish();
    benchmark_process.close();

    const bool cleanExit = code == 0 && status == QProcess::NormalExit;
    if (cleanExit)
        emit benchmarkProcessFinished();

    if (benchmark_output.answerIsComplete()) {
        const QByteArray record = benchmark_output.answer();
        if (!record.isEmpty()) {
            processBenchmarkResponse(record);
            return;
        }
        log("Empty benchmark response");
    }
    finishWithoutResult(code, cleanExit);
}

void Launcher::processBenchmarkResponse(const QByteArray &record)
{
    const BenchmarkResponse response = BenchmarkResponse::parse(record);
    benchmark_result.emplace(benchmark_start_time, &run_settings, &response, system_info);
    const QVariantMap result = benchmark_result->get_data();

    log("Benchmark finished");
    launcher_log.writeReport(system_info);

    if (run_settings.type == TYPE_STRESS)
        emit showStressResult(result);
    else if (run_settings.type == TYPE_PERFORMANCE)
        emit showResult(result);
    else
        emit showVrReadyResult(result);
}

void Launcher::finishWithoutResult(int code, bool cleanExit)
{
    const RunEnding ending = endingWithoutResult(run_settings, benchmark_output, cleanExit);
    if (ending.brokeOff && run_settings.type == TYPE_STRESS)
        finishFailedStressTest();
    else if (ending.brokeOff)
        emit benchmarkProcessCrashed(code);

    if (ending.failureDialog)
        handleBenchmarkFailure();
}

void Launcher::finishFailedStressTest()
{
    BenchmarkResponse response;
    response.stress_passed = false;
    benchmark_result.emplace(benchmark_start_time, &run_settings, &response, system_info);
    const QVariantMap result = benchmark_result->get_data();
    emit showStressResult(result);
}

void Launcher::handleBenchmarkFailure()
{
    emit showError(tr("Benchmark failed"),
                   failureMessage(benchmark_output.failure(), run_settings, support_email,
                                  QUrl::fromLocalFile(application_dir)));
}

void Launcher::startSnapshots()
{
    if (!snapshoter_enabled || !isMeasured(run_settings.type))
        return;
    system_info.reset_states(expectedSampleCount(run_settings));
    snapshots_timer.start(snapshots_interval_ms);
}

void Launcher::stopSnapshots()
{
    snapshots_timer.stop();
}

void Launcher::takeSnapshot()
{
    system_info.collect_states();

    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - benchmark_start_time;
    const int interval = nextSamplingInterval(snapshots_timer.interval(), elapsed);
    if (interval != snapshots_timer.interval()) // Setting it restarts the timer.
        snapshots_timer.setInterval(interval);
}
