/*
 * Reads AMD adapters through the ADL library into the inventory, one Gpu for each card, stored
 * under its bus number. The control object has to exist before any query and is destroyed after
 * the last one. The driver version is read first, because it is copied into each Gpu. Tallies kept
 * while the cards are read serve a final inference of crossfire_mode, made only if no card has
 * settled it. A failed call costs only the step that depends on it.
 */
#include "system_info/gpu/adl.h"

#include "system_info/gpu/adl_library.h"
#include "system_info/gpu/adl_overdrive.h"
#include "system_info/gpu/gpu_names.h"
#include "system_info/vendors.h"

#include <QScopeGuard>

#include <iterator>
#include <vector>

namespace {

// Captures the text through the six digits: "9.1-123456a-78C" becomes "9.1-123456". At least one
// more character must follow the digits before the next hyphen.
const auto R_ADL_DRIVER_VERSION = compiled(R"(([^-]+-\d{2}\d{2}\d{2})[^-]+-[^-]+)");

constexpr int CONNECTED_ADAPTERS_ONLY = 1;

/// The library may give the id's hexadecimal digits as a decimal number.
bool is_amd(const AdlAdapter &adapter)
{
    return is_amd_vendor(adapter.iVendorID) || adapter.iVendorID == 1002
           || adapter.iVendorID == 1022;
}

void log_adapter(const AdlAdapter &adapter, DetectionLog &log)
{
    log("    iAdapterIndex:    %1", adapter.iAdapterIndex);
    log("    strUDID:          %1", adapter.strUDID);
    log("    iBusNumber:       %1", adapter.iBusNumber);
    log("    iDeviceNumber:    %1", adapter.iDeviceNumber);
    log("    iFunctionNumber:  %1", adapter.iFunctionNumber);
    log("    iVendorID:        %1", adapter.iVendorID);
    log("    strAdapterName:   %1", adapter.strAdapterName);
    log("    strDisplayName:   %1", adapter.strDisplayName);
    log("    iPresent:         %1", adapter.iPresent);
    log("    iXScreenNum:      %1", adapter.iXScreenNum);
    log("    iDrvIndex:        %1", adapter.iDrvIndex);
}

void log_combination(int position, const AdlCrossfireCombination &combination, DetectionLog &log)
{
    // Spares the building of the link list when nobody will see it.
    if (!log.is_enabled())
        return;
    QString links;
    const int room = static_cast<int>(std::size(combination.iAdaptLink));
    // The reported count may exceed the fixed array, so the smaller of the two bounds the loop.
    for (int i = 0; i < std::min(combination.iNumLinkAdapter, room); ++i)
        links += to_text(combination.iAdaptLink[i]) + ' ';

    log("    Crossfire combination #%1", position);
    log("    iNumLinkAdapter: %1", combination.iNumLinkAdapter);
    log("    iAdaptLink: %1", links);
}

// Serves a single run: the driver version and the tallies build up in its members and are not
// reset. The library, inventory and log are borrowed and must outlive it.
class AmdDetection
{
public:
    AmdDetection(const Adl &adl, GpuInventory &inventory, DetectionLog &log)
        : adl(adl), inventory(inventory), log(log)
    {}

    void run();

private:
    void read_driver_version();
    void read_adapters(int count);
    Gpu read_adapter(const AdlAdapter &adapter);
    void read_memory(int adapter, Gpu &gpu);
    bool is_primary(int adapter);
    bool is_in_crossfire(int adapter);
    void infer_crossfire();

    const Adl &adl;
    GpuInventory &inventory;
    DetectionLog &log;

    QString driver_version;
    // This tally and the next two are taken over the cards read, and infer_crossfire() weighs
    // them.
    int physical_adapters_count = 0;
    int primary_adapters_count = 0;
    int adapters_with_clock = 0;
};

void AmdDetection::run()
{
    int count = 0;
    if (!adl.ADL_Adapter_NumberOfAdapters_Get(&count) || count <= 0)
        return;
    log("    adapters_count: %1", count);

    read_driver_version();
    read_adapters(count);
    // At -1 the mode is still undecided; a value found earlier is left alone.
    if (inventory.crossfire_mode == -1)
        infer_crossfire();
}

void AmdDetection::read_driver_version()
{
    AdlVersions versions;
    if (!adl.ADL_Graphics_Versions_Get(&versions))
        return;
    log("    strDriverVer:       %1", versions.strDriverVer);
    log("    strCatalystVersion: %1", versions.strCatalystVersion);

    driver_version = to_text(versions.strDriverVer);
    if (const auto match = R_ADL_DRIVER_VERSION.match(driver_version); match.hasMatch())
        driver_version = match.captured(1);
}

void AmdDetection::read_adapters(int count)
{
    std::vector<AdlAdapter> adapters(count);
    // The size is passed in bytes, not records. If the call fails, the tallies stay 0, and an
    // undecided crossfire_mode then becomes 0.
    if (!adl.ADL_Adapter_AdapterInfo_Get(adapters.data(), int(count * sizeof(AdlAdapter))))
        return;

    // A card has one record for each of its outputs, and they follow one another.
    int last_bus = -1;
    for (int position = 0; position < count; ++position) {
        const AdlAdapter &adapter = adapters[position];
        if (!is_amd(adapter)) {
            log("   Adapter #%1 %2 skipped. Not AMD", position, adapter.iVendorID);
        } else if (adapter.iBusNumber != last_bus) {
            // Only the first record in a row with the same bus is read: buses 1, 1, 2, 2 make two
            // cards. Were the order 1, 2, 1, bus 1 would be read and tallied twice, and the second
            // Gpu would replace the first in the map.
            last_bus = adapter.iBusNumber;
            ++physical_adapters_count;
            inventory.gpus.insert(adapter.iBusNumber, read_adapter(adapter));
        }
    }
}

Gpu AmdDetection::read_adapter(const AdlAdapter &adapter)
{
    log_adapter(adapter, log);
    Gpu gpu;
    gpu.driver_version = driver_version;
    gpu.chip_vendor_id = PCI_VENDOR_AMD;
    gpu.chip_vendor = VENDOR_AMD;
    gpu.chip_name = clean_gpu_name(to_text(adapter.strAdapterName));
    classify_amd_type(gpu, log);

    read_overdrive(adl, adapter.iAdapterIndex, gpu, log);
    read_memory(adapter.iAdapterIndex, gpu);
    inventory.note_vram(gpu.vram_mb);

    // A card that is not primary keeps its initial is_active instead of getting 0, which
    // determine_active_adapters() would take as final.
    if (is_primary(adapter.iAdapterIndex)) {
        gpu.is_active = 1;
        ++primary_adapters_count;
    }
    // Cards are asked only while the mode is undecided, so the first linked one settles it and
    // later ones are not queried.
    if (inventory.crossfire_mode == -1 && is_in_crossfire(adapter.iAdapterIndex)) {
        gpu.is_active = 1;
        inventory.crossfire_mode = 1;
    }
    if (gpu.current_gpu_clock_mhz > 0)
        ++adapters_with_clock;
    return gpu;
}

// A complete answer sets both size and type. A failed one sets the size alone, and only when it is
// positive; otherwise vram_mb keeps its value.
void AmdDetection::read_memory(int adapter, Gpu &gpu)
{
    AdlMemory memory;
    const bool complete = adl.ADL_Adapter_MemoryInfo_Get(adapter, &memory);
    const int size_mb = bytes_to_mb(memory.iMemorySize);
    if (complete) {
        log("     iMemorySize:      %1", size_mb);
        log("     strMemoryType:    %1", memory.strMemoryType);
        log("     iMemoryBandwidth: %1", memory.iMemoryBandwidth);
        gpu.vram_mb = size_mb;
        gpu.memory_type = to_text(memory.strMemoryType);
    } else if (memory.iMemorySize > 0) { // The library can fail and still give the size.
        log("     iMemorySize: %1", size_mb);
        gpu.vram_mb = size_mb;
    }
}

bool AmdDetection::is_primary(int adapter)
{
    int status = 0;
    if (!adl.ADL_Adapter_Active_Get(adapter, &status))
        return false;
    log("    is_active: %1", status);
    return status > 0;
}

bool AmdDetection::is_in_crossfire(int adapter)
{
    int preferred = 0;
    int count = 0;
    AdlCrossfireCombination *combinations = nullptr;
    // The guard is set before the call, so the list is freed on every way out, also after a
    // failure. It comes from adl_main_memory_alloc() and needs the matching function; a pointer
    // still null does no harm there.
    const auto releaser = qScopeGuard([&] { adl_main_memory_free(combinations); });
    if (!adl.ADL_Adapter_Crossfire_Caps(adapter, &preferred, &count, &combinations))
        return false;
    log("    Crossfire preferred combination: %1", preferred);
    log("    Crossfire total combinations: %1", count);

    bool linked = false;
    AdlCrossfire state;
    // The list can be null even when the count is positive.
    for (int i = 0; combinations && i < count; ++i) {
        log_combination(i, combinations[i], log);
        // A failed query passes over this combination only; the others can still show a link.
        if (!adl.ADL_Adapter_Crossfire_Get(adapter, &combinations[i], &state))
            continue;
        log("    iErrorCode: %1", state.iErrorCode);
        log("    iState: %1", state.iState);
        log("    iSupported: %1", state.iSupported);
        // The combination must be supported, switched on and name at least one linked adapter. One
        // hit is enough, as later combinations cannot clear it.
        linked |= state.iSupported && state.iState && combinations[i].iNumLinkAdapter > 0;
    }
    return linked;
}

/// Linked cards that report no combination show as several, of which only one seems to work.
void AmdDetection::infer_crossfire()
{
    log("  physical_adapters_count: %1", physical_adapters_count);
    log("  primary_adapters_count:  %1", primary_adapters_count);
    log("  adapters_with_clock:     %1", adapters_with_clock);
    // Two cards with one primary and one clock give 1; if both report a clock, the result is 0.
    // Either way the mode is no longer -1.
    inventory.crossfire_mode =
        physical_adapters_count > 1 && primary_adapters_count == 1 && adapters_with_clock == 1;
}

} // namespace

void get_amd_adl_gpu_info(GpuInventory &inventory, DetectionLog &log)
{
    log("-- get_amd_adl_gpu_info --");
    // Declared before adl, and therefore unloaded after it: the entry points are addresses inside
    // the library.
    const AdlLibrary library(log);
    if (!library.is_loaded())
        return;

    const Adl adl{library};
    // The library allocates the lists it returns through the function given here. If creation
    // fails, there is nothing to destroy.
    if (!adl.ADL_Main_Control_Create(adl_main_memory_alloc, CONNECTED_ADAPTERS_ONLY)) {
        log("  Loading dll fails");
        return;
    }
    AmdDetection(adl, inventory, log).run();
    // Comes after the last query, and leaves no result code in the log.
    adl.ADL_Main_Control_Destroy.call_silently();
}
