/*
 * Settles is_active for each adapter: above 0 is active, 0 inactive and -1 undecided. A sole
 * adapter is simply active. Among several, each is first judged by its load, temperatures or
 * clocks; then, except on a notebook, connected displays decide for the undecided if none counts
 * as active; last, integrated adapters are switched off beside an active discrete one, or switched
 * on when nothing is active. The order matters, because each step reads what the earlier ones left
 * in is_active.
 */
#include "system_info/active_adapters.h"

#include "system_info/detection_log.h"

namespace {

/// A peak load below this is idling and one above it is rendering. At it, other signs decide.
constexpr int DOUBTFUL_LOAD = 15;
constexpr float MIN_TEMPERATURE_RISE = 2;

struct ActiveCounts
{
    int discrete = 0; ///< Includes the adapters of unknown type.
    int integrated = 0;

    bool none() const { return discrete == 0 && integrated == 0; }
};

ActiveCounts count_active(const QMap<int, Gpu> &gpus, DetectionLog &log)
{
    ActiveCounts counts;
    for (const Gpu &gpu : gpus) {
        if (gpu.is_active > 0)
            ++(gpu.type == Gpu::Integrated ? counts.integrated : counts.discrete);
    }
    log("  Active discrete: %1. Active integrated: %2", counts.discrete, counts.integrated);
    return counts;
}

// Temperatures, when both are nonzero, settle the matter either way. Clocks can only confirm
// activity: without a spread between them, is_active stays as it was, possibly -1 for the display
// step.
void judge_by_other_signs(Gpu &gpu, DetectionLog &log)
{
    if (gpu.temperature_min != 0 && gpu.temperature_max != 0) {
        const float rise = gpu.temperature_max - gpu.temperature_min;
        const bool heats_up = gpu.temperature_max_snapshot > gpu.temperature_min_snapshot;
        log("    Temperatures diff: %1 Is heats up: %2", rise, heats_up);
        // A rise from 40 to 43 makes the adapter active if the maximum has the later snapshot; a
        // rise from 40 to 42 does not, as the limit itself is excluded.
        gpu.is_active = rise > MIN_TEMPERATURE_RISE && heats_up;
    } else if (gpu.gpu_clock_min_mhz > 0 && gpu.gpu_clock_max_mhz > gpu.gpu_clock_min_mhz) {
        log("    Gpu clocks diff: %1", gpu.gpu_clock_max_mhz - gpu.gpu_clock_min_mhz);
        gpu.is_active = 1;
    }
}

void judge(Gpu &gpu, bool linked_pair, DetectionLog &log)
{
    log("  Gpu %1 %2", gpu.chip_vendor, gpu.chip_name);
    // A 0 set beforehand is final, even for a linked pair. A 1 is not: the load below can still
    // turn it into 0.
    if (gpu.is_active == 0) {
        log("    Definitely inactive");
        return;
    }

    if (linked_pair) {
        log("    Crossfire/SLI mode");
        gpu.is_active = 1;
    } else if (gpu.utilization_max == DOUBTFUL_LOAD) {
        judge_by_other_signs(gpu, log);
    } else {
        log("    Max GPU utilization: %1", gpu.utilization_max);
        gpu.is_active = gpu.utilization_max > DOUBTFUL_LOAD;
        if (!gpu.is_active)
            return;
    }
    log("    Is active: %1", gpu.is_active);
}

void activate_undecided_with_displays(QMap<int, Gpu> &gpus, DetectionLog &log)
{
    for (Gpu &gpu : gpus) {
        log("  Gpu %1 %2", gpu.chip_vendor, gpu.chip_name);
        if (gpu.is_active == -1 && gpu.connected_displays > 0) {
            gpu.is_active = 1;
            log("    Connected displays: %1. Is active: %2", gpu.connected_displays, gpu.is_active);
        }
    }
}

/// Beside a working discrete adapter, an integrated one is busy only with showing its frames.
void deactivate_integrated(QMap<int, Gpu> &gpus, DetectionLog &log)
{
    for (Gpu &gpu : gpus) {
        if (gpu.type == Gpu::Integrated && gpu.is_active > 0) {
            log("  Set not active to integrated gpu %1 %2", gpu.chip_vendor, gpu.chip_name);
            gpu.is_active = 0;
        }
    }
}

// This overrides an earlier verdict of 0. Without an integrated adapter, nothing changes.
void fall_back_to_integrated(QMap<int, Gpu> &gpus, DetectionLog &log)
{
    log("  Active adapters not found");
    for (Gpu &gpu : gpus) {
        if (gpu.type == Gpu::Integrated) {
            log("  Set integrated gpu %1 %2 as active", gpu.chip_vendor, gpu.chip_name);
            gpu.is_active = 1;
        }
    }
}

} // namespace

void determine_active_adapters(GpuInventory &inventory,
                               const std::function<Platform::Chassis()> &chassis, DetectionLog &log)
{
    QMap<int, Gpu> &gpus = inventory.gpus;
    log("-- Determine active adapters --");
    log("Gpus count: %1", gpus.size());
    if (gpus.size() == 1)
        gpus.first().is_active = 1;
    if (gpus.size() <= 1)
        return;

    const bool linked = inventory.sli_mode >= 1 || inventory.crossfire_mode >= 1;
    // The link counts only when there are exactly two adapters; in a larger set each one is judged
    // by its own signs.
    for (Gpu &gpu : gpus)
        judge(gpu, linked && gpus.size() == 2, log);

    // A notebook's panel says nothing about which adapter renders for it.
    const bool none_judged_active = count_active(gpus, log).none();
    // The count was taken beforehand, so its log lines precede those of chassis(), which is asked
    // even if an adapter is already active.
    if (chassis() != Platform::Notebook && none_judged_active)
        activate_undecided_with_displays(gpus, log);

    // Counted anew, since the display step may have activated some.
    const ActiveCounts counts = count_active(gpus, log);
    if (counts.discrete > 0)
        deactivate_integrated(gpus, log);
    else if (counts.none())
        fall_back_to_integrated(gpus, log);
}
