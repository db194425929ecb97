/*
 * Asks NVIDIA's X driver about the adapters of each screen and puts one Gpu for each into the
 * inventory. get_nv_control_gpu_info opens the display, leaves when that or the extension is
 * missing, and hands the screens to NvidiaDetection. An adapter is filled step by step in one
 * shared Gpu, and the order counts: names come before the mobile check, and current clocks before
 * the performance levels, which stand in for them when they are missing. A query without an answer
 * leaves its fields as they were.
 */
#include "system_info/gpu/nv_control.h"

#include "pci_ids/pci_id_database.h"
#include "system_info/detection_log.h"
#include "system_info/gpu/gpu_names.h"
#include "system_info/gpu/nv_control_queries.h"
#include "system_info/gpu/nv_control_text.h"
#include "system_info/vendors.h"

#include <NVCtrl/NVCtrl.h>

// The # operator takes its argument unexpanded, so the log shows the constant's name while the
// query gets its number.
#define ATTRIBUTE(name) (NvAttribute{name, #name})

namespace {

// The log knows this query by the name of its successor.
constexpr NvAttribute VIDEO_RAM{NV_CTRL_VIDEO_RAM, "NV_CTRL_TOTAL_DEDICATED_GPU_MEMORY"};

/// Two 16-bit numbers in one answer. The second means nothing without the first.
std::pair<int, int> unpack(int packed)
{
    // 0x10de1b80 gives 0x10de and 0x1b80. The mask removes the sign bits that the shift copies
    // down when the packed number is negative.
    const int upper = (packed >> 16) & 0xffff;
    return {upper, upper ? packed & 0xffff : 0};
}

// Holds references only, so the queries, the inventory, the names and the log must outlive it.
class NvidiaDetection
{
public:
    NvidiaDetection(const NvControlQueries &queries, GpuInventory &inventory,
                    const PciIdDatabase &names, DetectionLog &log)
        : queries(queries), inventory(inventory), names(names), log(log)
    {}

    void read_screen(int screen);

private:
    void read_adapter(int id, const QString &driver_version);
    void read_identity(int id, Gpu &gpu);
    void read_type(int id, Gpu &gpu);
    void read_current_clocks(int id, Gpu &gpu);
    void read_performance_levels(int id, Gpu &gpu);
    void read_status(int id, Gpu &gpu);

    const NvControlQueries &queries;
    GpuInventory &inventory;
    const PciIdDatabase &names;
    DetectionLog &log;
};

void NvidiaDetection::read_screen(int screen)
{
    log("  screen #%1", screen);
    if (!queries.is_nvidia_screen(screen)) {
        log("Not xnvctrl screen, skipped");
        return;
    }

    const auto count =
        queries.screen_list_size(screen, ATTRIBUTE(NV_CTRL_BINARY_DATA_GPUS_USED_BY_XSCREEN));
    if (count)
        log("    adapters_count: %1", *count);

    if (const auto mode = queries.screen_text(screen, ATTRIBUTE(NV_CTRL_STRING_SLI_MODE))) {
        log("    sli_mode: %1", *mode);
        inventory.sli_mode = 1;
    }

    const QString driver_version =
        queries.screen_text(screen, ATTRIBUTE(NV_CTRL_STRING_NVIDIA_DRIVER_VERSION)).value_or("");
    log("    driver: %1", driver_version);

    // An unanswered list counts as no adapters.
    for (int id = 0; id < count.value_or(0); ++id)
        read_adapter(id, driver_version);
}

void NvidiaDetection::read_adapter(int id, const QString &driver_version)
{
    log("  Adapter #%1", id);
    Gpu gpu;
    // The screen check has already settled the vendor, so it is filled in first and stands even if
    // the PCI id query is not answered.
    gpu.chip_vendor_id = PCI_VENDOR_NVIDIA;
    gpu.chip_vendor = VENDOR_NVIDIA;
    gpu.driver_version = driver_version;

    // classify_mobile judges by the names, so they must be read before it runs.
    read_identity(id, gpu);
    classify_mobile(gpu, log);
    read_type(id, gpu);
    read_current_clocks(id, gpu);
    read_performance_levels(id, gpu);
    read_status(id, gpu);

    const auto bus = queries.gpu_number(id, ATTRIBUTE(NV_CTRL_PCI_BUS));
    if (bus)
        log("    bus_id: %1", *bus);
    // The bus number is the key; an adapter that does not tell its bus goes under 0.
    inventory.gpus.insert(bus.value_or(0), gpu);
}

void NvidiaDetection::read_identity(int id, Gpu &gpu)
{
    if (const auto product = queries.gpu_text(id, ATTRIBUTE(NV_CTRL_STRING_PRODUCT_NAME))) {
        log("    name: %1", *product);
        gpu.chip_name = clean_gpu_name(*product);
    }
    if (const auto ids = queries.gpu_number(id, ATTRIBUTE(NV_CTRL_PCI_ID))) {
        log("    pci_id: %1", Hex{*ids});
        // One answer carries both ids, the vendor in the upper half and the device in the lower.
        std::tie(gpu.chip_vendor_id, gpu.chip_device_id) = unpack(*ids);
    }
    // Without a device id there is nothing to look up, and the driver's product name stays.
    if (gpu.chip_device_id == 0)
        return;

    // The table's name wins over the driver's: it also holds the code name.
    const QString name = clean_gpu_name(names.deviceName(gpu.chip_vendor_id, gpu.chip_device_id));
    if (!name.isEmpty()) {
        // The split works in place, so chip_name first takes the table's whole text. If that has
        // no bracketed part to split off, it stays as the name.
        gpu.chip_name = name;
        parse_gpu_device_name(gpu.chip_name, gpu.chip_codename, log);
    }
}

void NvidiaDetection::read_type(int id, Gpu &gpu)
{
    const auto bus_type = queries.gpu_number(id, ATTRIBUTE(NV_CTRL_BUS_TYPE));
    if (!bus_type)
        return;
    log("    bus_type: %1", *bus_type);
    // A bus type other than integrated counts as discrete; only a missing answer leaves the type
    // alone.
    gpu.type = *bus_type == NV_CTRL_BUS_TYPE_INTEGRATED ? Gpu::Integrated : Gpu::Discrete;
    if (gpu.type == Gpu::Integrated)
        credit_board_to_chip_maker(gpu);
}

void NvidiaDetection::read_current_clocks(int id, Gpu &gpu)
{
    const auto clocks = queries.gpu_number(id, ATTRIBUTE(NV_CTRL_GPU_CURRENT_CLOCK_FREQS));
    if (!clocks)
        return;
    log("    clocks: %1", *clocks);
    // The GPU clock is in the upper half and the memory clock in the lower: 101585800 is
    // 0x060e1388, which gives 1550 and 5000 MHz.
    std::tie(gpu.current_gpu_clock_mhz, gpu.current_memory_clock_mhz) = unpack(*clocks);
    log("    clocks parsed: gpu_clock = %1, memory_clock = %2", gpu.current_gpu_clock_mhz,
        gpu.current_memory_clock_mhz);
}

void NvidiaDetection::read_performance_levels(int id, Gpu &gpu)
{
    const auto modes = queries.gpu_text(id, ATTRIBUTE(NV_CTRL_STRING_PERFORMANCE_MODES));
    if (!modes)
        return;
    // The parser leaves this alone when no level has an nvclockmax, so it must start as a valid
    // index: 0 is one as soon as the list is not empty.
    int highest = 0;
    const QVector<PerfState> levels = parse_nvctrl_perf_states(*modes, &highest, log);
    if (levels.isEmpty())
        return;

    log("    perf_states_count: %1", levels.size());
    log("    max_perf_state_idx:    %1", highest);
    gpu.base_gpu_clock_mhz = levels[highest].nvclock;
    gpu.base_memory_clock_mhz = levels[highest].memclock;
    // One missing clock is enough to go on, and then both are replaced, so the pair comes from the
    // same level.
    if (gpu.current_gpu_clock_mhz && gpu.current_memory_clock_mhz)
        return;

    const auto current = queries.gpu_number(id, ATTRIBUTE(NV_CTRL_GPU_CURRENT_PERFORMANCE_LEVEL));
    if (!current)
        return;
    log("    current_perf_state: %1", *current);
    // The driver's number is used as an index into the parsed list, so it is checked first: with
    // three levels, only 0 to 2 are taken.
    if (*current >= 0 && *current < levels.size()) {
        gpu.current_gpu_clock_mhz = levels[*current].nvclock;
        gpu.current_memory_clock_mhz = levels[*current].memclock;
    }
}

void NvidiaDetection::read_status(int id, Gpu &gpu)
{
    // Without an answer the old value stays; an answer that has no graphics entry gives -1, the
    // default of GpuUtilization.
    if (const auto load = queries.gpu_text(id, ATTRIBUTE(NV_CTRL_STRING_GPU_UTILIZATION)))
        gpu.utilization = parse_nvctrl_gpu_utilization(*load, log).graphics;

    if (const auto degrees = queries.gpu_number(id, ATTRIBUTE(NV_CTRL_GPU_CORE_TEMPERATURE))) {
        log("    temperature: %1", *degrees);
        gpu.temperature = static_cast<float>(*degrees);
    }
    if (const auto kb = queries.gpu_number(id, VIDEO_RAM)) {
        log("    vram_kb: %1", *kb);
        // The answer is in KB: 8388608 gives 8192 MB.
        gpu.vram_mb = *kb / 1024;
        inventory.note_vram(gpu.vram_mb);
    }
    if (const auto displays =
            queries.gpu_list_size(id, ATTRIBUTE(NV_CTRL_BINARY_DATA_DISPLAYS_CONNECTED_TO_GPU))) {
        log("    displays connected: %1", *displays);
        gpu.connected_displays = *displays;
    }
}

} // namespace

void get_nv_control_gpu_info(GpuInventory &inventory, const PciIdDatabase &names, DetectionLog &log)
{
    // The queries keep the bare pointer, so the display is declared before them and destroyed
    // after them.
    const XDisplay display;
    if (!display.get()) {
        log("  XOpenDisplay failed");
        return;
    }
    const NvControlQueries queries(display.get(), log);
    // This must come before the other queries, which all need the extension on this display.
    if (!queries.has_extension())
        return;

    log("  num_screens: %1", queries.screen_count());
    NvidiaDetection detection(queries, inventory, names, log);
    for (int screen = 0; screen < queries.screen_count(); ++screen)
        detection.read_screen(screen);
}
