#pragma once

#include "stand_ins/engine/options.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

/// Draws the scenes with the current context. Light is gathered off screen at the render size,
/// whatever the window's is, and then developed into the window.
class Renderer : private QOpenGLExtraFunctions
{
public:
    explicit Renderer(const Options &options);

    /// The driver's name for the GPU.
    QByteArray deviceName();

    void draw(Moment moment, QSize window_size);

private:
    struct ScenePrograms
    {
        QOpenGLShaderProgram strands;
        QOpenGLShaderProgram motes;
    };

    void createLightBuffer(QSize size);
    void gatherLight(Moment moment, float eye_offset);
    void develop(Moment moment, const QRect &viewport);

    const int strand_count;
    const int eye_count;
    std::optional<QOpenGLFramebufferObject> light;
    std::array<ScenePrograms, SCENE_COUNT> scene_programs;
    QOpenGLShaderProgram develop_program;
    QOpenGLVertexArrayObject no_attributes; ///< The shaders make every vertex from its number.
};
