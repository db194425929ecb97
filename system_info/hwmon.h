#pragma once

#include <QHash>
#include <QStringList>
#include <QVector>

#include <optional>

class DetectionLog;
class SystemFiles;

struct HwmonTemperatures
{
    /// One list for each package: its own temperature, then those of its cores.
    QVector<QVector<float>> cpu_package_temperatures;
    /// By PCI bus, for every PCI device that has a sensor.
    QHash<int, float> gpu_temperatures;
};

HwmonTemperatures get_hwmon_temperatures(const SystemFiles &files, DetectionLog &log);

/// The paths of a sensor's temperature files, its main one first.
QStringList temperature_inputs(const SystemFiles &files, const QString &sensor);
/// In degrees Celsius.
std::optional<float> read_temperature(const SystemFiles &files, const QString &input,
                                      DetectionLog &log);
