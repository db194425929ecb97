#pragma once

#include "stand_ins/engine/options.h"

#include <QOpenGLContext>
#include <QWindow>

/// The window and its OpenGL context. Its sizes are real pixels.
class EngineWindow : public QWindow
{
public:
    /// Returns once the window is on the screen and its context is current.
    explicit EngineWindow(const Options &options);

    QSize pixelSize() const { return size() * devicePixelRatio(); }

    /// Whether the user has pressed Escape or closed the window.
    bool dismissed() const { return is_dismissed; }

    /// Shows what was drawn, and waits until the GPU has done it.
    void finishFrame();

protected:
    bool event(QEvent *event) override;

private:
    void createContext(bool vsync);
    void showAsAsked(const Options &options);
    QSize windowedSize(const Options &options) const;

    QOpenGLContext context;
    bool is_dismissed = false;
};
