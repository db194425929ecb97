#pragma once

#include <array>

struct Scene
{
    const char *name;
    const char *shader; ///< The file that shapes its strands.
};

inline constexpr std::array<Scene, 3> SCENES{{
    {"Ember Tide", "scenes/ember_tide.glsl"},
    {"Woven Knot", "scenes/woven_knot.glsl"},
    {"Night Willow", "scenes/night_willow.glsl"},
}};

inline constexpr int SCENE_COUNT = SCENES.size();
inline constexpr double SCENE_SECONDS = 10.0 / SCENE_COUNT;

/// How "-frame" counts: 60 frames to a second of the scenes at their full length.
inline constexpr int FRAMES_PER_SCENE = 200;

/// What one frame shows.
struct Moment
{
    int scene = 0;       ///< An index into SCENES.
    double progress = 0; ///< From 0 at the scene's start to 1 at its end.
};
