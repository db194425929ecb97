#pragma once

#include <QJsonDocument>
#include <QProcess>

/// The fields that read_score_file.py finds in \a content; none if it refuses the file.
inline QVariantMap readScoreFile(const QByteArray &content)
{
    QProcess reader;
    reader.start("python3", {GLIMMERSTRAND_SOURCE_DIR "/tests/support/read_score_file.py"});
    reader.write(content);
    reader.closeWriteChannel();
    reader.waitForFinished();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).toVariant().toMap();
}
