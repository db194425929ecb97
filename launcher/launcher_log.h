#pragma once

#include <QFile>
#include <QTextStream>

class SystemInfo;

/// The log of this start. Every line is flushed, so that it survives a machine that hangs.
class LauncherLog
{
public:
    explicit LauncherLog(const QString &fileName);

    bool isOpen() const { return log_file.isOpen(); }

    /// Goes to the debug output if the file could not be opened.
    void writeLine(const QString &message);
    /// Left out if the file could not be opened.
    void writeReport(SystemInfo &system);

private:
    QFile log_file;
    QTextStream log_stream{&log_file};
};
