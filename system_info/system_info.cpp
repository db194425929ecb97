/*
 * Runs the detections and keeps their results for the getters, the sampling and the report. The
 * constructor gathers what later steps share: PCI devices, GLX data and sensor temperatures. Many
 * getters detect on first use and then answer from the stored result. Between reset_states and the
 * getters, collect_states fills two histories, from which get_cpus and get_gpus derive their
 * extremes.
 */
#include "system_info/system_info.h"

#include "system_info/active_adapters.h"
#include "system_info/gpu/adapters_count.h"
#include "system_info/gpu/adl.h"
#include "system_info/gpu/gpu_merge.h"
#include "system_info/gpu/nv_control.h"
#include "system_info/host/cpus.h"
#include "system_info/host/dmi.h"
#include "system_info/host/memory.h"
#include "system_info/host/monitors.h"
#include "system_info/host/os.h"
#include "system_info/host/usb.h"
#include "system_info/report.h"
#include "system_info/samples.h"
#include "system_info/statistics.h"
#include "system_info/x_display.h"

#include <QDateTime>

SystemInfo::SystemInfo(const QString &root) : files(root)
{
    XDisplay::enable_locking();

    pci_devices = get_gpu_pci_devices(log);
    // The order is fixed by the data: the PCI devices feed the count, and the count feeds
    // parse_glx_info.
    const int adapters_count = gpu_get_adapters_count(files, pci_devices, log);
    glx_infos = parse_glx_info(adapters_count, log);
    hwmon = get_hwmon_temperatures(files, log);
}

Platform SystemInfo::get_platform()
{
    if (!platform)
        platform = detect_platform(files, log);
    return *platform;
}

Motherboard SystemInfo::get_motherboard()
{
    if (!motherboard)
        motherboard = detect_motherboard(files, log);
    return *motherboard;
}

Os SystemInfo::get_os()
{
    if (!os)
        os = detect_os(files, glx_infos, log);
    return *os;
}

QVector<Cpu> SystemInfo::get_cpus()
{
    if (cpus.isEmpty())
        cpus = detect_cpus(files, hwmon.cpu_package_temperatures, log);
    // Done on each call, because collect_states replaces the records and lengthens the history.
    update_cpus_max_clock(cpus, cpus_states);
    return cpus;
}

QVector<MemoryModule> SystemInfo::get_memory_modules()
{
    // The list is always empty. The call matters for its side effect, which refreshes the total
    // amount of memory.
    detect_memory_modules();
    return {};
}

int SystemInfo::get_memory_total_amount()
{
    // A failed read leaves -1, so the next call tries again.
    if (memory_total_amount == -1)
        detect_memory_modules();
    return memory_total_amount;
}

QMap<int, Gpu> SystemInfo::get_gpus()
{
    // A reference, so that the statistics and active flags remain in the stored inventory for
    // write_report.
    GpuInventory &inventory = detected_graphics();
    update_gpus_statistics(inventory.gpus, gpus_states);
    determine_active_adapters(
        inventory, [this] { return get_platform().chassis; }, log);
    return inventory.gpus;
}

int SystemInfo::get_sli_mode()
{
    return detected_graphics().sli_mode;
}

int SystemInfo::get_crossfire_mode()
{
    return detected_graphics().crossfire_mode;
}

int SystemInfo::get_available_vram_amount()
{
    return detected_graphics().available_vram_amount;
}

QVector<Monitor> SystemInfo::get_monitors()
{
    // Detected anew on each call. The stored copy spares write_report a second detection.
    monitors = detect_monitors();
    return monitors;
}

QVector<UsbDevice> SystemInfo::get_usb_devices()
{
    usb_devices = detect_usb_devices(log);
    return usb_devices;
}

void SystemInfo::reset_states(int capacity)
{
    cpus_states = {};
    gpus_states = {};
    // Room for this many samples avoids reallocation while sampling. Unchanged states are not
    // added, so fewer may arrive.
    cpus_states.reserve(capacity);
    gpus_states.reserve(capacity);
}

void SystemInfo::collect_states()
{
    // Sampling repeats the detections on each call and would flood the log. A return added before
    // the end would leave logging off.
    log.set_enabled(false);
    cpus = detect_cpus(files, hwmon.cpu_package_temperatures, log);
    // One time for both samples lets CPU and GPU entries be matched.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    append_if_changed(cpus_states, take_sample(cpus, now));
    // detected_graphics would hand back the stored values; a sample needs fresh ones.
    detect_gpus();
    append_if_changed(gpus_states, take_sample(graphics.gpus, now));
    log.set_enabled(true);
}

void SystemInfo::write_report(QTextStream &stream)
{
    Report report;
    report.platform = get_platform();
    report.motherboard = get_motherboard();
    report.cpus = get_cpus();
    report.graphics = detected_graphics(); // As the result left them: nothing is decided anew.
    report.monitors = monitors.isEmpty() ? get_monitors() : monitors;
    // Must come before the next line, as it fills the total that is read there.
    report.memory_modules = get_memory_modules();
    report.memory_total_amount = memory_total_amount;
    report.os = get_os();
    report.usb_devices = usb_devices.isEmpty() ? get_usb_devices() : usb_devices;
    // Taken after the getters, so that what they log is included.
    report.log_entries = log.entries();
    stream << report;
}

// Starts from an empty inventory, which also drops earlier statistics; get_gpus derives them again
// from the history.
void SystemInfo::detect_gpus()
{
    // The makers' own interfaces know most, so they come first.
    graphics = {};
    get_nv_control_gpu_info(graphics, pci_id_database, log);
    get_amd_adl_gpu_info(graphics, log);
    merge_drm_devices(graphics, parse_gpu_drm_files(files, log), glx_infos, pci_id_database, log);
    merge_pci_devices(graphics, pci_devices, pci_id_database, log);
    merge_hwmon_temperatures(graphics, hwmon.gpu_temperatures);
}

void SystemInfo::detect_memory_modules()
{
    log("-- detect_memory_modules --");
    // A failed read keeps the amount known before.
    memory_total_amount = read_memory_total(files, log).value_or(memory_total_amount);
}

GpuInventory &SystemInfo::detected_graphics()
{
    // With no adapter found, each call runs the detection again.
    if (graphics.gpus.isEmpty())
        detect_gpus();
    return graphics;
}
