#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct EngineSetting
{
    QString name;
    QString value;
};

/// What the engine measured.
struct BenchmarkResponse
{
    /// Reads the engine's little-endian record. What a short record lacks stays 0 or empty, and a
    /// count is cut down to what the bytes after it can hold.
    static BenchmarkResponse parse(const QByteArray &record);

    float fps_min = 0;
    float fps_max = 0;
    float fps_avg = 0;
    qint32 scenes_count = 0;
    QVector<float> fps_min_per_scenes;
    QVector<float> fps_max_per_scenes;
    QVector<float> fps_avg_per_scenes;
    qint32 score = 0;
    QByteArray benchmark_checksum; ///< the engine's own; passed on unchecked
    QVector<EngineSetting> engine_settings;
    bool stress_passed = true;
};
