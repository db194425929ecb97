/*
 * Sums frame times into the rows of a CSV file, one for each time step, or one for each frame when
 * the step is 0. add() collects frames until a step is full, and finish() must be called at the
 * end to write the rest.
 */
#include "stand_ins/engine/frame_log.h"

#include <cmath>

FrameLog::FrameLog(const Options &options, const QDateTime &started)
    : file("-log_frames", options.frame_log_path)
    , run_columns(started.toString(Qt::ISODateWithMs).toLatin1() + ','
                  + QByteArray::number(options.iteration))
    , step_seconds(options.log_step_seconds)
{
    if (file.isEmpty())
        file.write("started,iteration,scene,time_s,frames,frame_ms,fps\n");
    file.flush();
}

void FrameLog::add(int scene, FrameTimes::Duration frame)
{
    if (!file.isOpen())
        return;
    row.add(frame);
    // A row that spans a change of scene carries the scene of its last frame.
    row_scene = scene;
    // Rows keep to the multiples of the step, however far the last one overran.
    if (step_seconds == 0
        || std::fmod(logged_seconds, step_seconds) + row.seconds() >= step_seconds)
        writeRow();
}

void FrameLog::finish()
{
    if (row.frames() > 0)
        writeRow();
    file.flush();
}

void FrameLog::writeRow()
{
    logged_seconds += row.seconds();
    const QByteArrayList columns{run_columns,
                                 QByteArray::number(row_scene + 1),
                                 QByteArray::number(logged_seconds, 'f', 6),
                                 QByteArray::number(qlonglong(row.frames())),
                                 QByteArray::number(1000 * row.seconds() / row.frames(), 'f', 3),
                                 QByteArray::number(row.averageFps(), 'f', 2)};
    file.write(columns.join(',') + '\n');
    row = {};
}
