/*
 * Checks the record that the launcher makes of a run. One test describes a machine in fake files,
 * varies its temperature while the engine is held, and compares the saved record with a JSON file;
 * the other looks at the result on a machine without a GPU. The fake files are written before
 * start(), so that the new launcher finds them.
 */
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/score_reader.h"

#include <QJsonDocument>

namespace {

class ResultRecord : public LauncherFixture
{
protected:
    void setTemperature(int degrees)
    {
        // The kernel gives this temperature in thousandths of a degree, so 40 is written as 40000.
        machine.write("/sys/class/drm/card0/device/hwmon/hwmon0/temp1_input",
                      QString::number(degrees * 1000));
    }

    /// The current result as others read it, each value with its type.
    QVariantMap savedRecord()
    {
        const QDir folder(userFile("results"));
        launcher->saveResultToFiles(QUrl::fromLocalFile(folder.path()));
        return readScoreFile(
                   readFile(folder.filePath(folder.entryList(QDir::Files).value(0))))["result"]
            .toMap();
    }
};

} // namespace

TEST_F(ResultRecord, HasEveryKeyWithItsType)
{
    machine.setCpu(2, 3100);
    machine.addGpu();
    machine.addUsbDevice(0x2833, 0x0031);
    machine.write("/proc/meminfo", "MemTotal: 16777216 kB\n");
    machine.write("/etc/os-release", "NAME=\"Debian\"\nVERSION=\"12\"\n");
    machine.write("/sys/class/dmi/id/chassis_type", "3\n");
    machine.write("/sys/class/dmi/id/board_name", "Z97\n");
    machine.write("/sys/class/drm/card0/device/pp_dpm_mclk", "0: 300Mhz *\n1: 2000Mhz\n");
    machine.write("/sys/class/drm/card0/device/pp_dpm_sclk", "0: 600Mhz *\n1: 1366Mhz\n");
    start();

    engine.script(engineAnswer(), ScriptedEngine::LINGER, ScriptedEngine::AWAIT_RELEASE);
    parameters->setStressWidth(800);
    launcher->runPerformanceBenchmark();
    // The engine is held until release(), so each temperature stays in place until the sampling
    // timer has fired. The peak of 71 comes third, so a maximum taken from the first or last
    // sample would not match.
    for (const int degrees : {40, 55, 71, 60}) {
        setTemperature(degrees);
        ASSERT_TRUE(QSignalSpy(samplingTimer(), &QTimer::timeout).wait(60'000));
    }
    engine.release();
    ASSERT_EQ(awaitNews(), "result");

    // What differs from one run or machine to the next is replaced by a fixed value.
    QVariantMap record = savedRecord();
    for (const char *key : {"id", "timestamp", "duration"})
        record[key] = record[key].toString().section(' ', 0, 0);
    // The keys differ between runs, so just the values are kept, in the order of their keys.
    for (const char *key : {"cpus_states", "gpus_states"})
        record[key] = record[key].toMap().values();
    const QByteArray json = QJsonDocument::fromVariant(record)
                                .toJson(QJsonDocument::Compact)
                                .replace(QSysInfo::kernelVersion().toUtf8(), "KERNEL");

    const QByteArray expected =
        readFile(GLIMMERSTRAND_SOURCE_DIR "/tests/launcher/results/record.json");
    // Both sides are parsed and printed again, so spacing and key order in the file do not matter.
    EXPECT_EQ(QJsonDocument::fromJson(json).toJson().toStdString(),
              QJsonDocument::fromJson(expected).toJson().toStdString());
}

TEST_F(ResultRecord, HasNoGpuExtremesWithoutAGpu)
{
    start();
    runForResult();
    EXPECT_EQ(result["gpus"], QVariantList());
    // filter() looks for the text anywhere in a key. "gpus_states" does not match, as it has an
    // "s" before the underscore.
    EXPECT_EQ(result.keys().filter("gpu_"), QStringList());
}
