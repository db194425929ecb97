/*
 * Builds a pretend computer in a temporary folder: files under root() and shell scripts under
 * toolsFolder(), which goes to the front of PATH. Adding hardware writes its files and also
 * extends the text that the matching tool prints, so that the sources agree with each other. PATH
 * belongs to the whole process and is put back by the destructor.
 */
#include "tests/support/hardware/fake_machine.h"

#include "tests/support/files.h"

namespace {

QString cardPath(int card)
{
    return QString("/sys/class/drm/card%1").arg(card);
}

/// As long as a real block, for the sake of the benchmark.
QString cpuinfoBlock(int processor, int processors, int mhz)
{
    // Rounds up, so 5 processors make 3 cores. With 8 there are 4, and processors 1 and 5 share
    // core 1.
    const int cores = (processors + 1) / 2;
    return QString("processor\t: %1\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 60\n"
                   "model name\t: Intel(R) Core(TM) i7-4770 CPU @ 3.40GHz\nstepping\t: 3\n"
                   "microcode\t: 0x28\ncpu MHz\t\t: %2.000\ncache size\t: 8192 KB\n"
                   "physical id\t: 0\nsiblings\t: %3\ncore id\t\t: %4\ncpu cores\t: %5\n"
                   "apicid\t\t: %1\ninitial apicid\t: %1\nfpu\t\t: yes\nfpu_exception\t: yes\n"
                   "cpuid level\t: 13\nwp\t\t: yes\nflags\t\t:%6\nbugs\t\t: cpu_meltdown\n"
                   "bogomips\t: 6784.00\nclflush size\t: 64\ncache_alignment\t: 64\n"
                   "address sizes\t: 39 bits physical, 48 bits virtual\npower management:\n\n")
        .arg(processor)
        .arg(mhz)
        .arg(processors)
        .arg(processor % cores)
        .arg(cores)
        .arg(QString(" sse4_2").repeated(150));
}

} // namespace

FakeMachine::FakeMachine()
{
    QDir().mkpath(root());
    // Empty scripts hide the real tools of the computer that runs the tests.
    for (const char *tool : {"lspci", "lsusb", "xrandr", "vulkaninfo", "X"})
        setToolScript(tool, "");
    // DRI_PRIME picks the file to print: with DRI_PRIME=1 the script prints glxinfo.1, which
    // addGpu() writes for the second card. The full path of cat keeps scripts working when PATH
    // holds nothing but the tools folder.
    setToolScript("glxinfo", R"(exec /bin/cat "$0.$DRI_PRIME")");
    qputenv("PATH", QFile::encodeName(toolsFolder()) + ':' + originalPath);
}

FakeMachine::~FakeMachine()
{
    qputenv("PATH", originalPath);
}

void FakeMachine::write(const QString &path, const QString &content)
{
    writeFile(root() + path, content.toUtf8());
}

void FakeMachine::setToolOutput(const QString &tool, const QString &output)
{
    // The output goes to a file of its own, so it needs no quoting for the shell.
    writeFile(toolsFolder() + '/' + tool + ".output", output.toUtf8());
    setToolScript(tool, R"(exec /bin/cat "$0.output")");
}

void FakeMachine::setToolScript(const QString &tool, const QByteArray &body)
{
    writeScript(toolsFolder() + '/' + tool, body);
}

void FakeMachine::removeTools()
{
    QDir(toolsFolder()).removeRecursively();
    // The folder stays in PATH although it is gone: a tool set later creates it again and is
    // found.
    qputenv("PATH", QFile::encodeName(toolsFolder()));
}

void FakeMachine::setCpu(int processors, int mhz)
{
    QString cpuinfo;
    for (int processor = 0; processor < processors; ++processor)
        cpuinfo += cpuinfoBlock(processor, processors, mhz);
    write("/proc/cpuinfo", cpuinfo);
    // In kHz, so 3.9 GHz, whatever current speed was asked for.
    write("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "3900000\n");
}

void FakeMachine::addGpu(const FakeGpu &gpu)
{
    // Bus 3 becomes "03:00.0". The numbers are in hexadecimal, so bus 16 becomes "10:00.0".
    const QString slot = QString::asprintf("%02x:00.0", gpu.bus);
    const QString ids = QString::asprintf("%04x:%04x", gpu.vendorId, gpu.deviceId);
    const QString subIds = QString::asprintf("%04x:%04x", gpu.subVendorId, gpu.subDeviceId);

    // The IDs are in capitals here, "1002:67DF", but in small letters in the lspci output.
    write(
        cardPath(gpu.card) + "/device/uevent",
        QString("DRIVER=%1\nPCI_CLASS=30000\nPCI_ID=%2\nPCI_SUBSYS_ID=%3\nPCI_SLOT_NAME=0000:%4\n")
            .arg(gpu.driver, ids.toUpper(), subIds.toUpper(), slot));

    // Text is added to that of the earlier cards, because setToolOutput() replaces the whole
    // output.
    lspciOutput += QString("%1 0300: %2 (rev %3)\n\tSubsystem: %4\n\tKernel driver in use: %5\n"
                           "\tKernel modules: %5\n")
                       .arg(slot, ids, QString::asprintf("%02x", gpu.revision), subIds, gpu.driver);
    setToolOutput("lspci", lspciOutput);

    // Files are numbered from 0 in the order of the calls, not by gpu.card, which is why cards
    // should be added in order.
    writeFile(
        toolsFolder() + QString("/glxinfo.%1").arg(gpuCount++),
        QString("    Video memory: %1MB\nOpenGL vendor string: %2\nOpenGL renderer string: %3\n"
                "OpenGL core profile version string: 4.6 (Core Profile) Mesa 22.3.6\n")
            .arg(QString::number(gpu.vramMb), gpu.glxVendor, gpu.glxRenderer)
            .toUtf8());
}

void FakeMachine::addConnector(int card, const QString &name, bool enabled)
{
    const QString connector = cardPath(card) + '-' + name;
    write(connector + "/enabled", enabled ? "enabled\n" : "disabled\n");
    // The link leads from the connector back to its card, so card0-DP-1/device is the folder
    // card0.
    QFile::link(root() + cardPath(card), root() + connector + "/device");
}

void FakeMachine::addUsbDevice(int vendorId, int productId)
{
    lsusbOutput += QString::asprintf("Bus 001 Device 002: ID %04x:%04x\n", vendorId, productId);
    setToolOutput("lsusb", lsusbOutput);
}
