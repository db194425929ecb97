/*
 * Appends text to a file and ends the process through fail() when the stream reports an error,
 * giving errno as the cause. An empty path leaves the stream closed, and write() then does
 * nothing.
 */
#include "stand_ins/engine/log_file.h"

#include "stand_ins/engine/console.h"

#include <cerrno>

LogFile::LogFile(const char *option, const QByteArray &path) : option(option)
{
    if (path.isEmpty())
        return;
    stream.open(path.constData(), std::ios::app);
    check();
}

void LogFile::write(const QByteArray &text)
{
    if (!isOpen())
        return;
    stream.write(text.constData(), text.size());
    check();
}

void LogFile::flush()
{
    stream.flush();
    check();
}

void LogFile::check() const
{
    if (stream.good())
        return;
    const QString cause = qt_error_string(errno);
    fail(QStringLiteral("cannot write the file of %1: %2").arg(option, cause));
}
