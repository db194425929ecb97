#pragma once

#include "system_info/gpu/gpu_inventory.h"

class DetectionLog;

/// Decides from the statistics which adapters rendered the run, and sets their is_active.
void determine_active_adapters(GpuInventory &inventory, Platform::Chassis chassis,
                               DetectionLog &log);
