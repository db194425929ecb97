/*
 * Chooses one of three query paths by the Overdrive version that the library reports for an
 * adapter, and copies the answers into a Gpu while logging what it read. read_overdrive checks the
 * version and hands over to a reader for version 5, for version 6 or for the N interface. Each
 * reader asks for the clock levels first, then for the activity and the temperature, and the
 * helpers convert units and write the fields. A query that fails leaves its fields as they were,
 * so values set earlier in the Gpu survive.
 */
#include "system_info/gpu/adl_overdrive.h"

#include "system_info/gpu/adl_library.h"
#include "system_info/records.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

constexpr int DEFAULT_LEVELS = 1;
constexpr int THERMAL_CONTROLLER = 0;
constexpr int STATE_TYPE = 1;
constexpr int TEMPERATURE_TYPE = 1;

// A label belongs to the entry of AdlNCapabilities::ranges at the same position. The assert below
// compares only the counts, so swapping two labels would still compile and would mislabel the log.
constexpr const char *RANGE_LABELS[] = {
    "sEngineClockRange:                 ", "sMemoryClockRange:                 ",
    "svddcRange:                        ", "power:                             ",
    "powerTuneTemperature:              ", "fanTemperature:                    ",
    "fanSpeed:                          ", "minimumPerformanceClock:           ",
};
static_assert(std::size(RANGE_LABELS) == std::extent_v<decltype(AdlNCapabilities::ranges)>);

// Follows the order of AdlNStatus::values, as take_status pairs the two by index. The entries at
// 0, 1 and 6 have to agree with AdlNStatus::Position.
constexpr const char *STATUS_LABELS[] = {
    "iCoreClock:                     ", "iMemoryClock:                   ",
    "iDCEFClock:                     ", "iGFXClock:                      ",
    "iUVDClock:                      ", "iVCEClock:                      ",
    "iGPUActivityPercent:            ", "iCurrentCorePerformanceLevel:   ",
    "iCurrentMemoryPerformanceLevel: ", "iCurrentDCEFPerformanceLevel:   ",
    "iCurrentGFXPerformanceLevel:    ", "iUVDPerformanceLevel:           ",
    "iVCEPerformanceLevel:           ", "iCurrentBusSpeed:               ",
    "iCurrentBusLanes:               ", "iMaximumBusLanes:               ",
    "iVDDC:                          ", "iVDDCI:                         ",
};
static_assert(std::size(STATUS_LABELS) == std::extent_v<decltype(AdlNStatus::values)>);

// Converts from units of 10 kHz and drops the remainder: 85050 gives 850.
int to_mhz(int clock)
{
    return clock / 100;
}

// Bounds a count that the library reported before it sizes a request or limits a loop over a
// levels array. A count of 70 becomes 64, and a negative one becomes 0, with which the loops do
// nothing.
int within_record(int level_count)
{
    return std::clamp(level_count, 0, ADL_MAX_LEVELS);
}

void take_temperature(int millidegrees, Gpu &gpu, DetectionLog &log)
{
    log("   temperature: %1", millidegrees);
    // The integer division comes before the conversion to float and cuts the fraction off, so
    // 67500 is logged in full but stored as 67.
    const int whole_degrees = millidegrees / 1000;
    gpu.temperature = static_cast<float>(whole_degrees);
}

/// For Overdrive 5 and 6, whose last level is the highest.
template<typename Level>
void take_levels(const Level *levels, int count, Gpu &gpu, DetectionLog &log)
{
    // Each pass overwrites both base clocks, so those of the last level stay: engine clocks of
    // 30000 and 85000 leave 850. With a count of 0 the base clocks keep their earlier values.
    for (int i = 0; i < count; ++i) {
        gpu.base_gpu_clock_mhz = to_mhz(levels[i].iEngineClock);
        gpu.base_memory_clock_mhz = to_mhz(levels[i].iMemoryClock);
        log("    Performance level: %1", i);
        // The choice has to be made at compile time: Adl6State::Level has no iVddc, so the branch
        // that reads it would not compile for that type.
        if constexpr (std::is_same_v<Level, Adl5Levels::Level>) {
            log("      iEngineClock = %1, iMemoryClock = %2, iVddc = %3", gpu.base_gpu_clock_mhz,
                gpu.base_memory_clock_mhz, levels[i].iVddc);
        } else {
            log("      iEngineClock = %1, iMemoryClock = %2", gpu.base_gpu_clock_mhz,
                gpu.base_memory_clock_mhz);
        }
    }
}

/// For Overdrive 5 and 6.
template<typename Activity>
void take_activity(const Activity &activity, Gpu &gpu, DetectionLog &log)
{
    // Serves both records because the fields used here have the same names in each. The clocks
    // need converting, while the percentage is stored as read.
    gpu.current_gpu_clock_mhz = to_mhz(activity.iEngineClock);
    gpu.current_memory_clock_mhz = to_mhz(activity.iMemoryClock);
    gpu.utilization = activity.iActivityPercent;

    log("   iEngineClock:             %1", gpu.current_gpu_clock_mhz);
    log("   iMemoryClock:             %1", gpu.current_memory_clock_mhz);
    if constexpr (std::is_same_v<Activity, Adl5Activity>)
        log("   iVddc:                    %1", activity.iVddc);
    log("   iActivityPercent:         %1", activity.iActivityPercent);
    log("   iCurrentPerformanceLevel: %1", activity.iCurrentPerformanceLevel);
    log("   iCurrentBusSpeed:         %1", activity.iCurrentBusSpeed);
    log("   iCurrentBusLanes:         %1", activity.iCurrentBusLanes);
    log("   iMaximumBusLanes:         %1", activity.iMaximumBusLanes);
}

void log_parameters(const Adl5Parameters &parameters, DetectionLog &log)
{
    const auto log_range = [&log](const char *label, const Adl5Range &range) {
        log("   %1max = %2, min = %3, step = %4", label, range.max, range.min, range.step);
    };
    log("   iNumberOfPerformanceLevels:  %1", parameters.iNumberOfPerformanceLevels);
    log("   iActivityReportingSupported: %1", parameters.iActivityReportingSupported);
    log("   iDiscretePerformanceLevels:  %1", parameters.iDiscretePerformanceLevels);
    log_range("sEngineClock:                ", parameters.sEngineClock);
    log_range("sMemoryClock:                ", parameters.sMemoryClock);
    log_range("sVddc:                       ", parameters.sVddc);
}

void read_overdrive_5(const Adl &adl, int adapter, Gpu &gpu, DetectionLog &log)
{
    // The parameters come first because their level count sizes the request for the levels. If
    // they can't be read, the levels are skipped, but the activity and the temperature are still
    // asked for.
    if (Adl5Parameters parameters; adl.ADL_Overdrive5_ODParameters_Get(adapter, &parameters)) {
        log_parameters(parameters, log);
        const int count = within_record(parameters.iNumberOfPerformanceLevels);
        // The constructor turns count into the size in bytes that the record declares, so the
        // count has to be clamped before this line.
        Adl5Levels record(count);
        if (count > 0
            && adl.ADL_Overdrive5_ODPerformanceLevels_Get(adapter, DEFAULT_LEVELS, &record))
            take_levels(record.levels, count, gpu, log);
    }
    if (Adl5Activity activity; adl.ADL_Overdrive5_CurrentActivity_Get(adapter, &activity))
        take_activity(activity, gpu, log);
    if (Adl5Temperature read;
        adl.ADL_Overdrive5_Temperature_Get(adapter, THERMAL_CONTROLLER, &read))
        take_temperature(read.temperature, gpu, log);
}

void read_overdrive_6(const Adl &adl, int adapter, Gpu &gpu, DetectionLog &log)
{
    // This record brings its own level count, so no earlier query is needed. The count is clamped
    // before take_levels uses it as its loop bound.
    if (Adl6State state; adl.ADL_Overdrive6_StateInfo_Get(adapter, STATE_TYPE, &state))
        take_levels(state.levels, within_record(state.count), gpu, log);
    if (Adl6Status status; adl.ADL_Overdrive6_CurrentStatus_Get(adapter, &status))
        take_activity(status, gpu, log);
    if (int temperature = 0; adl.ADL_Overdrive6_Temperature_Get(adapter, &temperature))
        take_temperature(temperature, gpu, log);
}

void log_capabilities(const AdlNCapabilities &capabilities, DetectionLog &log)
{
    log("    iMaximumNumberOfPerformanceLevels: %1",
        capabilities.iMaximumNumberOfPerformanceLevels);
    for (size_t i = 0; i < std::size(RANGE_LABELS); ++i) {
        const auto &range = capabilities.ranges[i];
        log("    %1mode = %2, min = %3, max = %4, step = %5, default = %6", RANGE_LABELS[i],
            range.mode, range.min, range.max, range.step, range.default_value);
    }
}

/// 0 when no level is enabled.
int highest_enabled_mhz(const AdlNLevels &record, int count, DetectionLog &log)
{
    // Stays empty until an enabled level is met, which keeps a level whose clock converts to 0
    // apart from having found none.
    std::optional<int> highest;
    // Goes from the top down and takes the first enabled level, which is the highest as long as
    // clocks rise with the index. Clocks of 30000, 90000 and 120000 with the last level disabled
    // give 900. The loop goes on after the find so that the lower levels are logged too.
    for (int i = count - 1; i >= 0; --i) {
        const auto &level = record.levels[i];
        log("    Performance level #%1", i);
        log("        iClock = %1, iVddc = %2, iEnabled = %3", to_mhz(level.iClock), level.iVddc,
            level.iEnabled);
        if (level.iEnabled && !highest)
            highest = to_mhz(level.iClock);
    }
    return highest.value_or(0);
}

void take_status(const AdlNStatus &status, Gpu &gpu, DetectionLog &log)
{
    for (size_t i = 0; i < std::size(STATUS_LABELS); ++i)
        log("    %1%2", STATUS_LABELS[i], status.values[i]);

    gpu.current_gpu_clock_mhz = to_mhz(status.values[AdlNStatus::iCoreClock]);
    gpu.current_memory_clock_mhz = to_mhz(status.values[AdlNStatus::iMemoryClock]);
    gpu.utilization = status.values[AdlNStatus::iGPUActivityPercent];
    // A base clock that is still 0 means that neither the levels nor an earlier source gave one,
    // so the current clock stands in. For this to work, read_overdrive_n has to read the levels
    // before the status.
    if (gpu.base_gpu_clock_mhz == 0)
        gpu.base_gpu_clock_mhz = gpu.current_gpu_clock_mhz;
    if (gpu.base_memory_clock_mhz == 0)
        gpu.base_memory_clock_mhz = gpu.current_memory_clock_mhz;
}

void read_overdrive_n(const Adl &adl, int adapter, Gpu &gpu, DetectionLog &log)
{
    AdlNCapabilities capabilities;
    // Without the capabilities there is no level count. Unlike in the version 5 path, this failure
    // also skips the activity and the temperature.
    if (!adl.ADL2_OverdriveN_Capabilities_Get(nullptr, adapter, &capabilities))
        return;
    log_capabilities(capabilities, log);

    const int count = within_record(capabilities.iMaximumNumberOfPerformanceLevels);
    AdlNLevels record(count);
    // One record serves both clock queries, and the second overwrites the levels of the first. The
    // engine clock therefore has to be taken out before the memory clocks are asked for.
    if (adl.ADL2_OverdriveN_SystemClocks_Get(nullptr, adapter, &record))
        gpu.base_gpu_clock_mhz = highest_enabled_mhz(record, count, log);
    if (adl.ADL2_OverdriveN_MemoryClocks_Get(nullptr, adapter, &record))
        gpu.base_memory_clock_mhz = highest_enabled_mhz(record, count, log);

    if (AdlNStatus status; adl.ADL2_OverdriveN_PerformanceStatus_Get(nullptr, adapter, &status))
        take_status(status, gpu, log);
    int temperature = 0;
    if (adl.ADL2_OverdriveN_Temperature_Get(nullptr, adapter, TEMPERATURE_TYPE, &temperature))
        take_temperature(temperature, gpu, log);
}

} // namespace

void read_overdrive(const Adl &adl, int adapter, Gpu &gpu, DetectionLog &log)
{
    int supported = 0;
    int enabled = 0;
    int version = 0;
    if (!adl.ADL_Overdrive_Caps(adapter, &supported, &enabled, &version))
        return;
    log("    ovd_supported: %1", supported);
    log("    ovd_enabled:   %1", enabled);
    log("    ovd_version:   %1", version);

    // Versions 1 to 4 match no branch and leave the Gpu as it was. Both 0 and 7 end up in the N
    // reader, as does anything else below 1 or above 6.
    if (version == 5)
        read_overdrive_5(adl, adapter, gpu, log);
    else if (version == 6)
        read_overdrive_6(adl, adapter, gpu, log);
    else if (version < 1 || version > 6)
        read_overdrive_n(adl, adapter, gpu, log);
}
