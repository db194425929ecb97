#pragma once

#include "stand_ins/engine/scenes.h"

#include <QByteArrayList>
#include <QSize>

#include <optional>

enum class WindowMode { Windowed, FullScreen, Borderless };

/// What a run is asked to do, with presets and defaults already applied.
struct Options
{
    bool interactive = false;
    bool batch = false;
    int iteration = 1;

    int preset = 0;
    int shaders_quality = 0;
    bool stereo = false;
    QSize render_size; ///< Of one eye when stereo.
    QSize window_size; ///< Empty leaves it to the engine.
    WindowMode window_mode = WindowMode::Windowed;
    bool vsync = false;

    std::optional<int> only_scene;        ///< An index into SCENES.
    std::optional<double> still_progress; ///< Holds the scene at one moment.
    double scene_seconds = SCENE_SECONDS;
    double stress_seconds = 0;

    // Paths stay bytes, so that no locale can change them.
    QByteArray frame_log_path;
    QByteArray info_log_path;
    double log_step_seconds = 0;
};

/// Passes over unknown words, and fails on a value that it cannot honour.
Options readOptions(const QByteArrayList &arguments);
