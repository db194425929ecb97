#pragma once

#include "system_info/detection_log.h"
#include "system_info/gpu/adl_records.h"

#include <memory>

/// The library allocates what it hands back through this.
void *adl_main_memory_alloc(int size);
void adl_main_memory_free(void *buffer);

/// AMD's display library, loaded for as long as this lives.
class AdlLibrary
{
public:
    explicit AdlLibrary(DetectionLog &log);

    bool is_loaded() const { return handle != nullptr; }
    /// Logs a name that the library lacks.
    void *resolve(const char *name) const;

    DetectionLog &log;

private:
    std::unique_ptr<void, int (*)(void *)> handle;
};

/// A function of the library. Drivers differ in which they have; calling a missing one fails.
template<typename... Arguments>
class AdlEntryPoint
{
public:
    AdlEntryPoint(const AdlLibrary &library, const char *name)
        : function(reinterpret_cast<Function>(library.resolve(name))), name(name), log(library.log)
    {}

    /// Logs the result code, and tells whether it was that of success.
    bool operator()(Arguments... arguments) const
    {
        if (!function)
            return false;
        const int code = function(arguments...);
        log("  %1 result code: %2", name, code);
        return code == 0;
    }

    void call_silently(Arguments... arguments) const
    {
        if (function)
            function(arguments...);
    }

private:
    using Function = int (*)(Arguments...);

    Function function;
    const char *name;
    DetectionLog &log;
};

#define ADL_ENTRY_POINT(name, ...)                                                                 \
    const AdlEntryPoint<__VA_ARGS__> name                                                          \
    {                                                                                              \
        library, #name                                                                             \
    }

/// The entry points, resolved in this order. A leading void * is a context, for which null will do;
/// the first int of a query about one adapter is its iAdapterIndex.
struct Adl
{
    const AdlLibrary &library;

    ADL_ENTRY_POINT(ADL_Main_Control_Create, void *(*)(int), int);
    ADL_ENTRY_POINT(ADL_Main_Control_Destroy, );
    ADL_ENTRY_POINT(ADL2_Main_Control_Destroy, void *);
    ADL_ENTRY_POINT(ADL_Adapter_NumberOfAdapters_Get, int *);
    ADL_ENTRY_POINT(ADL_Adapter_AdapterInfo_Get, AdlAdapter *, int);
    ADL_ENTRY_POINT(ADL_Adapter_Active_Get, int, int *);
    ADL_ENTRY_POINT(ADL_Adapter_MemoryInfo_Get, int, AdlMemory *);
    ADL_ENTRY_POINT(ADL_Graphics_Versions_Get, AdlVersions *);
    ADL_ENTRY_POINT(ADL_Overdrive_Caps, int, int *, int *, int *);
    ADL_ENTRY_POINT(ADL_Overdrive5_ODParameters_Get, int, Adl5Parameters *);
    ADL_ENTRY_POINT(ADL_Overdrive5_ODPerformanceLevels_Get, int, int, Adl5Levels *);
    ADL_ENTRY_POINT(ADL_Overdrive5_CurrentActivity_Get, int, Adl5Activity *);
    ADL_ENTRY_POINT(ADL_Overdrive5_Temperature_Get, int, int, Adl5Temperature *);
    ADL_ENTRY_POINT(ADL_Overdrive6_StateInfo_Get, int, int, Adl6State *);
    ADL_ENTRY_POINT(ADL_Overdrive6_CurrentStatus_Get, int, Adl6Status *);
    ADL_ENTRY_POINT(ADL_Overdrive6_Temperature_Get, int, int *);
    ADL_ENTRY_POINT(ADL2_OverdriveN_Capabilities_Get, void *, int, AdlNCapabilities *);
    ADL_ENTRY_POINT(ADL2_OverdriveN_SystemClocks_Get, void *, int, AdlNLevels *);
    ADL_ENTRY_POINT(ADL2_OverdriveN_MemoryClocks_Get, void *, int, AdlNLevels *);
    ADL_ENTRY_POINT(ADL2_OverdriveN_PerformanceStatus_Get, void *, int, AdlNStatus *);
    ADL_ENTRY_POINT(ADL2_OverdriveN_Temperature_Get, void *, int, int, int *);
    ADL_ENTRY_POINT(ADL_Adapter_Crossfire_Caps, int, int *, int *, AdlCrossfireCombination **);
    ADL_ENTRY_POINT(ADL_Adapter_Crossfire_Get, int, AdlCrossfireCombination *, AdlCrossfire *);
};

#undef ADL_ENTRY_POINT
