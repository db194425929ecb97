#pragma once

#include <QByteArray>
#include <QString>

// Each of these fails the running test when the file system refuses.

QByteArray readFile(const QString &path);

/// Makes the missing folders on the way.
void writeFile(const QString &path, const QByteArray &content);

/// Writes an executable shell script; \a body follows the "#!/bin/sh" line.
void writeScript(const QString &path, const QByteArray &body);
