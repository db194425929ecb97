/*
 * Keeps the log within its limit by discarding from its middle, and marks the gap with the number
 * of entries lost.
 */
#include "system_info/detection_log.h"

QStringList DetectionLog::entries() const
{
    QStringList entries = log_buffer;
    if (dropped_count > 0)
        entries.insert(KEPT_FIRST, QStringLiteral("[%1 entries dropped]").arg(dropped_count));
    return entries;
}

void DetectionLog::append(const QString &entry)
{
    if (log_buffer.size() == KEPT_FIRST + KEPT_LAST) {
        // With 2000 entries held, index 1000 is the oldest one that may go.
        log_buffer.removeAt(KEPT_FIRST);
        ++dropped_count;
    }
    log_buffer.append(entry);
}
