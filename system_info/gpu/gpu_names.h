#pragma once

#include "system_info/records.h"

class DetectionLog;

/// Removes the vendor, trademark signs and the size of the memory.
QString clean_gpu_name(QString name);

/// Splits "GP104 [GeForce GTX 1080]" into its two names. A name of another form changes nothing.
bool parse_gpu_device_name(QString &name, QString &codename, DetectionLog &log);

bool is_mobile_gpu(int vendor_id, const QString &name, const QString &codename, DetectionLog &log);
bool is_amd_apu(const QString &name, DetectionLog &log);

/// An integrated or mobile GPU has no board of its own, so the chip's maker stands for the board's.
void credit_board_to_chip_maker(Gpu &gpu);

/// Sets is_mobile from the names.
void classify_mobile(Gpu &gpu, DetectionLog &log);
/// Sets the type of an AMD adapter from its names.
void classify_amd_type(Gpu &gpu, DetectionLog &log);
