// Started with FIRST_START set, restarts itself through Launcher::restart; started without, writes
// the arguments that it got to "arguments" in HOME, one to a line. So it starts twice at most.

#include "launcher/launcher.h"
#include "tests/support/stand_in_service.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (!qEnvironmentVariableIsSet("FIRST_START")) {
        QSaveFile file(QDir::home().filePath("arguments"));
        file.open(QIODevice::WriteOnly);
        file.write(QCoreApplication::arguments().join('\n').toUtf8() + '\n');
        return file.commit() ? 0 : 1;
    }

    qunsetenv("FIRST_START");
    // A machine without /sys and /proc is quickly detected.
    Launcher launcher(OFFLINE_SERVICE, QDir::homePath());
    QMetaObject::invokeMethod(&launcher, &Launcher::restart, Qt::QueuedConnection);
    return QGuiApplication::exec();
}
