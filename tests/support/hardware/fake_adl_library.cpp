// A libatiadlxx.so that passes every call on to FakeAdl. It knows the records only as bytes, so
// that a mistake in the launcher's declarations of them shows.

namespace {

// Must equal FakeAdl::NO_ADAPTER, as it is part of the key under which answers are found.
constexpr int NO_ADAPTER = -1;
constexpr int WRONG_ARGUMENT = -3;

// Stays null until ADL_Main_Control_Create() stores the caller's allocator, so that call has to
// come before ADL_Adapter_Crossfire_Caps().
void *(*allocate)(int) = nullptr;

} // namespace

extern "C" {

// FakeAdl looks this up by name with dlsym(), which works because extern "C" leaves the name
// unmangled, and stores its callback here. Until then no entry point may be called.
int (*fake_adl_answer)(const char *entry_point, int adapter, void *record) = nullptr;

// __func__ is the name of the function in which the macro is expanded, so it has to be used
// directly in the entry point and not in a helper.
#define ANSWER(adapter, record) fake_adl_answer(__func__, adapter, record)

#define ADAPTER_QUERY(name)                                                                        \
    int name(int adapter, void *record)                                                            \
    {                                                                                              \
        return ANSWER(adapter, record);                                                            \
    }

// Any other selector is refused before FakeAdl hears of it, so such a call does not appear in
// FakeAdl::calls either.
#define SELECTING_QUERY(name, expected)                                                            \
    int name(int adapter, int selector, void *record)                                              \
    {                                                                                              \
        return selector == expected ? ANSWER(adapter, record) : WRONG_ARGUMENT;                    \
    }

// These take a context in front of the adapter, and only a null one is accepted.
#define CONTEXT_QUERY(name)                                                                        \
    int name(void *context, int adapter, void *record)                                             \
    {                                                                                              \
        return context ? WRONG_ARGUMENT : ANSWER(adapter, record);                                 \
    }

ADAPTER_QUERY(ADL_Adapter_Active_Get)
ADAPTER_QUERY(ADL_Adapter_MemoryInfo_Get)
ADAPTER_QUERY(ADL_Overdrive5_ODParameters_Get)
ADAPTER_QUERY(ADL_Overdrive5_CurrentActivity_Get)
ADAPTER_QUERY(ADL_Overdrive6_CurrentStatus_Get)
ADAPTER_QUERY(ADL_Overdrive6_Temperature_Get)
SELECTING_QUERY(ADL_Overdrive5_ODPerformanceLevels_Get, 1)
SELECTING_QUERY(ADL_Overdrive5_Temperature_Get, 0)
SELECTING_QUERY(ADL_Overdrive6_StateInfo_Get, 1)
CONTEXT_QUERY(ADL2_OverdriveN_Capabilities_Get)
CONTEXT_QUERY(ADL2_OverdriveN_SystemClocks_Get)
CONTEXT_QUERY(ADL2_OverdriveN_MemoryClocks_Get)
CONTEXT_QUERY(ADL2_OverdriveN_PerformanceStatus_Get)

int ADL_Main_Control_Create(void *(*allocator)(int), int connected_only)
{
    allocate = allocator;
    // No record is written, so the pointer may be null as long as the scripted answer is empty.
    return connected_only == 1 ? ANSWER(NO_ADAPTER, nullptr) : WRONG_ARGUMENT;
}

int ADL_Main_Control_Destroy()
{
    return ANSWER(NO_ADAPTER, nullptr);
}

int ADL2_Main_Control_Destroy(void *)
{
    return ANSWER(NO_ADAPTER, nullptr);
}

int ADL_Adapter_NumberOfAdapters_Get(int *count)
{
    return ANSWER(NO_ADAPTER, count);
}

int ADL_Adapter_AdapterInfo_Get(void *records, int size)
{
    // The size must be a whole number of records of 1060 bytes: 2120 passes for two adapters, 2121
    // is refused. The number has to match ADAPTER_RECORD_SIZE in fake_adl.cpp. The whole scripted
    // list is then written, whatever the size.
    return size % 1060 == 0 ? ANSWER(NO_ADAPTER, records) : WRONG_ARGUMENT;
}

int ADL_Graphics_Versions_Get(void *record)
{
    return ANSWER(NO_ADAPTER, record);
}

int ADL_Overdrive_Caps(int adapter, int *supported, int *enabled, int *version)
{
    *supported = *enabled = 1;
    // The scripted record fills only the version; the two flags are 1 for every adapter.
    return ANSWER(adapter, version);
}

int ADL2_OverdriveN_Temperature_Get(void *context, int adapter, int type, int *temperature)
{
    return !context && type == 1 ? ANSWER(adapter, temperature) : WRONG_ARGUMENT;
}

/// Its answer is one combination.
int ADL_Adapter_Crossfire_Caps(int adapter, int *, int *count, void **combinations)
{
    *count = 1;
    *combinations = allocate(16);
    // The answer is copied into the 16 bytes just allocated, so a scripted record must not be
    // longer.
    return ANSWER(adapter, *combinations);
}

int ADL_Adapter_Crossfire_Get(int adapter, void *, void *record)
{
    return ANSWER(adapter, record);
}

} // extern "C"
