#pragma once

#include "stand_ins/engine/frame_times.h"
#include "stand_ins/engine/options.h"

#include <map>

struct Measurements
{
    FrameTimes overall;
    std::map<int, FrameTimes> scenes; ///< By index into SCENES; only those that were drawn.
};

/// Leads a run through its scenes. Its only clock is the frames that it is told of, and it leaves a
/// scene only after one of them, so every scene is timed however slow the machine is.
class Playback
{
public:
    explicit Playback(const Options &options);

    bool finished() const;
    Moment nextMoment() const;

    /// Records how long the frame of nextMoment() took.
    void advance(FrameTimes::Duration frame);

    const Measurements &measurements() const { return measured; }

private:
    const Options options;
    Measurements measured;
    long scenes_played = 0;
    double seconds_in_scene = 0;
    double last_frame_seconds = 0;
};
