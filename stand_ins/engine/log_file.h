#pragma once

#include <QByteArray>

#include <fstream>

/// A file that is only ever added to: the command-line tool gives one path to many runs, and
/// numbers them from 1 again for each block of its settings. Any error fails the run.
class LogFile
{
public:
    /// \a option names the file in a failure report. With an empty \a path nothing is written.
    LogFile(const char *option, const QByteArray &path);

    bool isOpen() const { return stream.is_open(); }
    bool isEmpty() { return stream.tellp() <= 0; }

    void write(const QByteArray &text);
    void flush();

private:
    void check() const;

    const char *option;
    std::ofstream stream;
};
