/*
 * Runs a complete SystemInfo against whole machines: a desktop with two GPUs, a bare one, and ones
 * whose files hold garbage. Fixture helpers build the desktop and overwrite its files, and the
 * finished reports are compared with stored texts. The shared rule is that a source which is
 * missing or unreadable leaves the initial value in place instead of a wrong one. The last test
 * exercises the log alone, which has to stay bounded however much is written to it.
 */
#include "tests/support/files.h"
#include "tests/system_info/machine_test.h"

#include <QDirIterator>

namespace {

class WholeMachine : public MachineTest
{
protected:
    // Card 1 is an Intel GPU on bus 0, card 2 an AMD-style one on bus 10 that keeps the defaults
    // for its other fields. Call it before creating the SystemInfo, which reads the machine from
    // then on.
    void buildDesktopWithTwoGpus()
    {
        const std::pair<const char *, const char *> contents[] = {
            {"/etc/os-release", "NAME=\"Debian GNU/Linux\"\nVERSION=\"12 (bookworm)\"\n"},
            {"/proc/meminfo", "MemTotal:       16303412 kB\n"},
            {"/sys/class/dmi/id/chassis_type", "3\n"},
            {"/sys/class/dmi/id/chassis_vendor", "Default string\n"},
            {"/sys/class/dmi/id/sys_vendor", "ASUS\n"},
            {"/sys/class/dmi/id/product_name", "All Series\n"},
            {"/sys/class/dmi/id/board_vendor", "ASUSTeK COMPUTER INC.\n"},
            {"/sys/class/dmi/id/board_name", "Z97-A\n"},
            {"/sys/class/hwmon/hwmon0/name", "acpitz\n"},
            {"/sys/class/hwmon/hwmon1/name", "coretemp\n"},
            {"/sys/class/hwmon/hwmon1/temp1_input", "45500\n"},
            {"/sys/class/hwmon/hwmon1/temp2_input", "41000\n"},
            {"/sys/class/drm/card1/gt_cur_freq_mhz", "350\n"},
            {"/sys/class/drm/card1/gt_max_freq_mhz", "1200\n"},
            {"/sys/class/drm/card2/device/hwmon/hwmon2/temp1_input", "52000\n"},
            {"/sys/class/drm/card2/device/mem_info_vram_total", "4294967296\n"},
            {"/sys/class/drm/card2/device/pp_dpm_mclk", "0: 300Mhz *\n1: 1750Mhz \n"},
            {"/sys/class/drm/card2/device/pp_dpm_sclk", "0: 600Mhz *\n1: 1366Mhz \n"},
        };
        for (const auto &[path, content] : contents)
            machine.write(path, content);
        machine.setCpu(2, 3400);
        machine.addGpu({1, 0, 0x8086, 0x0412, 0x1043, 0x8534, 6, "i915", "Intel", "HD 4600", 1536});
        machine.addGpu({2, 10});
        machine.addConnector(2, "DP-1", true);
        machine.addUsbDevice(0x2833, 0x0031);
        machine.setToolOutput("vulkaninfo", "Vulkan Instance Version: 1.3.239\n");
        // The version goes to the error stream, so reading standard output alone would miss it.
        machine.setToolScript("X", "echo X.Org X Server 1.21.1.7 >&2");
    }

    // Changes only files that exist already, so the machine has to be built first.
    void replaceEveryFile(const QByteArray &content)
    {
        for (QDirIterator paths(machine.root(), QDir::Files, QDirIterator::Subdirectories);
             paths.hasNext();)
            writeFile(paths.next(), content);
    }
};

// Unknown amounts and modes are -1 rather than 0, which keeps "not found" apart from a real zero.
void expectInitialValues(SystemInfo &system)
{
    EXPECT_EQ(system.get_platform().chassis, Platform::UnknownChassis);
    EXPECT_EQ(system.get_os().distribution_name, "");
    EXPECT_EQ(system.get_os().x_version, "");
    EXPECT_TRUE(system.get_cpus().isEmpty());
    EXPECT_TRUE(system.get_gpus().isEmpty());
    EXPECT_TRUE(system.get_usb_devices().isEmpty());
    EXPECT_EQ(system.get_memory_total_amount(), -1);
    EXPECT_EQ(system.get_available_vram_amount(), -1);
    EXPECT_EQ(system.get_crossfire_mode(), -1);
}

/// Compared as std::string, for which a failure is shown as a diff.
std::string expectedReport(const QString &name, const Monitor &screen = {})
{
    // Kernel version and screen size depend on the computer running the test, so the stored report
    // has marks that are filled in here.
    return QString(readFile(GLIMMERSTRAND_SOURCE_DIR "/tests/system_info/reports/" + name))
        .remove('|') // It marks the ends of lines that end in blanks.
        .replace("@KERNEL@", QSysInfo::kernelVersion())
        .replace("@WIDTH@", QString::number(screen.system_width))
        .replace("@HEIGHT@", QString::number(screen.system_height))
        .toStdString();
}

} // namespace

TEST_F(WholeMachine, ReportsADesktopWithTwoGpus)
{
    buildDesktopWithTwoGpus();
    SystemInfo system(machine.root());
    EXPECT_EQ(system.get_available_vram_amount(), 4096);
    system.collect_states();
    // Raises the second card's temperature from 52 to 74.5 degrees between two ticks, so the
    // report covers a history that changes.
    machine.write("/sys/class/drm/card2/device/hwmon/hwmon2/temp1_input", "74500\n");
    system.collect_states();
    system.get_gpus();

    const auto monitors = system.get_monitors();
    ASSERT_EQ(monitors.size(), 1) << "needs an X display with one screen";
    EXPECT_GT(monitors[0].system_width, monitors[0].system_height);

    QString report;
    QTextStream stream(&report);
    // The caller's stream is left in hexadecimal on purpose; the report must match the stored text
    // regardless.
    stream << Qt::hex;
    system.write_report(stream);
    EXPECT_EQ(report.toStdString(), expectedReport("two_gpus.txt", monitors[0]));
}

TEST_F(WholeMachine, ReportsWhatIsMissingOnABareMachine)
{
    machine.removeTools();
    const QByteArray display = qgetenv("DISPLAY");
    // Keeps the real desktop's screen out of the report. The variable is put back at the end for
    // later tests, and as the checks in between are not fatal, a failure still gets there.
    qunsetenv("DISPLAY");
    SystemInfo system(machine.root());
    EXPECT_EQ(reportOf(system).toStdString(), expectedReport("bare.txt"));
    expectInitialValues(system);
    qputenv("DISPLAY", display);
}

TEST_F(WholeMachine, KeepsInitialValuesForEmptyAndGarbledSources)
{
    buildDesktopWithTwoGpus();
    // The length is given because the text contains a null byte, which would otherwise end it. The
    // %1 looks like a placeholder of the log and must pass through as plain text.
    for (const QByteArray &content : {QByteArray(), QByteArray("nan\n:\n\xff\0=%1 *", 13)}) {
        replaceEveryFile(content);
        for (const char *tool : {"lspci", "glxinfo", "lsusb", "xrandr", "vulkaninfo", "X"})
            machine.setToolScript(tool,
                                  ("exec /bin/cat " + machine.root() + "/proc/meminfo").toUtf8());
        SystemInfo system(machine.root());
        system.collect_states();
        expectInitialValues(system);
    }
}

TEST_F(WholeMachine, GarbledReadingsOfACardCountAsNone)
{
    buildDesktopWithTwoGpus();
    const QString device = "/sys/class/drm/card2/device/";
    // "nan" can be parsed as a floating-point number, so it has to be turned down separately; the
    // log still shows it as read.
    machine.write(device + "hwmon/hwmon2/temp1_input", "nan\n");
    // The largest signed 64-bit number; even in MB it is far beyond an int, so the amount from
    // glxinfo is used.
    machine.write(device + "mem_info_vram_total", "9223372036854775807\n");
    // The first clock does not fit an int, and the second line has the mark but no level.
    machine.write(device + "pp_dpm_mclk", "0: 99999999999Mhz *\n*\n");
    machine.write(device + "pp_dpm_sclk", "");

    SystemInfo system(machine.root());
    const Gpu gpu = system.get_gpus().value(10);
    EXPECT_THAT(reportOf(system), HasLines("  temperature: nan"));
    EXPECT_EQ(gpu.temperature, 0);
    EXPECT_EQ(gpu.vram_mb, 8192) << "from glxinfo";
    EXPECT_EQ(gpu.current_memory_clock_mhz, 0);
    EXPECT_EQ(gpu.base_gpu_clock_mhz, 0);
}

TEST_F(WholeMachine, SaysWhichFilesCannotBeRead)
{
    // Creates a folder at the path of the file, which then exists but cannot be opened for
    // reading.
    machine.write("/proc/cpuinfo/a folder", "");
    machine.write("/proc/meminfo/a folder", "");
    SystemInfo system(machine.root());
    const QString report = reportOf(system);
    EXPECT_THAT(report, HasLines("  /proc/cpuinfo can not be opened"));
    EXPECT_THAT(report, HasLines("  /proc/meminfo not found or cannot be opened"));
}

TEST(DetectionLog, KeepsTheFirstAndTheNewestEntries)
{
    DetectionLog log;
    for (int i = 0; i < 5000; ++i)
        log("%1 %2", "%2", i);

    const QStringList entries = log.entries();
    // 1000 oldest entries, one line for the gap and 1000 newest; of 5000 that drops numbers 1000
    // to 3999.
    ASSERT_EQ(entries.size(), 2001);
    EXPECT_EQ(entries.first(), "%2 0");
    EXPECT_EQ(entries.mid(999, 3), QStringList({"%2 999", "[3000 entries dropped]", "%2 4000"}));
    EXPECT_EQ(entries.last(), "%2 4999");
}
