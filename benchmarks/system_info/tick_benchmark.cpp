// A sampling tick against what it cannot avoid: reading its files and connecting to the X server.

#include "system_info/system_info.h"
#include "tests/support/hardware/fake_machine.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A ratio to work done on the same machine, so the limit does not hang on how fast that machine
// is.
constexpr double MAX_RATIO = 3;
constexpr int ROUNDS = 15;
constexpr int TICKS_PER_ROUND = 100;

/// A desktop with integrated graphics and a card. Returns the files that a tick reads.
QByteArrayList build(FakeMachine &machine, int processors)
{
    machine.setCpu(processors, 3400);
    machine.addGpu({0, 0, 0x8086, 0x0412, 0x1043, 0x8534, 6, "i915", "Intel", "HD 4600", 1536});
    machine.addGpu({1, 3});
    machine.write("/sys/class/drm/card0/gt_cur_freq_mhz", "350\n");
    machine.write("/sys/class/drm/card0/gt_max_freq_mhz", "1200\n");
    machine.write("/sys/class/drm/card1/device/hwmon/hwmon2/temp1_input", "52000\n");
    machine.write("/sys/class/drm/card1/device/mem_info_vram_total", "8589934592\n");
    // An asterisk marks the level in force, here 1750 MHz for the memory and 1366 MHz for the
    // core.
    machine.write("/sys/class/drm/card1/device/pp_dpm_mclk",
                  "0: 300Mhz\n1: 1000Mhz\n2: 1750Mhz *\n");
    machine.write("/sys/class/drm/card1/device/pp_dpm_sclk",
                  "0: 300Mhz\n1: 600Mhz\n2: 900Mhz\n3: 1145Mhz\n"
                  "4: 1215Mhz\n5: 1257Mhz\n6: 1300Mhz\n7: 1366Mhz *\n");

    QByteArrayList paths;
    for (const int card : {0, 1}) {
        for (const QString connector : {"DP-1", "DP-2", "HDMI-A-1"}) {
            machine.addConnector(card, connector, card == 1 && connector == "HDMI-A-1");
            // The walk below does not enter symbolic links to directories, so a path that leads
            // through links has to be added by name. Two cards with three connectors each give six
            // such paths.
            paths += QFile::encodeName(machine.root()
                                       + QString("/sys/class/drm/card%1-%2/device/device/uevent")
                                             .arg(card)
                                             .arg(connector));
        }
    }
    // The walk has to come after the last write, or the list would lack files and the bare work
    // would look too cheap.
    for (QDirIterator files(machine.root(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        paths += QFile::encodeName(files.next());
    return paths;
}

// The yardstick for a tick: it opens every file, reads it to the end without looking at the
// content, then opens and closes one X connection. It parses nothing, so what a tick costs beyond
// this is its own work.
void readAndConnect(const QByteArrayList &paths)
{
    static char buffer[32 * 1024];
    for (const QByteArray &path : paths) {
        const int file = open(path.constData(), O_RDONLY);
        while (read(file, buffer, sizeof buffer) > 0) {
        }
        close(file);
    }

    Display *const display = XOpenDisplay(nullptr);
    if (!display)
        qFatal("The benchmark needs an X display.");
    XCloseDisplay(display);
}

/// Processor time, since that is what a tick takes from the engine. It also leaves out the waits
/// for the X server, which would flatter the ratio.
template<typename Work>
double microsecondsOf(Work work)
{
    // For example, 5000 clock ticks at 1,000,000 per second over 100 calls come to 50 microseconds
    // a call.
    const std::clock_t start = std::clock();
    for (int i = 0; i < TICKS_PER_ROUND; ++i)
        work();
    return 1e6 * double(std::clock() - start) / CLOCKS_PER_SEC / TICKS_PER_ROUND;
}

bool measure(int processors)
{
    FakeMachine machine;
    const QByteArrayList paths = build(machine, processors);
    SystemInfo system(machine.root());

    // Infinity lets the first round replace both values. The minimum is kept because disturbances
    // by other programs only add time.
    double tick = qInf();
    double bare = qInf();
    for (int round = 0; round < ROUNDS; ++round) {
        // Both kinds of work take turns within a round, so a slow or fast phase of the machine
        // touches both sides of the ratio.
        tick = std::min(tick, microsecondsOf([&] { system.collect_states(); }));
        bare = std::min(bare, microsecondsOf([&] { readAndConnect(paths); }));
    }
    // Ticks that found no hardware would be quick and pass, so the result counts only if both
    // cards and all processors were seen. On an empty list value(0) gives a default entry instead
    // of failing.
    if (system.get_gpus().size() != 2
        || system.get_cpus().value(0).logical_cores_count != processors)
        qFatal("The ticks did not find the machine.");

    std::printf("Sampling tick, %3d processors: %4.0f us, %.2f times the %4.0f us of its reads and "
                "X connection (limit %.0f)\n",
                processors, tick, tick / bare, bare, MAX_RATIO);
    return tick / bare <= MAX_RATIO;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    bool passed = true;
    // The &= does not cut the loop short: the larger machine is measured and printed even if the
    // smaller one has failed.
    for (const int processors : {8, 128})
        passed &= measure(processors);
    return passed ? 0 : 1;
}
