#pragma once

#include "stand_ins/engine/playback.h"

#include <QDateTime>

/// All there is to say about a finished run.
struct Report
{
    Options options;
    QDateTime started;
    QByteArray renderer;
    QSize window_size; ///< As granted, which need not be as asked.
    Measurements measured;
};

/// For the launcher: the marker line, the length line and the binary record in base64.
QByteArray encodeAnswer(const Report &report);

/// For people.
QByteArray summarize(const Report &report);
