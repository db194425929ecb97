/*
 * Declares the CPU detection; each temperature list holds the package first, then its cores.
 */
#pragma once

#include "system_info/records.h"

class DetectionLog;
class SystemFiles;

QVector<Cpu> detect_cpus(const SystemFiles &files,
                         const QVector<QVector<float>> &cpu_package_temperatures,
                         DetectionLog &log);
