#include "launcher/results/system_sections.h"

#include "launcher/results/sample_history.h"
#include "launcher/results/variant_list.h"
#include "system_info/system_info.h"

namespace {

// The narrow integers of the records are promoted to int on their way into a QVariant.

QVariantMap platformMap(const Platform &platform)
{
    return {{"chassis", platform.chassis}, {"vendor", platform.vendor}, {"name", platform.name}};
}

QVariantMap motherboardMap(const Motherboard &motherboard)
{
    return {{"vendor", motherboard.vendor}, {"name", motherboard.name}};
}

QVariantMap osMap(const Os &os)
{
    return {
        {"name", os.name},
        {"version", os.version},
        {"build", os.build},
        {"service_pack", os.service_pack},
        {"distribution_name", os.distribution_name},
        {"distribution_version", os.distribution_version},
        {"x_version", os.x_version},
        {"opengl_version", os.opengl_version},
        {"vulkan_version", os.vulkan_version},
    };
}

QVariantMap moduleMap(const MemoryModule &module)
{
    return {
        {"location", module.location},
        {"vendor", module.vendor},
        {"name", module.name},
        {"type", module.type},
        {"capacity_mb", module.capacity_mb},
        {"frequency_mhz", module.frequency_mhz},
    };
}

QVariantMap cpuMap(const Cpu &cpu)
{
    return {
        {"vendor", cpu.vendor},
        {"name", cpu.name},
        {"base_clock_mhz", cpu.base_clock_mhz},
        {"boost_clock_mhz", cpu.max_clock_mhz},
        {"max_clock_mhz", cpu.max_clock_mhz},
        {"current_clock_mhz", cpu.current_clock_mhz},
        {"temperature", cpu.temperature},
        {"physical_cores_count", cpu.physical_cores_count},
        {"logical_cores_count", cpu.logical_cores_count},
    };
}

QVariantMap gpuMap(const Gpu &gpu)
{
    return {
        {"pnp_device_id", gpu.pnp_device_id},
        {"chip_vendor_id", gpu.chip_vendor_id},
        {"chip_device_id", gpu.chip_device_id},
        {"device_vendor_id", gpu.device_vendor_id},
        {"device_id", gpu.device_id},
        {"revision", gpu.revision},
        {"chip_vendor", gpu.chip_vendor},
        {"chip_name", gpu.chip_name},
        {"chip_codename", gpu.chip_codename},
        {"device_vendor", gpu.device_vendor},
        {"device_name", gpu.device_name},
        {"driver", gpu.driver},
        {"driver_version", gpu.driver_version},
        {"base_gpu_clock_mhz", gpu.base_gpu_clock_mhz},
        {"base_memory_clock_mhz", gpu.base_memory_clock_mhz},
        {"current_gpu_clock_mhz", gpu.current_gpu_clock_mhz},
        {"current_memory_clock_mhz", gpu.current_memory_clock_mhz},
        {"temperature", gpu.temperature},
        {"vram_mb", gpu.vram_mb},
        {"memory_type", gpu.memory_type},
        {"is_mobile", gpu.is_mobile},
        {"is_active", gpu.is_active},
        {"type", gpu.type},
        {"glx_vendor", gpu.glx_vendor},
        {"glx_renderer", gpu.glx_renderer},
    };
}

QVariantMap monitorMap(const Monitor &monitor)
{
    return {
        {"width", monitor.width},
        {"height", monitor.height},
        {"logical_dpi", monitor.logical_dpi},
        {"physical_dpi", monitor.physical_dpi},
        {"is_primary", monitor.is_primary},
    };
}

QVariantMap usbDeviceMap(const UsbDevice &device)
{
    return {
        {"vendor_id", device.vendor_id},
        {"device_id", device.device_id},
        {"vendor", device.vendor},
        {"name", device.name},
    };
}

QVariantMap memoryMap(SystemInfo &system)
{
    QVariantMap memory{{"total_amount", system.get_memory_total_amount()}};
    const QVariantList modules = toVariantList(system.get_memory_modules(), moduleMap);
    if (!modules.isEmpty())
        memory["modules"] = modules;
    return memory;
}

} // namespace

// The order matters: several getters detect or recompute.
QVariantMap systemSections(SystemInfo &system)
{
    QVariantMap map;
    map["platform"] = platformMap(system.get_platform());
    map["motherboard"] = motherboardMap(system.get_motherboard());
    map["os"] = osMap(system.get_os());
    map["memory"] = memoryMap(system);
    map["cpus"] = toVariantList(system.get_cpus(), cpuMap);

    const QMap<int, Gpu> gpus = system.get_gpus();
    const GpuExtremes extremes = gpuExtremes(gpus);
    map["gpus"] = toVariantList(gpus, gpuMap);
    if (!gpus.isEmpty()) {
        map["gpu_temperature_min"] = extremes.temperature.min;
        map["gpu_temperature_max"] = extremes.temperature.max;
        map["gpu_utilization_min"] = extremes.utilization.min;
        map["gpu_utilization_max"] = extremes.utilization.max;
    }

    map["sli_mode"] = system.get_sli_mode();
    map["crossfire_mode"] = system.get_crossfire_mode();
    map["monitors"] = toVariantList(system.get_monitors(), monitorMap);
    map["usb_devices"] = toVariantList(system.get_usb_devices(), usbDeviceMap);
    map["cpus_states"] = thinnedHistory(system.get_cpus_states());
    map["gpus_states"] = thinnedHistory(system.get_gpus_states(), extremes.temperature);
    return map;
}
