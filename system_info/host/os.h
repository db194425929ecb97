/*
 * Declares the detection of the operating system, its distribution and graphics versions.
 */
#pragma once

#include "system_info/gpu/glxinfo.h"
#include "system_info/records.h"

class DetectionLog;
class SystemFiles;

Os detect_os(const SystemFiles &files, const QVector<Glxinfo> &glx_infos, DetectionLog &log);
