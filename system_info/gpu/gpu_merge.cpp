/*
 * Merges the findings of DRM, glxinfo, the PCI list and the sensors into the inventory, matched by
 * PCI bus. Most fields go through fill, so the source merged first wins and later ones close gaps.
 * Within a device the steps build on each other: ids lead to names, names are split into name and
 * code name, and those decide whether the chip is integrated or mobile. Changing that order would
 * make the later steps work on empty or unsplit text.
 */
#include "system_info/gpu/gpu_merge.h"

#include "pci_ids/pci_id_database.h"
#include "system_info/gpu/gpu_names.h"
#include "system_info/vendors.h"

namespace {

// A number of 0 or an empty string counts as missing. A missing value changes nothing, so a later
// source can still fill the field.
template<typename T>
void fill(T &field, const T &value)
{
    if (field == T())
        field = value;
}

template<typename Device>
void fill_ids(Gpu &gpu, const Device &device)
{
    fill(gpu.chip_vendor_id, device.vendor_id);
    fill(gpu.chip_device_id, device.device_id);
    fill(gpu.device_vendor_id, device.subsystem_vendor_id);
    fill(gpu.device_id, device.subsystem_device_id);
}

// Each lookup needs nonzero ids and a name that is still empty. As existing names are kept, a
// later merge doesn't undo the split that fill_codename made in them.
void fill_names(Gpu &gpu, const PciIdDatabase &names)
{
    if (gpu.chip_vendor.isEmpty() && gpu.chip_vendor_id)
        gpu.chip_vendor = names.vendorName(gpu.chip_vendor_id);
    if (gpu.chip_name.isEmpty() && gpu.chip_device_id)
        gpu.chip_name = clean_gpu_name(names.deviceName(gpu.chip_vendor_id, gpu.chip_device_id));
    if (gpu.device_vendor.isEmpty() && gpu.device_vendor_id)
        gpu.device_vendor = names.vendorName(gpu.device_vendor_id);
    if (gpu.device_name.isEmpty() && gpu.chip_vendor_id && gpu.chip_device_id
        && gpu.device_vendor_id && gpu.device_id) {
        gpu.device_name = clean_gpu_name(names.deviceName(gpu.chip_vendor_id, gpu.chip_device_id,
                                                          gpu.device_vendor_id, gpu.device_id));
    }
}

/// Where both names carry a code name, the board's is kept.
void fill_codename(Gpu &gpu, DetectionLog &log)
{
    if (!gpu.chip_codename.isEmpty())
        return;
    // Both calls write to the same code name, the second over the first. A board name without
    // brackets leaves the chip's code name in place.
    parse_gpu_device_name(gpu.chip_name, gpu.chip_codename, log);
    if (!gpu.device_name.isEmpty())
        parse_gpu_device_name(gpu.device_name, gpu.chip_codename, log);
}

void fill_kind(Gpu &gpu, DetectionLog &log)
{
    if (gpu.type == Gpu::UnknownType && is_amd_vendor(gpu.chip_vendor_id))
        classify_amd_type(gpu, log);
    // A negative value means undecided. classify_mobile sets 0 or 1, so a later merge doesn't
    // decide again.
    if (gpu.is_mobile < 0 && gpu.chip_vendor_id != PCI_VENDOR_INTEL)
        classify_mobile(gpu, log);
}

void fill_readings(Gpu &gpu, const DrmDevice &device)
{
    fill(gpu.current_gpu_clock_mhz, device.current_gpu_clock_mhz);
    fill(gpu.base_gpu_clock_mhz, device.max_gpu_clock_mhz);
    fill(gpu.current_memory_clock_mhz, device.current_memory_clock_mhz);
    fill(gpu.base_memory_clock_mhz, device.max_memory_clock_mhz);
    fill(gpu.temperature, device.temperature);
    // The flag tells that some connector is in use, not how many, so 1 is the highest count this
    // source can give.
    fill(gpu.connected_displays, device.enabled ? 1 : 0);
    fill(gpu.vram_mb, device.vram_mb);
}

void fill_glx(Gpu &gpu, const Glxinfo &glx)
{
    fill(gpu.driver_version, glx.driver_version);
    fill(gpu.vram_mb, glx.video_memory_mb);
    gpu.glx_vendor = glx.vendor;
    gpu.glx_renderer = glx.renderer;
}

} // namespace

void merge_drm_devices(GpuInventory &inventory, const QMap<int, DrmDevice> &devices,
                       const QVector<Glxinfo> &glx_infos, const PciIdDatabase &names,
                       DetectionLog &log)
{
    for (auto device = devices.begin(); device != devices.end(); ++device) {
        // Adds an empty Gpu when no earlier source knew this bus.
        Gpu &gpu = inventory.gpus[device.key()];
        fill(gpu.driver, device->driver);
        fill_ids(gpu, *device);
        fill_names(gpu, names);
        fill_codename(gpu, log);
        fill_kind(gpu, log);
        fill_readings(gpu, *device);
        // The card's position doubles as the index of its glxinfo record, and the test covers a
        // list that is shorter. The video memory from DRM has been filled in by now, so glxinfo's
        // amount counts only where that was 0.
        if (device->card_index < glx_infos.size())
            fill_glx(gpu, glx_infos[device->card_index]);
        // Comes after both sources of the amount, so the maximum takes in whichever was used.
        inventory.note_vram(gpu.vram_mb);
    }
}

void merge_pci_devices(GpuInventory &inventory, const QMap<int, PciDevice> &devices,
                       const PciIdDatabase &names, DetectionLog &log)
{
    for (auto device = devices.begin(); device != devices.end(); ++device) {
        Gpu &gpu = inventory.gpus[device.key()];
        fill_ids(gpu, *device);
        fill(gpu.revision, device->revision);
        fill_names(gpu, names);
        if (gpu.chip_vendor_id != PCI_VENDOR_INTEL)
            fill_codename(gpu, log);
        fill_kind(gpu, log);
        fill(gpu.driver, device->kernel_driver);
    }
}

void merge_hwmon_temperatures(GpuInventory &inventory, const QHash<int, float> &temperatures)
{
    for (auto gpu = inventory.gpus.begin(); gpu != inventory.gpus.end(); ++gpu) {
        // In the last two tests only a 0 rules the adapter out; a negative value passes. A bus
        // without a sensor gets the adapter's own temperature back as the default, so nothing
        // changes.
        if (gpu->temperature <= 0 && gpu->connected_displays != 0 && gpu->is_active != 0)
            gpu->temperature = temperatures.value(gpu.key(), gpu->temperature);
    }
}
