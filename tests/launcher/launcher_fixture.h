/*
 * Turns the signals of a launcher into short words in told, so that a test can compare the outcome
 * of a run with one string such as "crashed 9, Benchmark failed". start() has to run before the
 * other helpers that use the launcher. Calling it again replaces the launcher but keeps the
 * machine, the engine and what was told.
 */
#pragma once

#include "launcher/launcher.h"
#include "tests/support/files.h"
#include "tests/support/hardware/fake_machine.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/stand_in_service.h"
#include "tests/support/waiting.h"

#include <QSignalSpy>

/// A real Launcher beside a scripted engine, and a list of what it tells the window about runs.
class LauncherFixture : public testing::Test
{
protected:
    void start(const QUrl &service = OFFLINE_SERVICE)
    {
        launcher.reset();
        launcher = std::make_unique<Launcher>(service, machine.root());
        parameters = launcher->benchmarkParameters();

        const auto on = [this](auto signal, auto handler) {
            QObject::connect(launcher.get(), signal, handler);
        };
        const auto onResult = [&](auto signal, const QString &name) {
            // The name is copied because the handler outlives start(). A map without
            // "stress_passed" reads as false and is told as failed, whatever the run type.
            on(signal, [this, name](const QVariantMap &map) {
                result = map;
                told << name + (map["stress_passed"].toBool() ? "" : " failed");
            });
        };
        onResult(&Launcher::showResult, "result");
        onResult(&Launcher::showVrReadyResult, "vr");
        onResult(&Launcher::showStressResult, "stress");
        on(&Launcher::benchmarkProcessFinished, [this] { told << "finished"; });
        on(&Launcher::benchmarkProcessCrashed,
           [this](int code) { told << "crashed " + QString::number(code); });
        on(&Launcher::showError, [this](const QString &title, const QString &message) {
            told << title;
            errorMessage = message;
        });
    }

    /// What the launcher has told since the last call, once it has told anything.
    QString awaitNews()
    {
        // Waits for the first word only; later ones are included if they have come by then. A
        // timeout is recorded as a failure and gives an empty string.
        EXPECT_TRUE(eventually([this] { return !told.isEmpty(); }));
        return std::exchange(told, {}).join(", ");
    }

    void runForResult(const BenchmarkResponse &response = sampleResponse())
    {
        engine.script(engineAnswer(engineRecord(response)), ScriptedEngine::LINGER);
        launcher->runPerformanceBenchmark();
        EXPECT_EQ(awaitNews(), "result");
    }

    QTimer *samplingTimer() const { return launcher->findChild<QTimer *>(); }

    static QString userFile(const QString &name)
    {
        return QDir::homePath() + "/.Glimmerstrand/" + name;
    }
    static std::string logText() { return readFile(userFile("launcher_log.html")).toStdString(); }

    FakeMachine machine;
    ScriptedEngine engine;
    QStringList told;
    QVariantMap result;
    QString errorMessage;
    // Declared after the members that its handlers write to, so it is destroyed before them.
    std::unique_ptr<Launcher> launcher;
    BenchmarkParameters *parameters = nullptr;
};
