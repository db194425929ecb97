#pragma once

#include "pci_ids/pci_id_database.h"
#include "system_info/detection_log.h"
#include "system_info/gpu/glxinfo.h"
#include "system_info/gpu/gpu_inventory.h"
#include "system_info/gpu/lspci.h"
#include "system_info/hwmon.h"
#include "system_info/records.h"
#include "system_info/system_files.h"

#include <optional>

class QTextStream;

/// The inventory of the machine, and the CPU and GPU samples of the current run.
///
/// A getter detects what it returns when it is first asked. Nothing fails: what cannot be found
/// keeps its initial value, and the detection log at the end of the report says why.
class SystemInfo
{
public:
    /// Reads /sys, /proc and /etc under \a root, and takes the external tools from PATH.
    explicit SystemInfo(const QString &root = "/");
    Q_DISABLE_COPY_MOVE(SystemInfo)

    Platform get_platform();
    Motherboard get_motherboard();
    Os get_os();
    QVector<Cpu> get_cpus();
    /// Always empty on Linux.
    QVector<MemoryModule> get_memory_modules();
    /// In MB; -1 when unknown.
    int get_memory_total_amount();

    /// By PCI bus, with the statistics of the samples and with is_active decided.
    QMap<int, Gpu> get_gpus();
    /// 1 or -1.
    int get_sli_mode();
    /// 1, 0, or -1 without AMD's display library.
    int get_crossfire_mode();
    /// The largest video memory in MB; -1 when unknown.
    int get_available_vram_amount();

    /// Asks the X server on every call.
    QVector<Monitor> get_monitors();
    /// Runs lsusb on every call.
    QVector<UsbDevice> get_usb_devices();

    /// Forgets all samples and makes room for \a capacity new ones.
    void reset_states(int capacity);
    /// Samples the CPUs and GPUs. A sample that equals the one before it is not kept.
    void collect_states();
    const QVector<CpuSample> &get_cpus_states() const { return cpus_states; }
    const QVector<GpuSample> &get_gpus_states() const { return gpus_states; }

    /// Describes the machine in plain text, followed by the detection log.
    void write_report(QTextStream &stream);

private:
    void detect_gpus();
    void detect_memory_modules();
    /// Detects for as long as no GPU has been found.
    GpuInventory &detected_graphics();

    const SystemFiles files;
    const PciIdDatabase pci_id_database;
    DetectionLog log;

    // Read once, by the constructor: these sources are too slow for a sampling tick.
    QMap<int, PciDevice> pci_devices;
    QVector<Glxinfo> glx_infos;
    HwmonTemperatures hwmon;

    std::optional<Platform> platform;
    std::optional<Motherboard> motherboard;
    std::optional<Os> os;
    QVector<Cpu> cpus;
    GpuInventory graphics;
    QVector<Monitor> monitors;
    int memory_total_amount = -1;
    QVector<UsbDevice> usb_devices;

    QVector<CpuSample> cpus_states;
    QVector<GpuSample> gpus_states;
};
