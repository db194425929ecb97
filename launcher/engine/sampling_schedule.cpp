#include "launcher/engine/sampling_schedule.h"

#include <cmath>

namespace {

constexpr int snapshots_lead_in_ms = 60'000;
constexpr int snapshots_steady_ms = 180'000;

} // namespace

int expectedSampleCount(const BenchmarkSettings &run)
{
    if (run.type == TYPE_STRESS)
        return int(std::sqrt(qint64(run.stressDuration) * 60'000 + snapshots_lead_in_ms));
    return (snapshots_lead_in_ms + snapshots_steady_ms) / snapshots_interval_ms;
}

int nextSamplingInterval(int intervalMs, qint64 elapsedMs)
{
    const bool steady = intervalMs == snapshots_interval_ms
                        && elapsedMs - snapshots_lead_in_ms <= snapshots_steady_ms;
    return steady ? intervalMs : intervalMs + int(std::sqrt(intervalMs));
}
