/*
 * Mirrors the library's structures so that a pointer to a record can be handed over and the answer
 * read back by field name. The order, types and array lengths of the members are therefore part of
 * the interface. The static_asserts catch a change in a record's total size, but not two swapped
 * members of the same type. Results start out as 0 or empty text, so a field that a call leaves
 * untouched still has a defined value.
 */
#pragma once

#include <QString>

// The records that AMD's display library fills, laid out as its build for Linux on x86-64 has
// them. Clocks count in 10 kHz, temperatures in thousandths of a degree.

/// The room for clock levels in our records. Levels beyond it are neither asked for nor read.
constexpr int ADL_MAX_LEVELS = 64;

/// Not always terminated.
struct AdlText
{
    char bytes[256] = {};
};

// Stops at the first zero byte, or after 256 bytes when there is none, so a completely filled
// field isn't read past its end.
inline QString to_text(const AdlText &text)
{
    return QString::fromUtf8(text.bytes, static_cast<int>(qstrnlen(text.bytes, sizeof text.bytes)));
}

struct AdlAdapter
{
    int size = 0;
    int iAdapterIndex = 0;
    AdlText strUDID;
    int iBusNumber = 0;
    int iDeviceNumber = 0;
    int iFunctionNumber = 0;
    int iVendorID = 0;
    AdlText strAdapterName;
    AdlText strDisplayName;
    int iPresent = 0;
    int iXScreenNum = 0;
    int iDrvIndex = 0;
    AdlText unused;
};
// Nine ints make 36 bytes and four texts 1024, with no padding between them.
static_assert(sizeof(AdlAdapter) == 1060);

struct AdlMemory
{
    qint64 iMemorySize = 0; ///< In bytes.
    AdlText strMemoryType;
    qint64 iMemoryBandwidth = 0;
};
static_assert(sizeof(AdlMemory) == 272);

struct AdlVersions
{
    AdlText strDriverVer;
    AdlText strCatalystVersion;
    AdlText unused;
};
static_assert(sizeof(AdlVersions) == 768);

struct AdlCrossfireCombination
{
    int iNumLinkAdapter = 0;
    int iAdaptLink[3] = {};
};
static_assert(sizeof(AdlCrossfireCombination) == 16);

struct AdlCrossfire
{
    int iErrorCode = 0;
    int iState = 0;
    int iSupported = 0;
};
static_assert(sizeof(AdlCrossfire) == 12);

// Overdrive 5

struct Adl5Range
{
    int min = 0;
    int max = 0;
    int step = 0;
};

struct Adl5Parameters
{
    // Set before the call is made: five ints and three ranges of 12 bytes make 56.
    int size = sizeof(Adl5Parameters);
    int iNumberOfPerformanceLevels = 0;
    int iActivityReportingSupported = 0;
    int iDiscretePerformanceLevels = 0;
    int unused = 0;
    Adl5Range sEngineClock;
    Adl5Range sMemoryClock;
    Adl5Range sVddc;
};
static_assert(sizeof(Adl5Parameters) == 56);

struct Adl5Levels
{
    struct Level
    {
        int iEngineClock = 0;
        int iMemoryClock = 0;
        int iVddc = 0;
    };

    // Adds 12 bytes for each level to a header of 8, so 3 levels give 44 although the array has
    // room for 64. The count isn't checked here: above ADL_MAX_LEVELS, the size would claim more
    // memory than the record has.
    explicit Adl5Levels(int count) : size(8 + 12 * count) {}

    int size;
    int unused = 0;
    Level levels[ADL_MAX_LEVELS];
};
static_assert(sizeof(Adl5Levels) == 8 + 12 * ADL_MAX_LEVELS);

struct Adl5Activity
{
    int size = sizeof(Adl5Activity);
    int iEngineClock = 0;
    int iMemoryClock = 0;
    int iVddc = 0;
    int iActivityPercent = 0;
    int iCurrentPerformanceLevel = 0;
    int iCurrentBusSpeed = 0;
    int iCurrentBusLanes = 0;
    int iMaximumBusLanes = 0;
    int unused = 0;
};
static_assert(sizeof(Adl5Activity) == 40);

struct Adl5Temperature
{
    int size = sizeof(Adl5Temperature);
    int temperature = 0;
};
static_assert(sizeof(Adl5Temperature) == 8);

// Overdrive 6

struct Adl6State
{
    struct Level
    {
        int iEngineClock = 0;
        int iMemoryClock = 0;
    };

    int count = 0;
    int unused[2] = {};
    Level levels[ADL_MAX_LEVELS];
};
static_assert(sizeof(Adl6State) == 12 + 8 * ADL_MAX_LEVELS);

// Shares its field names with Adl5Activity, apart from iVddc, which lets the take_activity
// template read both. Renaming a field in one record alone breaks that.
struct Adl6Status
{
    int iEngineClock = 0;
    int iMemoryClock = 0;
    int iActivityPercent = 0;
    int iCurrentPerformanceLevel = 0;
    int iCurrentBusSpeed = 0;
    int iCurrentBusLanes = 0;
    int iMaximumBusLanes = 0;
    int unused[2] = {};
};
static_assert(sizeof(Adl6Status) == 36);

// OverdriveN

struct AdlNCapabilities
{
    struct Range
    {
        int mode = 0;
        int min = 0;
        int max = 0;
        int step = 0;
        int default_value = 0;
    };

    int iMaximumNumberOfPerformanceLevels = 0;
    Range ranges[8]; ///< Only logged.
};
static_assert(sizeof(AdlNCapabilities) == 164);

struct AdlNLevels
{
    struct Level
    {
        int iClock = 0;
        int iVddc = 0;
        int iEnabled = 0;
    };

    // The header has three ints here, so 3 levels give 12 + 36 = 48. As with Adl5Levels, the
    // caller has to clamp the count first.
    explicit AdlNLevels(int count) : size(12 + 12 * count), count(count) {}

    int size;
    int mode = 1;
    int count;
    Level levels[ADL_MAX_LEVELS];
};
static_assert(sizeof(AdlNLevels) == 12 + 12 * ADL_MAX_LEVELS);

struct AdlNStatus
{
    // Indexes into values, limited to the entries that take_status stores in the Gpu; the others
    // are only logged.
    enum Position { iCoreClock = 0, iMemoryClock = 1, iGPUActivityPercent = 6 };

    int values[18] = {};
};
static_assert(sizeof(AdlNStatus) == 72);
