#pragma once

#include <QByteArray>
#include <QString>

// The launcher takes any line that holds "result" for the start of the answer, and any that holds
// "failed" for a failure report. Everything is printed through here, so that none does by accident.

/// Writes to standard output in one piece.
void print(const QByteArray &text);

/// Prints the failure report and ends the process with status 1.
[[noreturn]] void fail(const QString &reason);

/// Qt aborts when it finds no display or no OpenGL. From now on that is a failure with \a reason.
void reportQtAbortAs(const char *reason);
