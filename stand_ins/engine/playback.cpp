#include "stand_ins/engine/playback.h"

Playback::Playback(const Options &options) : options(options) {}

bool Playback::finished() const
{
    const int scenes_in_round = options.only_scene ? 1 : SCENE_COUNT;
    return !options.interactive && scenes_played >= scenes_in_round
           && measured.overall.seconds() >= options.stress_seconds;
}

Moment Playback::nextMoment() const
{
    // Shows the middle of the time that the frame is likely to last. A scene that gets a single
    // frame is then seen at its height, not at its dark start.
    const double start = seconds_in_scene;
    const double end = std::min(start + last_frame_seconds, options.scene_seconds);
    const double progress = end > 0 ? (start + end) / 2 / options.scene_seconds : 0;
    return {options.only_scene.value_or(scenes_played % SCENE_COUNT),
            options.still_progress.value_or(progress)};
}

void Playback::advance(FrameTimes::Duration frame)
{
    measured.overall.add(frame);
    measured.scenes[nextMoment().scene].add(frame);

    last_frame_seconds = std::chrono::duration<double>(frame).count();
    seconds_in_scene += last_frame_seconds;
    if (seconds_in_scene >= options.scene_seconds) {
        ++scenes_played;
        seconds_in_scene = 0;
    }
}
