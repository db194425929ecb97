/*
 * Operates the launcher through xdotool and judges it by screenshots. start() brings up a window
 * manager, then the launcher, and remembers the id of its window, which the later steps aim at; so
 * it must succeed before them. Waiting is done by polling with eventually(): a title, a pixel in
 * the accent colour, or two equal pictures stand for a state that is reached. The launcher must
 * end before the window manager, whose help it needs to be closed.
 */
#include "tests/end_to_end/running_launcher.h"

#include "tests/support/waiting.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {

// Positions are in pixels from the window's top left corner, so they hold for one layout and size
// of the window.
constexpr QPoint STRESS_RADIO{561, 237};
constexpr QPoint SCORE_FRAME{657, 150};
constexpr QPoint CHOOSE_FROM_CORNER{-35, -15};

// The arguments are split at spaces, and a tool that fails or is missing gives an empty text.
QString xdotool(const QString &arguments)
{
    QProcess process;
    process.start("xdotool", QProcess::splitCommand(arguments));
    process.waitForFinished();
    return process.readAllStandardOutput().trimmed();
}

/// Returns the id of the active window once its title begins with \a title.
QString awaitActiveWindow(const QString &title)
{
    const bool active =
        eventually([&] { return xdotool("getactivewindow getwindowname").startsWith(title); });
    return active ? xdotool("getactivewindow") : QString();
}

void movePointer(const QString &window, QPoint to)
{
    xdotool(QStringLiteral("mousemove --window %1 %2 %3").arg(window).arg(to.x()).arg(to.y()));
}

QImage grab(const QString &window)
{
    // xdotool prints window ids in decimal, which is what toULong() expects.
    return QGuiApplication::primaryScreen()->grabWindow(window.toULong()).toImage();
}

void end(QProcess &process)
{
    process.terminate();
    process.waitForFinished();
}

} // namespace

RunningLauncher::RunningLauncher()
{
    // Lets the launcher's messages appear in the output of the test.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
}

RunningLauncher::~RunningLauncher()
{
    // A launcher that is closed ends its engine; one that is terminated can't.
    if (process.state() == QProcess::Running && !close())
        end(process);
    // Last, because it is the window manager that turns alt+F4 into a request to close.
    end(windowManager);
}

bool RunningLauncher::startWindowManager()
{
    const QString ready = home.filePath("ready");
    // Openbox runs the startup command when it is ready to manage windows, so the file is the sign
    // to go on.
    windowManager.start("openbox", {"--startup", "touch '" + ready + "'"});
    return eventually([&] { return QFile::exists(ready); });
}

bool RunningLauncher::start(const QString &program, const QString &workingDir)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    // Settings and results land in the temporary folder, apart from those of the user who runs the
    // tests.
    environment.insert("HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME"})
        environment.remove(name); // The folder dialog is to be Qt's own.

    windowManager.setProcessEnvironment(environment);
    if (!startWindowManager())
        return false;

    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDir);
    process.start(program, QStringList());
    window = awaitActiveWindow("VELMORA Glimmerstrand v1.0");
    return !window.isEmpty();
}

bool RunningLauncher::showsAccent(QPoint point) const
{
    const QColor color = grab(window).pixelColor(point);
    // Strong red with little green and blue: (220, 90, 40) passes, while white fails for its
    // green.
    return color.red() > 180 && color.green() < 120 && color.blue() < 80;
}

bool RunningLauncher::isStill() const
{
    const QImage before = grab(window);
    QTest::qWait(50);
    // Two pictures 50 ms apart are equal only when no animation has moved a pixel between them.
    return grab(window) == before;
}

bool RunningLauncher::press(const Control &control)
{
    // A control that comes to life under a resting pointer is not hovered, so it keeps moving.
    // A page that is still sliding into place may bring another control under the pointer.
    int moves = 0;
    const bool ready = eventually([&] {
        // The offset alternates between 1 and 0, so every attempt is a real movement of the
        // pointer.
        movePointer(window, control.at + QPoint(++moves % 2, 0));
        return showsAccent(control.probe) && isStill();
    });
    // Clicks even after a failed wait, so the result has to be checked. The pointer then leaves
    // for the corner of the screen, where it hovers over nothing on the next page.
    xdotool("click 1 mousemove 0 0");
    return ready;
}

bool RunningLauncher::chooseStressTest()
{
    // Clicks anew at each attempt, so a click that comes before the page is ready costs nothing.
    return eventually([&] {
        movePointer(window, STRESS_RADIO);
        xdotool("click 1");
        return showsAccent(STRESS_RADIO);
    });
}

bool RunningLauncher::chooseFolder(const QString &dialogTitle)
{
    const QString dialog = awaitActiveWindow(dialogTitle);
    if (dialog.isEmpty())
        return false;

    // Measured from the far corner, as the dialog's size is not fixed: in one of 600x400 the click
    // lands at (564, 384).
    movePointer(dialog, grab(dialog).rect().bottomRight() + CHOOSE_FROM_CORNER);
    xdotool("click 1");
    return true;
}

bool RunningLauncher::awaitScore()
{
    return eventually([this] { return showsAccent(SCORE_FRAME); });
}

bool RunningLauncher::close()
{
    // --sync waits until the window is active; otherwise the key could reach another one.
    xdotool("windowactivate --sync " + window + " key alt+F4");
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

qint64 RunningLauncher::awaitEngine()
{
    const QString engineWindow = awaitActiveWindow("Glimmerstrand (stand-in engine)");
    return engineWindow.isEmpty() ? 0 : xdotool("getwindowpid " + engineWindow).toLongLong();
}
