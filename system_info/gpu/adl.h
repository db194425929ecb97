#pragma once

#include "system_info/gpu/gpu_inventory.h"

class DetectionLog;

/// Adds the adapters that AMD's display library reports, where it is installed, and decides
/// crossfire_mode.
void get_amd_adl_gpu_info(GpuInventory &inventory, DetectionLog &log);
