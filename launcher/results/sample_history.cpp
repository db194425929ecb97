#include "launcher/results/sample_history.h"

#include "launcher/results/variant_list.h"

#include <algorithm>

namespace {

constexpr int SAMPLE_STRIDE = 10;

template<typename Number>
void widen(Extremes<Number> &extremes, Number min, Number max)
{
    extremes.min = extremes.min == 0 ? min : std::min(extremes.min, min);
    extremes.max = std::max(extremes.max, max);
}

QVariantList cpuEntry(const CpuState &state)
{
    QVariantList entry{state.current_clock_mhz, state.temperature};
    if (!state.cores_frequencies.isEmpty()) {
        entry.append(QVariant(toNumberList<int>(state.cores_frequencies)));
        entry.append(QVariant(toNumberList<int>(state.cores_temperatures)));
    }
    return entry;
}

QVariantList gpuEntry(const GpuState &state)
{
    return {state.current_gpu_clock_mhz, state.current_memory_clock_mhz, state.temperature,
            state.utilization};
}

bool isAtExtreme(const GpuSample &sample, Extremes<float> extremes)
{
    if (sample.entries.isEmpty() || extremes.min == 0 || extremes.max == 0)
        return false;

    // The extremes are copies of these very readings, so equality is exact.
    const float temperature = sample.entries.last().temperature;
    return temperature == extremes.min || temperature == extremes.max;
}

} // namespace

GpuExtremes gpuExtremes(const QMap<int, Gpu> &gpus)
{
    GpuExtremes extremes;
    for (const Gpu &gpu : gpus) {
        if (gpu.temperature_min != 0 && gpu.temperature_max != 0)
            widen(extremes.temperature, gpu.temperature_min, gpu.temperature_max);
        if (gpu.utilization_min > 0 && gpu.utilization_max > 0)
            widen<int>(extremes.utilization, gpu.utilization_min, gpu.utilization_max);
    }
    return extremes;
}

QVariantMap thinnedHistory(const QVector<CpuSample> &samples)
{
    QVariantMap history;
    for (int i = 0; i < samples.size(); i += SAMPLE_STRIDE)
        history[QString::number(samples[i].time_ms)] = toVariantList(samples[i].entries, cpuEntry);
    return history;
}

QVariantMap thinnedHistory(const QVector<GpuSample> &samples, Extremes<float> temperature)
{
    QVariantMap history;
    for (int i = 0; i < samples.size(); ++i) {
        const GpuSample &sample = samples[i];
        if (i % SAMPLE_STRIDE == 0 || isAtExtreme(sample, temperature))
            history[QString::number(sample.time_ms)] = toVariantList(sample.entries, gpuEntry);
    }
    return history;
}
