// What the launcher takes from the machine while a stress test runs.
// Usage: run_overhead_benchmark processor|memory

#include "launcher/engine/sampling_schedule.h"
#include "tests/end_to_end/running_launcher.h"
#include "tests/support/files.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <ctime>

namespace {

/// The window's last repaints after the click on Run are no part of the run.
constexpr int SETTLING_SECONDS = 5;

constexpr int PROCESSOR_SECONDS = 60;
constexpr double PROCESSOR_LIMIT_PERCENT = 1;
constexpr int MEMORY_SECONDS = 600;

bool startStressTest(RunningLauncher &launcher, const QString &engineDir)
{
    const bool started = launcher.start(GLIMMERSTRAND_BIN_DIR "/launcher", engineDir)
                         && launcher.chooseStressTest() && launcher.press(RunningLauncher::RUN);
    QThread::sleep(SETTLING_SECONDS);
    return started;
}

/// Figures count only if the engine ran from the start to the end.
bool isStillRunning(const RunningLauncher &launcher)
{
    return readFile(launcher.userFile("launcher_log.html")).endsWith("] Run benchmark\n");
}

/// Of all threads.
double processorSeconds(const QProcess &process)
{
    clockid_t clock = 0;
    timespec time{};
    clock_getcpuclockid(process.processId(), &clock);
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

qint64 procFigure(const QProcess &process, const QString &file, const QString &name)
{
    const QString text = readFile(QStringLiteral("/proc/%1/%2").arg(process.processId()).arg(file));
    return QRegularExpression(name + R"(:\s*(\d+))").match(text).captured(1).toLongLong();
}

/// The room for the samples of that time if each one differs from the last, as on a real machine.
qint64 samplesKiB(int seconds)
{
    int samples = 0;
    for (int elapsed = 0, interval = snapshots_interval_ms; elapsed < seconds * 1000; ++samples) {
        elapsed += interval;
        interval = nextSamplingInterval(interval, elapsed);
    }
    // The lists of one CPU package, and a clock for each of its processors.
    const qint64 bytesEach = 128 + sizeof(int) * QThread::idealThreadCount();
    return samples * bytesEach / 1024;
}

bool measureProcessor()
{
    RunningLauncher launcher;
    if (!startStressTest(launcher, GLIMMERSTRAND_BIN_DIR))
        return false;

    const double before = processorSeconds(launcher.process);
    QThread::sleep(PROCESSOR_SECONDS);
    const double percent = (processorSeconds(launcher.process) - before) / PROCESSOR_SECONDS * 100;

    std::printf("Launcher during %d s of a sampled run: %.2f%% of one core (limit %.0f%%)\n",
                PROCESSOR_SECONDS, percent, PROCESSOR_LIMIT_PERCENT);
    return isStillRunning(launcher) && percent <= PROCESSOR_LIMIT_PERCENT;
}

bool measureMemory()
{
    const QTemporaryDir engineDir;
    writeScript(engineDir.filePath("glimmerstrand"),
                "yes 'frame drawn in 16.7 ms' | tee -a /dev/stderr");

    RunningLauncher launcher;
    launcher.process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    launcher.process.setStandardErrorFile(QProcess::nullDevice());
    if (!startStressTest(launcher, engineDir.path()))
        return false;

    const qint64 before = procFigure(launcher.process, "status", "RssAnon");
    QThread::sleep(MEMORY_SECONDS);
    const qint64 growth = procFigure(launcher.process, "status", "RssAnon") - before;
    const qint64 limit = samplesKiB(MEMORY_SECONDS);

    std::printf("Launcher during %d s of flooded output (%.1f GB read): memory grew by %lld KiB, "
                "ratio %.2f to the %lld KiB of its samples (limit 1)\n",
                MEMORY_SECONDS, procFigure(launcher.process, "io", "rchar") / 1e9, growth,
                double(growth) / limit, limit);
    return isStillRunning(launcher) && growth <= limit;
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const bool memory = QCoreApplication::arguments().value(1) == "memory";
    return (memory ? measureMemory() : measureProcessor()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
