#pragma once

#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>

/// The real launcher under a window manager, driven from outside: through the pointer, the keyboard
/// and the pixels of its window. Each function that waits returns whether the wait ended well.
class RunningLauncher
{
public:
    /// A control takes the accent colour at \c probe while the pointer is \c at it.
    struct Control
    {
        QPoint at;
        QPoint probe;
    };
    static constexpr Control RUN{{920, 565}, {855, 565}};
    static constexpr Control SAVE{{900, 542}, {862, 534}};
    static constexpr Control BACK{{300, 509}, {235, 494}};
    static constexpr Control OK{{636, 440}, {565, 440}};

    RunningLauncher();
    ~RunningLauncher();

    /// Starts \a program with a HOME of its own, and waits for the window.
    [[nodiscard]] bool start(const QString &program, const QString &workingDir);

    /// Waits until the control can be used, and clicks it.
    [[nodiscard]] bool press(const Control &control);
    [[nodiscard]] bool chooseStressTest();
    /// Accepts the folder that the dialog opens at.
    [[nodiscard]] bool chooseFolder(const QString &dialogTitle);
    [[nodiscard]] bool awaitScore();
    /// Closes the window as a user would, and expects exit code 0.
    [[nodiscard]] bool close();

    /// Waits for the stand-in engine's window and returns its process id, or else 0.
    static qint64 awaitEngine();
    QString userFile(const QString &name) const { return home.filePath(".Glimmerstrand/" + name); }

    QProcess process;

private:
    bool startWindowManager();
    bool showsAccent(QPoint point) const;
    bool isStill() const;

    const QTemporaryDir home;
    QProcess windowManager;
    QString window;
};
