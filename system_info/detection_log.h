#pragma once

#include "system_info/text.h"

#include <QStringList>

/// What the detections did and what they missed, kept for the end of the report.
///
/// It is bounded. The first entries stay for good, since most sources are read only once; of the
/// later ones only the newest are kept.
class DetectionLog
{
public:
    static constexpr int KEPT_FIRST = 1000;
    static constexpr int KEPT_LAST = 1000;

    /// Adds \a format with %1, %2 ... filled in. While the log is off, no text is built.
    template<typename... Values>
    void operator()(const char *format, const Values &...values)
    {
        if (!log_enabled)
            return;
        if constexpr (sizeof...(values) == 0)
            append(to_text(format));
        else
            append(to_text(format).arg(to_text(values)...));
    }

    bool is_enabled() const { return log_enabled; }
    void set_enabled(bool enabled) { log_enabled = enabled; }

    /// Oldest first. An entry may hold several lines.
    QStringList entries() const;

private:
    void append(const QString &entry);

    bool log_enabled = true;
    QStringList log_buffer;
    qint64 dropped_count = 0;
};
