/*
 * Reduces full Cpu and Gpu records to the few values that change during a run and stamps them with
 * a time. The equality operators let append_if_changed compare the entries of two samples.
 */
#include "system_info/samples.h"

// Floats are compared exactly, so the smallest change makes a state count as new.
bool operator==(const CpuState &a, const CpuState &b)
{
    return a.temperature == b.temperature && a.current_clock_mhz == b.current_clock_mhz
           && a.cores_frequencies == b.cores_frequencies
           && a.cores_temperatures == b.cores_temperatures;
}

bool operator==(const GpuState &a, const GpuState &b)
{
    return a.temperature == b.temperature && a.current_gpu_clock_mhz == b.current_gpu_clock_mhz
           && a.current_memory_clock_mhz == b.current_memory_clock_mhz
           && a.utilization == b.utilization;
}

CpuSample take_sample(const QVector<Cpu> &cpus, qint64 time_ms)
{
    CpuSample sample{time_ms, {}};
    sample.entries.reserve(cpus.size());
    for (const Cpu &cpu : cpus) {
        // Values are matched to the fields of CpuState by position. Entries keep the order of
        // cpus, so an index names the same package in both.
        sample.entries.append({cpu.cores_frequencies, cpu.cores_temperatures, cpu.temperature,
                               cpu.current_clock_mhz});
    }
    return sample;
}

GpuSample take_sample(const QMap<int, Gpu> &gpus, qint64 time_ms)
{
    GpuSample sample{time_ms, {}};
    for (auto gpu = gpus.begin(); gpu != gpus.end(); ++gpu) {
        // Swapped integers here would still compile.
        sample.entries.insert(gpu.key(), {gpu->temperature, gpu->current_gpu_clock_mhz,
                                          gpu->current_memory_clock_mhz, gpu->utilization});
    }
    return sample;
}
