/*
 * Folds the sampled history into the Cpu and Gpu records: the highest clock for each package, and
 * the lowest and highest readings for each adapter. CPUs are matched by their position, adapters
 * by PCI bus.
 */
#include "system_info/statistics.h"

#include <algorithm>

namespace {

// Tells the caller which bound a reading replaced, so that it can note the snapshot.
enum class Moved { Neither, Minimum, Maximum };

/// A source that fails for a moment reads 0 or less. Such a reading stands only until a real one
/// comes, and is passed over from then on.
template<typename T>
Moved widen(T &minimum, T &maximum, T reading)
{
    // Both bounds start here. The readings 50, 60, 0 and 40 give 50 to 50, then 50 to 60, no
    // change for 0, and at last 40 to 60.
    if (minimum <= 0 || maximum <= 0) {
        minimum = maximum = reading;
    } else if (reading > maximum) {
        maximum = reading;
        return Moved::Maximum;
    } else if (reading > 0 && reading < minimum) {
        minimum = reading;
        return Moved::Minimum;
    }
    return Moved::Neither;
}

void add_state(Gpu &gpu, const GpuState &state, int snapshot)
{
    widen(gpu.utilization_min, gpu.utilization_max, state.utilization);
    widen(gpu.gpu_clock_min_mhz, gpu.gpu_clock_max_mhz, state.current_gpu_clock_mhz);
    widen(gpu.memory_clock_min_mhz, gpu.memory_clock_max_mhz, state.current_memory_clock_mhz);

    const Moved moved = widen(gpu.temperature_min, gpu.temperature_max, state.temperature);
    if (moved == Moved::Minimum)
        gpu.temperature_min_snapshot = snapshot;
    else if (moved == Moved::Maximum)
        gpu.temperature_max_snapshot = snapshot;
}

} // namespace

void update_cpus_max_clock(QVector<Cpu> &cpus, const QVector<CpuSample> &history)
{
    for (int package = 0; package < cpus.size(); ++package) {
        int highest = 0;
        for (const CpuSample &sample : history) {
            // A sample may hold fewer packages than are known now.
            if (package < sample.entries.size())
                highest = std::max(highest, sample.entries[package].current_clock_mhz);
        }
        // Without a usable sample the earlier value is kept.
        if (highest > 0)
            cpus[package].max_clock_mhz = highest;
    }
}

void update_gpus_statistics(QMap<int, Gpu> &gpus, const QVector<GpuSample> &history)
{
    for (auto gpu = gpus.begin(); gpu != gpus.end(); ++gpu) {
        for (int snapshot = 0; snapshot < history.size(); ++snapshot) {
            const QMap<int, GpuState> &states = history[snapshot].entries;
            // An adapter missing from a sample is skipped, while the snapshot number still counts
            // that sample.
            if (const auto state = states.find(gpu.key()); state != states.end())
                add_state(*gpu, *state, snapshot);
        }
    }
}
