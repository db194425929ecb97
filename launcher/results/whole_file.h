#pragma once

#include <QByteArray>
#include <QString>

enum class WriteOutcome { Written, NotOpened, NotWritten };

/// Writes all of \a content, or else leaves an earlier file of that name as it was.
WriteOutcome writeWholeFile(const QString &fileName, const QByteArray &content);
