/*
 * Reads the kernel's hardware sensors under /sys/class/hwmon. The driver name of a sensor decides
 * its path: coretemp sensors become one list of temperatures per CPU package, others are filed
 * under the bus of their PCI device. Both paths share temperature_inputs to find the files and
 * read_temperature to convert them.
 */
#include "system_info/hwmon.h"

#include "system_info/detection_log.h"
#include "system_info/system_files.h"

#include <cmath>

namespace {

// Captures the bus alone: "PCI_SLOT_NAME=0000:0a:00.0" gives "0a", which is bus 10.
const auto R_HWMON_PCI_SLOT = compiled("PCI_SLOT_NAME=[0-9a-f]{4}:([0-9a-f]{2})", ANY_CASE);

const QString HWMON_FOLDER = QStringLiteral("/sys/class/hwmon");
constexpr int NO_BUS = -1;

// An unreadable input is skipped without a placeholder, so later temperatures move up one
// position.
QVector<float> read_cpu_sensor(const SystemFiles &files, const QString &sensor, DetectionLog &log)
{
    log("  bus_id: %1", NO_BUS);
    QVector<float> temperatures;
    for (const QString &input : temperature_inputs(files, sensor)) {
        if (const auto temperature = read_temperature(files, input, log)) {
            log("  add to CPU cores: %1", *temperature);
            temperatures.append(*temperature);
        }
    }
    return temperatures;
}

void read_pci_sensor(const SystemFiles &files, const QString &sensor,
                     QHash<int, float> &temperatures, DetectionLog &log)
{
    const auto slot =
        R_HWMON_PCI_SLOT.match(files.read(sensor + "/device/uevent", log).value_or(""));
    // A sensor that belongs to no PCI device ends here and adds nothing.
    if (!slot.hasMatch())
        return;

    const int bus = captured_hex(slot, 1);
    log("  bus_id: %1", bus);
    for (const QString &input : temperature_inputs(files, sensor)) {
        if (const auto temperature = read_temperature(files, input, log)) {
            log("  add to PCI devices: %1 %2", bus, *temperature);
            temperatures.insert(bus, *temperature);
            // One temperature stands for the device, the first that can be read. A later sensor on
            // the same bus replaces it.
            return;
        }
    }
}

} // namespace

HwmonTemperatures get_hwmon_temperatures(const SystemFiles &files, DetectionLog &log)
{
    log("-- get_hwmon_temperatures --");
    if (!files.exists(HWMON_FOLDER)) {
        log("  %1 not found", HWMON_FOLDER);
        return {};
    }

    HwmonTemperatures found;
    // The list is ordered by number, so hwmon2 comes before hwmon10 and packages are appended in
    // that order.
    for (const QString &name : files.list(HWMON_FOLDER, "hwmon")) {
        const QString sensor = HWMON_FOLDER + '/' + name;
        const auto name_file = files.read(sensor + "/name", log);
        if (!name_file)
            continue;

        // The file ends in a line break, which simplified() removes before the first word is
        // taken.
        const QString driver = name_file->simplified().section(' ', 0, 0);
        log("  name: %1", driver);
        if (driver.contains("coretemp"))
            found.cpu_package_temperatures.append(read_cpu_sensor(files, sensor, log));
        else
            read_pci_sensor(files, sensor, found.gpu_temperatures, log);
    }
    return found;
}

QStringList temperature_inputs(const SystemFiles &files, const QString &sensor)
{
    QStringList inputs = files.list(sensor, "temp", "_input");
    for (QString &input : inputs)
        input.prepend(sensor + '/');
    return inputs;
}

std::optional<float> read_temperature(const SystemFiles &files, const QString &input,
                                      DetectionLog &log)
{
    log("  file name: %1", input);
    const auto text = files.read(input, log);
    if (!text)
        return std::nullopt;

    const float number = text->toFloat();
    log("  temperature: %1", number);
    // Text that is no number also reads as 0, so nothing is returned only when the file cannot be
    // read. 45000 becomes 45, while 45 stays as it is.
    const float reading = std::isfinite(number) ? number : 0;
    return reading > 1000 ? reading / 1000 : reading; // Most drivers count in millidegrees.
}
