/*
 * Turns a Report into the text of a system report. A describe overload for each kind of record
 * yields a list of lines, the helpers below them add counts and separators, and the stream
 * operator puts the sections in order under their headings. Nothing is written until the whole
 * list is joined, so the helpers can still edit lines, as displays_section does.
 */
#include "system_info/report.h"

#include "system_info/text.h"

#include <QTextStream>

// Values become text before they reach the stream, so that its number format neither matters nor
// changes. The labels carry their own padding, which is not the same everywhere.

namespace {

using Lines = QStringList;

// The constants below are built from this one and BLANK, which therefore have to be defined first:
// objects in one source file are initialised in the order of their definitions.
const QString FRAME(74, '/');
const QString BLANK;
// Begins with an empty line, so a list of items needs no separator of its own after its count.
const Lines ITEM_BREAK = {BLANK, FRAME, BLANK};
const Lines SECTION_END = {BLANK, BLANK};

// Indents by four spaces and adds nothing between label and value. A label without trailing
// padding runs straight into its value.
template<typename T>
QString line(const char *label, const T &value)
{
    return QStringLiteral("    ") + label + to_text(value);
}

// Four lines, the last of them empty, so a section's content starts right after it.
Lines heading(const char *title)
{
    return {FRAME, QStringLiteral("/// ") + title, FRAME, BLANK};
}

template<typename T>
Lines core_lines(const char *label, const QVector<T> &values)
{
    // The label stands alone on its line, with BLANK as its value. Without values it is the only
    // line.
    Lines lines = {line(label, BLANK)};
    for (int core = 0; core < values.size(); ++core)
        lines += QStringLiteral("      Core %1: %2").arg(to_text(core), to_text(values[core]));
    return lines;
}

Lines describe(const Platform &platform)
{
    // Indexed by the enumeration's number, so the order must follow Platform::Chassis, and a new
    // enumerator needs a name here.
    constexpr const char *CHASSIS_NAMES[] = {"Unknown", "Desktop", "Notebook"};
    return {
        line("Chassis:    ", CHASSIS_NAMES[platform.chassis]),
        line("Vendor:     ", platform.vendor),
        line("Name:       ", platform.name),
    };
}

Lines describe(const Motherboard &motherboard)
{
    return {line("Vendor:     ", motherboard.vendor), line("Name:       ", motherboard.name)};
}

// Current Frequency is the mean over the cores, and Max Frequency is the limit from cpufreq. The
// highest sampled clock and the base clock are not printed.
Lines describe(const Cpu &cpu)
{
    Lines lines = {
        line("Vendor:                   ", cpu.vendor),
        line("Name:                     ", cpu.name),
        BLANK,
        line("Physical cores:           ", cpu.physical_cores_count),
        line("Logical cores:            ", cpu.logical_cores_count),
        BLANK,
        line("Current Frequency:        ", cpu.current_clock_mhz),
        line("Max Frequency:            ", cpu.max_frequency_mhz),
    };
    lines += core_lines("Cores Frequencies:        ", cpu.cores_frequencies);
    lines += {BLANK, line("Temperature:        ", cpu.temperature)};
    lines += core_lines("Cores Temperatures:        ", cpu.cores_temperatures);
    return lines;
}

// The labels differ from the field names in one pair: "Driver" shows driver_version, and "Driver
// vendor" shows driver. The lowest and highest clocks are left out, although those of temperature
// and utilization are printed.
Lines describe(const Gpu &gpu)
{
    // Follows the numbers of Gpu::Type, as the array above follows those of the chassis.
    constexpr const char *TYPE_NAMES[] = {"Unknown", "Integrated", "Discrete"};
    return {
        line("PNP device id:           ", gpu.pnp_device_id),
        line("Chip vendor id:          ", Hex{gpu.chip_vendor_id}),
        line("Chip device id:          ", Hex{gpu.chip_device_id}),
        line("Device vendor id:        ", Hex{gpu.device_vendor_id}),
        line("Device id:               ", Hex{gpu.device_id}),
        BLANK,
        line("Chip vendor:             ", gpu.chip_vendor),
        line("Chip name:               ", gpu.chip_name),
        line("Chip codename:           ", gpu.chip_codename),
        line("Revision:                ", Hex{gpu.revision}),
        line("Device vendor:           ", gpu.device_vendor),
        line("Device name:             ", gpu.device_name),
        BLANK,
        line("Driver:                  ", gpu.driver_version),
        line("Driver vendor:           ", gpu.driver),
        line("VRAM:                    ", gpu.vram_mb),
        line("VRAM Type:               ", gpu.memory_type),
        BLANK,
        line("Type:                    ", TYPE_NAMES[gpu.type]),
        line("Is mobile:               ", gpu.is_mobile),
        line("Is active:               ", gpu.is_active),
        BLANK,
        line("Base GPU clock:          ", gpu.base_gpu_clock_mhz),
        line("Base memory clock:       ", gpu.base_memory_clock_mhz),
        BLANK,
        line("Current GPU clock:       ", gpu.current_gpu_clock_mhz),
        line("Current memory clock:    ", gpu.current_memory_clock_mhz),
        BLANK,
        line("Utilization:             ", gpu.utilization),
        line("Utilization min:         ", gpu.utilization_min),
        line("Utilization max:         ", gpu.utilization_max),
        BLANK,
        line("Temperature:             ", gpu.temperature),
        line("Temperature min:         ", gpu.temperature_min),
        line("Temperature max:         ", gpu.temperature_max),
        line("Temperature min snapshot:", gpu.temperature_min_snapshot),
        line("Temperature max snapshot:", gpu.temperature_max_snapshot),
        BLANK,
        line("Connected displays:      ", gpu.connected_displays),
        line("Glx vendor:              ", gpu.glx_vendor),
        line("Glx renderer:            ", gpu.glx_renderer),
    };
}

// Two calls share a source line here, yet each still becomes a line of its own in the report.
Lines describe(const Monitor &monitor)
{
    return {
        line("Name:         ", monitor.name),          line("Width:        ", monitor.width),
        line("Height:       ", monitor.height),        line("System Width: ", monitor.system_width),
        line("System Height:", monitor.system_height), line("Logical dpi:  ", monitor.logical_dpi),
        line("Physical dpi: ", monitor.physical_dpi),  line("Is primary:   ", monitor.is_primary),
    };
}

Lines describe(const MemoryModule &module)
{
    return {
        line("Location:     ", module.location),      line("Vendor:       ", module.vendor),
        line("Name:         ", module.name),          line("Capacity:     ", module.capacity_mb),
        line("Frequency:    ", module.frequency_mhz), line("Type:         ", module.type),
    };
}

// The service pack is the one field of Os that is not printed.
Lines describe(const Os &os)
{
    return {
        line("Name:                 ", os.name),
        line("Version:              ", os.version),
        line("Build:                ", os.build),
        line("Distribution name:    ", os.distribution_name),
        line("Distribution version: ", os.distribution_version),
        line("OpenGL version:       ", os.opengl_version),
        line("Vulkan API version:   ", os.vulkan_version),
        line("Xorg version:         ", os.x_version),
    };
}

Lines describe(const UsbDevice &device)
{
    return {
        line("Vendor Id:            ", Hex{device.vendor_id}),
        line("Device Id:            ", Hex{device.device_id}),
        line("Vendor:               ", device.vendor),
        line("Device:               ", device.name),
    };
}

// The describe overload is chosen by the type of the items. Overloads have to stand above this
// template, because argument-dependent lookup does not search the unnamed namespace for the global
// record types.
template<typename List>
Lines describe_each(const List &items)
{
    Lines lines;
    // For a map this visits the values in ascending order of their keys. The GPUs therefore appear
    // by PCI bus, though the bus itself is not printed.
    for (const auto &item : items)
        lines += ITEM_BREAK + describe(item);
    return lines;
}

// An empty list still gives its count of 0, with no separator after it.
template<typename List>
Lines count_and_describe(const List &items)
{
    return Lines{line("Count:    ", items.size())} + describe_each(items);
}

// Has its own summary because the count is followed by the SLI and Crossfire modes. The section
// closes with one empty line where most others have two.
Lines gpu_section(const GpuInventory &graphics)
{
    const Lines summary = {
        line("Count         ", graphics.gpus.size()),
        line("SLI:          ", graphics.sli_mode),
        line("Crossfire:    ", graphics.crossfire_mode),
    };
    return summary + describe_each(graphics.gpus) + Lines{BLANK};
}

/// Here no empty line follows the count.
Lines displays_section(const QVector<Monitor> &monitors)
{
    // The section end is added before the removal, so that index 1 exists even without monitors.
    Lines lines = count_and_describe(monitors) + SECTION_END;
    // Index 0 is the count. Index 1 is the empty line that opens the first ITEM_BREAK or, without
    // monitors, the first line of SECTION_END. With one monitor, the frame thus follows the count
    // directly.
    lines.removeAt(1);
    return lines;
}

} // namespace

// Appending a list to a list adds its lines one by one, so the chains below build a single flat
// list. The order of the statements is the order of the sections.
QTextStream &operator<<(QTextStream &stream, const Report &report)
{
    Lines lines;
    lines << heading("PLATFORM") << describe(report.platform) << SECTION_END;
    lines << heading("MOTHERBOARD") << describe(report.motherboard) << SECTION_END;
    // Without CPUs the heading stands alone, whereas the other lists print a count of 0.
    lines << heading("CPU") << (report.cpus.isEmpty() ? Lines() : count_and_describe(report.cpus))
          << SECTION_END;
    lines << heading("GPU") << gpu_section(report.graphics);
    lines << heading("Displays") << displays_section(report.monitors);
    lines << heading("MEMORY") << line("Total:   ", report.memory_total_amount)
          << count_and_describe(report.memory_modules) << SECTION_END;
    lines << heading("OS") << describe(report.os) << SECTION_END;
    lines << heading("VR USB devices") << count_and_describe(report.usb_devices) << SECTION_END;
    // The log has no heading. It follows the empty lines that close the last section.
    lines << report.log_entries;
    // Qt::endl ends the last line and also flushes the stream.
    return stream << lines.join('\n') << Qt::endl;
}
