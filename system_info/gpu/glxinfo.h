#pragma once

#include <QString>
#include <QVector>

class DetectionLog;

struct Glxinfo
{
    QString opengl_version; ///< Of the core profile, as major.minor.
    QString vendor;
    QString renderer;
    QString driver_version;
    int video_memory_mb = 0;
};

/// Runs glxinfo for each adapter. A record's index is the value that DRI_PRIME had.
QVector<Glxinfo> parse_glx_info(int adapters_count, DetectionLog &log);
