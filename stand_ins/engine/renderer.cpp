/*
 * Draws a moment of a scene in two passes for each eye: gatherLight() adds up strands and motes in
 * an off-screen buffer, and develop() draws that buffer into the eye's part of the window. The
 * eyes share one buffer, so each must be developed before the next is gathered. The OpenGL context
 * must be current before a Renderer is constructed, since the constructor already compiles shaders
 * and creates the buffer.
 */
#include "stand_ins/engine/renderer.h"

#include "stand_ins/engine/console.h"

#include <QFile>

namespace {

// These numbers and the shaders are the work that is measured: changing them changes the scores.
constexpr std::array<int, 6> STRANDS_BY_QUALITY{96, 160, 256, 448, 512, 576};
constexpr int SEGMENTS_PER_STRAND = 128;
constexpr int MOTES_PER_STRAND = 5;

constexpr float EYE_DISTANCE = 0.12F;
constexpr double FADE_SHARE = 0.1; ///< Of a scene, at either end.

QByteArray shaderSource(const QStringList &names)
{
    // GLSL wants the version directive ahead of all other code, so it is added once here, before
    // the files are joined.
    QByteArray source = "#version 330 core\n";
    for (const QString &name : names) {
        QFile file(":/shaders/" + name);
        file.open(QIODevice::ReadOnly);
        source += file.readAll();
    }
    return source;
}

void build(QOpenGLShaderProgram &program, const QStringList &vertex, const QString &fragment)
{
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, shaderSource(vertex))
        || !program.addShaderFromSourceCode(QOpenGLShader::Fragment, shaderSource({fragment}))
        || !program.link())
        fail("OpenGL rejects a shader: " + program.log().simplified());
}

/// Where an eye's picture goes: the eyes stand side by side, centred and as large as fits.
QRect viewportOf(int eye, int eye_count, QSize picture, QSize window)
{
    // Two eyes of 1332x1586 in a 1920x1080 window get 960x1080 each and shrink to 907x1080. The
    // 106 columns left over are split, so the eyes start at 53 and 960.
    const QSize size =
        picture.scaled(window.width() / eye_count, window.height(), Qt::KeepAspectRatio);
    const int left = (window.width() - eye_count * size.width()) / 2;
    return {QPoint(left + eye * size.width(), (window.height() - size.height()) / 2), size};
}

} // namespace

Renderer::Renderer(const Options &options)
    : strand_count(STRANDS_BY_QUALITY[options.shaders_quality]), eye_count(options.stereo ? 2 : 1)
{
    initializeOpenGLFunctions();
    createLightBuffer(options.render_size);
    for (int scene = 0; scene < SCENE_COUNT; ++scene) {
        auto &[strands, motes] = scene_programs[scene];
        // The files are joined in this order, so a later one can use what an earlier one declares,
        // but not the reverse.
        build(strands, {"common.glsl", SCENES[scene].shader, "strand.vert"}, "strand.frag");
        build(motes, {"common.glsl", SCENES[scene].shader, "mote.vert"}, "mote.frag");
    }
    build(develop_program, {"develop.vert"}, "develop.frag");
    // The core profile refuses to draw without a bound vertex array object, even when the shaders
    // read no attributes.
    no_attributes.create();
    no_attributes.bind();
    // Plain addition makes the sum independent of the order in which strips are drawn. Blending
    // itself is on only in gatherLight().
    glBlendFunc(GL_ONE, GL_ONE);
}

QByteArray Renderer::deviceName()
{
    return reinterpret_cast<const char *>(glGetString(GL_RENDERER));
}

void Renderer::draw(Moment moment, QSize window_size)
{
    glClear(GL_COLOR_BUFFER_BIT);
    for (int eye = 0; eye < eye_count; ++eye) {
        // Two eyes are shifted by -0.06 and 0.06, a single one by 0.
        gatherLight(moment, (eye - (eye_count - 1) / 2.0F) * EYE_DISTANCE);
        develop(moment, viewportOf(eye, eye_count, light->size(), window_size));
    }
}

void Renderer::createLightBuffer(QSize size)
{
    // Floating-point channels let the summed light go above 1 without being clipped.
    light.emplace(size, QOpenGLFramebufferObject::NoAttachment, GL_TEXTURE_2D, GL_RGBA16F);
    if (!light->isValid())
        fail(QStringLiteral("OpenGL cannot draw at %1x%2").arg(size.width()).arg(size.height()));
    glBindTexture(GL_TEXTURE_2D, light->texture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Renderer::gatherLight(Moment moment, float eye_offset)
{
    const auto drawStrips = [&](QOpenGLShaderProgram &program, int segments, int count) {
        program.bind();
        // Uses the constant, not the scene length from the options, so a shortened scene still
        // runs through its whole motion, only faster.
        program.setUniformValue("time", float(moment.progress * SCENE_SECONDS));
        program.setUniformValue("resolution", light->size());
        program.setUniformValue("eye_offset", eye_offset);
        program.setUniformValue("strand_count", strand_count);
        program.setUniformValue("segments", segments);
        // A strip has two vertices at each end of a segment: 128 segments take 258, and a mote's
        // single one takes 4.
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 2 * (segments + 1), count);
    };

    light->bind();
    glViewport(0, 0, light->width(), light->height());
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    drawStrips(scene_programs[moment.scene].strands, SEGMENTS_PER_STRAND, strand_count);
    drawStrips(scene_programs[moment.scene].motes, 1, strand_count * MOTES_PER_STRAND);
    glDisable(GL_BLEND);
    // Makes the window the target again, which develop() relies on.
    light->release();
}

void Renderer::develop(Moment moment, const QRect &viewport)
{
    // Fades in and out over the first and last tenth of a scene: progress 0.05 gives 0.5, and 0.1
    // to 0.9 gives 1.
    const double from_nearer_end = std::min(moment.progress, 1 - moment.progress);
    glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    glBindTexture(GL_TEXTURE_2D, light->texture());
    develop_program.bind();
    develop_program.setUniformValue("fade", float(std::min(from_nearer_end / FADE_SHARE, 1.0)));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
