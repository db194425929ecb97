#pragma once

#include "launcher/engine/benchmark_response.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

/// Two scenes, two settings and the score 4321.
BenchmarkResponse sampleResponse();

/// \a response in the engine's binary layout.
QByteArray engineRecord(const BenchmarkResponse &response);

/// What the engine prints to hand over \a record.
QByteArray engineAnswer(const QByteArray &record = engineRecord(sampleResponse()));

/// A temporary working directory in which a shell script is the engine.
class ScriptedEngine
{
public:
    /// Shell commands: the first lasts as long as the test, the second waits for release().
    static constexpr char LINGER[] = "exec tail --pid=$PPID -f /dev/null";
    static constexpr char AWAIT_RELEASE[] =
        "while kill -0 $PPID && ! rm released 2>/dev/null; do sleep 0.02; done";

    /// At first the engine prints engineAnswer() and exits.
    ScriptedEngine();
    ~ScriptedEngine();

    /// The engine will run \a before, print \a output and run \a after.
    void script(const QByteArray &output, const QByteArray &after = {},
                const QByteArray &before = {});
    void release();

    QString program() const { return folder.filePath("glimmerstrand"); }

    /// Waits until the engine has started, and returns its process id.
    int awaitStart() const;
    /// Of the latest start.
    QStringList arguments() const;

private:
    const QString previousFolder = QDir::currentPath();
    const QTemporaryDir folder{QDir::tempPath() + "/engine 100%2x #XXXXXX"};
};
