// The least that a Qt Quick Controls program with a window of the launcher's size can cost.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick.Controls 2.0\n"
                    "ApplicationWindow { width: 1024; height: 640; visible: true }");
    return QGuiApplication::exec();
}
