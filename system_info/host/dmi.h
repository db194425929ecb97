/*
 * Declares the DMI readers; texts that cannot be read come back empty.
 */
#pragma once

#include "system_info/records.h"

class DetectionLog;
class SystemFiles;

Platform detect_platform(const SystemFiles &files, DetectionLog &log);
Motherboard detect_motherboard(const SystemFiles &files, DetectionLog &log);
