/*
 * Runs a program's tests inside a Qt application whose home and runtime folders are temporary, so
 * that tests keep off the user's own.
 */
#include <QTemporaryDir>

#include <gmock/gmock.h>

#ifdef QT_GUI_LIB
#include <QGuiApplication>
using Application = QGuiApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // Listing must work without a display.

    const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    // Unset, these fall back to folders below HOME, which is temporary by now.
    for (const char *name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qunsetenv(name);

    const Application application(argc, argv);
    return RUN_ALL_TESTS();
}
