/*
 * Runs one external program to its end and returns its text. run_tool() resolves the name, starts
 * what make_process() has set up and waits; a program that overruns its limit goes to abandon().
 * The exit code is not looked at, so a tool that fails still has its output returned.
 */
#include "system_info/tool.h"

#include "system_info/detection_log.h"

#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace {

constexpr int KILL_WAIT_MS = 1000;

std::unique_ptr<QProcess> make_process(const Tool &tool)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    // insert() replaces an inherited variable of the same name.
    for (auto variable = tool.environment.begin(); variable != tool.environment.end(); ++variable)
        environment.insert(variable.key(), variable.value());

    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    // A tool that reads its input meets the end of file instead of waiting for a user.
    process->setStandardInputFile(QProcess::nullDevice());
    if (tool.answers_on_stderr)
        process->setProcessChannelMode(QProcess::MergedChannels);
    else
        process->setStandardErrorFile(QProcess::nullDevice());
    return process;
}

void abandon(std::unique_ptr<QProcess> process)
{
    process->kill();
    if (process->waitForFinished(KILL_WAIT_MS))
        return;

    // A process that is stuck inside a driver outlives the signal, and ~QProcess would wait for it.
    QProcess *const stuck = process.release();
    // Nobody owns the process from here on; it deletes itself once its end is noticed, which takes
    // a running event loop.
    QObject::connect(stuck, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), stuck,
                     &QObject::deleteLater);
}

} // namespace

std::optional<QString> run_tool(const Tool &tool, DetectionLog &log)
{
    const QString program = QStandardPaths::findExecutable(tool.name);
    if (program.isEmpty())
        return std::nullopt;

    auto process = make_process(tool);
    process->start(program, tool.arguments, QIODevice::ReadOnly);
    if (!process->waitForStarted())
        return std::nullopt;

    if (!process->waitForFinished(tool.time_limit_ms)) {
        log("  %1 did not finish in %2 ms", tool.name, tool.time_limit_ms);
        abandon(std::move(process));
        // Empty but not nullopt: the tool exists, it just gave no answer.
        return QString();
    }
    return QString::fromUtf8(process->readAllStandardOutput());
}
