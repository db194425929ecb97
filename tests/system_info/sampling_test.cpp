/*
 * Checks what repeated calls of collect_states store, cost and add to the statistics. A tick
 * appends to the CPU or GPU history only if that part has changed, and minima and maxima are
 * worked out from the history. Two tests guard the cost of a tick: it may start no external tool
 * and compile no regular expression. The second relies on a replaced library function that counts
 * compilations for the whole process.
 */
#include "system_info/statistics.h"
#include "tests/system_info/machine_test.h"

#include <QDateTime>

#include <dlfcn.h>

using Sampling = MachineTest;

namespace {

int compiledPatterns = 0;

} // namespace

/// Every QRegularExpression compiles through here, the first time that it is used.
extern "C" void *pcre2_compile_16(const quint16 *pattern, size_t length, quint32 options,
                                  int *error, size_t *offset, void *context)
{
    using Compile = void *(*)(const quint16 *, size_t, quint32, int *, size_t *, void *);
    // This definition takes the place of the library's, so the real function is looked up as the
    // next one in search order. Calling it by name would recurse without end.
    static const auto compile = reinterpret_cast<Compile>(dlsym(RTLD_NEXT, "pcre2_compile_16"));
    ++compiledPatterns;
    return compile(pattern, length, options, error, offset, context);
}

namespace {

/// Of a GPU whose temperature, clocks and load all go through \a readings.
Gpu statisticsOf(const QVector<int> &readings)
{
    QVector<GpuSample> history;
    // GPU 2 is in the history but not in the map below, so its readings of 1 must not leak into
    // the results for GPU 1.
    for (const int value : readings)
        history.append({0, {{1, {float(value), value, value, value}}, {2, {1, 1, 1, 1}}}});
    QMap<int, Gpu> gpus = {{1, {}}};
    update_gpus_statistics(gpus, history);
    // Repeated on purpose: going over the same history again must not change the outcome.
    update_gpus_statistics(gpus, history);
    return gpus[1];
}

} // namespace

TEST_F(Sampling, KeepsOnlySamplesThatDiffer)
{
    machine.setCpu(4, 800);
    SystemInfo system(machine.root());
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    const auto tick = [&system] {
        system.collect_states();
        return std::pair(system.get_cpus_states().size(), system.get_gpus_states().size());
    };
    EXPECT_EQ(tick(), std::pair(1, 1));
    EXPECT_EQ(tick(), std::pair(1, 1));
    EXPECT_GE(system.get_cpus_states()[0].time_ms, start);
    EXPECT_EQ(system.get_gpus_states()[0].time_ms, system.get_cpus_states()[0].time_ms);

    machine.setCpu(4, 3900);
    // The histories grow independently; a new CPU clock adds no GPU sample.
    EXPECT_EQ(tick(), std::pair(2, 1));
    machine.addGpu();
    EXPECT_EQ(tick(), std::pair(2, 2));
    machine.setCpu(4, 1200);
    machine.write("/sys/class/drm/card0/gt_cur_freq_mhz", "350\n");
    EXPECT_EQ(tick(), std::pair(3, 3));
    EXPECT_EQ(system.get_gpus_states().last().entries[3].current_gpu_clock_mhz, 350);
    EXPECT_EQ(system.get_cpus().value(0).max_clock_mhz, 3900);

    system.reset_states(10);
    // After the reset the maximum starts over as well, so 3900 is forgotten and 1200 takes its
    // place.
    EXPECT_EQ(tick(), std::pair(1, 1));
    EXPECT_EQ(system.get_cpus().value(0).max_clock_mhz, 1200);
}

TEST_F(Sampling, StartsNoToolAndLogsNothing)
{
    machine.setCpu(4, 800);
    machine.addGpu();
    SystemInfo system(machine.root());
    const QString before = reportOf(system);

    for (const char *tool : {"lspci", "glxinfo", "xrandr"})
        machine.setToolScript(tool, R"(: > "${0%/*}/started")");
    system.collect_states();
    system.get_monitors();
    EXPECT_FALSE(QFile::exists(machine.toolsFolder() + "/started"));
    EXPECT_EQ(
        reportOf(system).section("-- get_gpu_pci_devices --", 1),
        before.section("-- get_gpu_pci_devices --", 1)
            + "-- detect_memory_modules --\n  /proc/meminfo not found\n-- detect_usb_devices --\n");
}

TEST_F(Sampling, CompilesNoPattern)
{
    machine.setCpu(8, 800);
    machine.addGpu();
    machine.write("/sys/class/drm/card0/gt_cur_freq_mhz", "350\n");
    SystemInfo system(machine.root());
    // Proves that the counter works, since a hook that is not reached would let the comparison
    // below pass with zeros.
    QRegularExpression("a check of the check").match("");
    ASSERT_GT(compiledPatterns, 0);

    const int before = compiledPatterns;
    system.collect_states();
    system.collect_states();
    EXPECT_EQ(compiledPatterns, before);
    EXPECT_EQ(system.get_gpus_states().last().entries.size(), 1);
}

TEST(Statistics, PassOverEmptyReadings)
{
    // Readings of 0 and -1 count as absent: 30, 0, 40 has the minimum 30. With nothing but zeros
    // both ends stay 0.
    const std::tuple<QVector<int>, int, int> rows[] = {
        {{30, 0, 40}, 30, 40},
        {{99, 0, 5}, 5, 99},
        {{-1, 0, 50, -1, 20}, 20, 50},
        {{0, 0}, 0, 0},
    };
    for (const auto &[readings, lowest, highest] : rows) {
        SCOPED_TRACE(testing::PrintToString(readings));
        const Gpu gpu = statisticsOf(readings);
        const std::pair expected(lowest, highest);
        EXPECT_EQ(std::pair(gpu.utilization_min, gpu.utilization_max), expected);
        EXPECT_EQ(std::pair(int(gpu.temperature_min), int(gpu.temperature_max)), expected);
        EXPECT_EQ(std::pair(gpu.gpu_clock_min_mhz, gpu.gpu_clock_max_mhz), expected);
        EXPECT_EQ(std::pair(gpu.memory_clock_min_mhz, gpu.memory_clock_max_mhz), expected);
    }
}

TEST(Statistics, PointAtTheExtremesOfALongHistory)
{
    // Long enough that the positions 40,000 and 69,000 overflow signed and unsigned 16-bit indexes
    // respectively.
    QVector<int> readings(70'000, 50);
    readings[40'000] = 45;
    readings[69'000] = 80;
    const Gpu gpu = statisticsOf(readings);
    EXPECT_EQ(gpu.temperature_min_snapshot, 40'000);
    EXPECT_EQ(gpu.temperature_max_snapshot, 69'000);
}
