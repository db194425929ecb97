#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// What SystemInfo finds out. A field that no source could fill keeps its initial value: -1 where 0
// would be an answer, otherwise 0 or the empty string. Temperatures are in degrees Celsius, loads
// in percent. The numbers behind the enumerations are stored in results.

struct Platform
{
    enum Chassis : int { UnknownChassis = 0, Desktop = 1, Notebook = 2 };

    Chassis chassis = UnknownChassis;
    QString vendor;
    QString name;
};

struct Motherboard
{
    QString vendor;
    QString name;
};

/// One physical package.
struct Cpu
{
    QString vendor;
    QString name;
    int base_clock_mhz = 0;    ///< As the model name states it.
    int max_frequency_mhz = 0; ///< The limit that cpufreq reports.
    int current_clock_mhz = 0; ///< The mean of cores_frequencies.
    int max_clock_mhz = 0;     ///< The highest current_clock_mhz that was sampled.
    int physical_cores_count = 0;
    int logical_cores_count = 0;
    QVector<int> cores_frequencies; ///< MHz, one for each logical processor.
    QVector<float> cores_temperatures;
    float temperature = 0;
};

/// One graphics adapter. "chip" is the GPU itself, "device" the board that carries it.
struct Gpu
{
    enum Type : int { UnknownType = 0, Integrated = 1, Discrete = 2 };

    QString pnp_device_id; ///< No Linux source has it.
    int chip_vendor_id = 0;
    int chip_device_id = 0;
    int device_vendor_id = 0;
    int device_id = 0;
    int revision = 0;
    QString chip_vendor;
    QString chip_name;
    QString chip_codename;
    QString device_vendor;
    QString device_name;
    QString driver;
    QString driver_version;
    int base_gpu_clock_mhz = 0; ///< The highest clock level.
    int base_memory_clock_mhz = 0;
    int current_gpu_clock_mhz = 0;
    int current_memory_clock_mhz = 0;
    int gpu_clock_min_mhz = 0;
    int gpu_clock_max_mhz = 0;
    int memory_clock_min_mhz = 0;
    int memory_clock_max_mhz = 0;
    float temperature = 0;
    float temperature_min = 0;
    float temperature_max = 0;
    int temperature_min_snapshot = 0; ///< The index of the GpuSample that set temperature_min.
    int temperature_max_snapshot = 0;
    int utilization = -1;
    int utilization_min = -1;
    int utilization_max = -1;
    int vram_mb = 0;
    QString memory_type;
    int connected_displays = -1;
    int is_mobile = -1;
    Type type = UnknownType;
    int is_active = -1; ///< 1 when the adapter rendered the run, 0 when it did not.
    QString glx_vendor;
    QString glx_renderer;
};

/// One Xinerama screen, which gives only system_width, system_height and is_primary.
struct Monitor
{
    QString name;
    int width = 0;
    int height = 0;
    int system_width = 0;
    int system_height = 0;
    float logical_dpi = 0;
    float physical_dpi = 0;
    bool is_primary = false;
};

/// Results and reports have room for these, but no Linux source lists them.
struct MemoryModule
{
    QString location;
    QString vendor;
    QString name;
    QString type;
    int capacity_mb = 0;
    int frequency_mhz = 0;
};

struct Os
{
    QString name;
    QString version;      ///< The kernel release.
    QString build;        ///< No Linux source has it.
    int service_pack = 0; ///< No Linux source has it.
    QString distribution_name;
    QString distribution_version;
    QString x_version;
    QString opengl_version;
    QString vulkan_version;
};

/// A VR headset.
struct UsbDevice
{
    int vendor_id = 0;
    int device_id = 0;
    QString vendor;
    QString name; ///< No Linux source has it.
};

struct CpuState
{
    QVector<int> cores_frequencies;
    QVector<float> cores_temperatures;
    float temperature = 0;
    int current_clock_mhz = 0;
};

struct CpuSample
{
    qint64 time_ms = 0;        ///< Since the Unix epoch.
    QVector<CpuState> entries; ///< One for each package.
};

struct GpuState
{
    float temperature = 0;
    int current_gpu_clock_mhz = 0;
    int current_memory_clock_mhz = 0;
    int utilization = 0;
};

struct GpuSample
{
    qint64 time_ms = 0;          ///< Since the Unix epoch.
    QMap<int, GpuState> entries; ///< By PCI bus.
};
