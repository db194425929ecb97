#pragma once

#include "stand_ins/engine/frame_times.h"
#include "stand_ins/engine/log_file.h"
#include "stand_ins/engine/options.h"

#include <QDateTime>

/// The CSV file of "-log_frames".
class FrameLog
{
public:
    FrameLog(const Options &options, const QDateTime &started);

    void add(int scene, FrameTimes::Duration frame);

    /// Writes the frames of the last, unfinished step too.
    void finish();

private:
    void writeRow();

    LogFile file;
    const QByteArray run_columns;
    const double step_seconds;
    FrameTimes row;
    int row_scene = 0;
    double logged_seconds = 0;
};
