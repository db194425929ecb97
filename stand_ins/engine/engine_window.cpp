/*
 * Opens a window with an OpenGL 3.3 core context, presents frames in it and notes when the user
 * wants to leave. The constructor creates the context, shows the window and waits for its exposure
 * before it makes the context current. A wish to leave only sets a flag, which the caller has to
 * poll between frames.
 */
#include "stand_ins/engine/engine_window.h"

#include "stand_ins/engine/console.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QOpenGLFunctions>
#include <QScreen>

EngineWindow::EngineWindow(const Options &options)
{
    setTitle(QStringLiteral("Glimmerstrand (stand-in engine)"));
    createContext(options.vsync);
    showAsAsked(options);
    // Closing the window before it is ever exposed must end this wait too.
    while (!isExposed() && !is_dismissed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    requestActivate();
    if (!context.makeCurrent(this))
        fail(QStringLiteral("OpenGL cannot draw into the window"));
}

void EngineWindow::finishFrame()
{
    context.swapBuffers(this);
    // Blocks until the GPU is done, so that a time taken after this call covers the drawing and
    // not just its submission.
    context.functions()->glFinish();
    if (const GLenum error = context.functions()->glGetError())
        fail(QStringLiteral("OpenGL reports the error 0x%1").arg(error, 0, 16));
}

bool EngineWindow::event(QEvent *event)
{
    const bool escape = event->type() == QEvent::KeyPress
                        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    if (!escape && event->type() != QEvent::Close)
        return QWindow::event(event);

    is_dismissed = true;
    event->ignore(); // The surface must stay until the renderer has released what it holds.
    return true;
}

void EngineWindow::createContext(bool vsync)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setVersion(3, 3);
    format.setSwapInterval(vsync ? 1 : 0);
    setSurfaceType(OpenGLSurface);
    setFormat(format);

    context.setFormat(format);
    // create() can succeed with an older version than the one asked for, so the version obtained
    // is compared as well.
    if (!context.create() || context.format().version() < format.version())
        fail(QStringLiteral("OpenGL 3.3 is not available"));
}

void EngineWindow::showAsAsked(const Options &options)
{
    const QRect whole_screen = screen()->geometry();
    if (options.window_mode == WindowMode::FullScreen) {
        setGeometry(whole_screen); // Without a window manager nobody else would.
        showFullScreen();
        return;
    }
    const QSize size = windowedSize(options);
    // Centres the window: 1280x720 on a 1920x1080 screen leaves margins of 320 and 180. A window
    // larger than the screen starts at its top left corner instead of at a negative margin.
    const QSize margin = ((whole_screen.size() - size) / 2).expandedTo({0, 0});
    setGeometry({whole_screen.topLeft() + QPoint(margin.width(), margin.height()), size});
    setFlag(Qt::FramelessWindowHint, options.window_mode == WindowMode::Borderless);
    showNormal();
}

QSize EngineWindow::windowedSize(const Options &options) const
{
    if (options.window_size.isEmpty())
        return (options.render_size / devicePixelRatio()).boundedTo(screen()->availableSize());
    return options.window_size / devicePixelRatio();
}
