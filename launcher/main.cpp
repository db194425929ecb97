#include "launcher/gui/scene_graph.h"
#include "launcher/launcher.h"
#include "launcher/settings/clipboard_wrapper.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName("VELMORA");
    QCoreApplication::setOrganizationDomain("example.com");
    QCoreApplication::setApplicationName(
        QStringLiteral("VELMORA Glimmerstrand v%1").arg(Identity().benchmark_version));
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
    configureSceneGraph();

    QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/gui/images/glimmerstrand.png"));

    ClipboardWrapper clipboard(QGuiApplication::clipboard());
    QQmlApplicationEngine engine;
    Launcher launcher;

    QQmlContext *context = engine.rootContext();
    context->setContextProperty("launcher", &launcher);
    context->setContextProperty("clipboard", &clipboard);
    context->setContextProperty("appDir", QCoreApplication::applicationDirPath());

    engine.load(QUrl("qrc:/gui/main.qml"));
    if (engine.rootObjects().isEmpty())
        return EXIT_FAILURE; // Qt has said why. Without a window nothing would end the event loop.

    QGuiApplication::exec();

    // The window's bindings read the launcher, so the window goes first.
    qDeleteAll(engine.rootObjects());
    return EXIT_SUCCESS;
}
