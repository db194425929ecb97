#pragma once

#include <QVariantMap>

struct BenchmarkResponse;
struct BenchmarkSettings;
class SystemInfo;

/// The record of one finished run. Its map is what is shown, saved and published; other programs
/// read it, so every key keeps its name and its exact type.
class BenchmarkResult
{
public:
    /// \a startTimeMs is since the epoch. The keys of a null \a settings or \a response are left
    /// out.
    BenchmarkResult(qint64 startTimeMs, const BenchmarkSettings *settings,
                    const BenchmarkResponse *response, SystemInfo &system);

    const QVariantMap &get_data() const { return data; }
    QString get_id() const { return id; }
    qint64 get_timestamp_ms() const { return timestamp_ms; }
    qint32 get_score() const { return score; }

private:
    QVariantMap data;
    QString id;
    qint64 timestamp_ms;
    qint32 score;
};
