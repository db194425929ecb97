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
    QStringList programs;    ///< The path by which the shell started the engine, in each run.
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
    /// The same without symbolic links, as the system tells a program where it is.
    QString canonical(const QString &name) const;
    QString enginePath() const { return m_toolFolder + "/glimmerstrand"; }

private:
    void readRecord(Outcome &outcome) const;

    QTemporaryDir m_directory;
    QString m_toolFolder;
};
