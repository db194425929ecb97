#pragma once

#include <QByteArray>

/// Suits Qt Quick's renderer to a window that mostly stands still beside a running benchmark. Qt
/// takes these choices only from the environment, when the first window is made.
inline void configureSceneGraph()
{
    // For a dozen small images, an atlas would hold a texture larger than the window.
    qputenv("QSG_ATLAS_SIZE_LIMIT", "1");
    // A few short slides are not worth a render thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The smaller text shader, which also leaves no colour fringes in screenshots.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}
