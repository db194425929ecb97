#pragma once

#include "tests/support/qt_printers.h"

#include <QProcess>
#include <QTemporaryDir>

/// What one start of the tool came to.
struct Outcome
{
    int status = -1;
    QString output;
    QString errors;
    QList<QStringList> runs; ///< The engine's arguments in each run.

    /// What the engine got for \a option in each run; empty where it did not get the option.
    QStringList values(const QString &option) const;
    /// Each run's arguments in one line, without those at both ends that never change.
    QStringList lines() const;
};

/// Runs a copy of the real tool beside an engine that records its arguments. The tool's folder is
/// not its working directory.
class ToolTest : public testing::Test
{
protected:
    ToolTest() { installIn("tool"); }

    void installIn(const QString &folder);
    /// \a script runs in the working directory, once the arguments are recorded.
    void letEngine(const QByteArray &script);
    /// Writes "runs.xml" with the right root around \a blocks.
    void writeSettings(const QByteArray &blocks);

    Outcome run(const QStringList &arguments,
                QProcess::ProcessChannelMode channels = QProcess::SeparateChannels);

    /// The path of a file in the working directory.
    QString path(const QString &name) const { return m_directory.filePath(name); }
    QString enginePath() const { return m_toolFolder + "/glimmerstrand"; }

private:
    QList<QStringList> recordedRuns() const;

    QTemporaryDir m_directory;
    QString m_toolFolder;
};
