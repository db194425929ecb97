#pragma once

#include "system_info/gpu/gpu_inventory.h"

#include <functional>

class DetectionLog;

/// Decides from the statistics which adapters rendered the run, and sets their is_active.
/// \a chassis is asked only where two adapters or more need it, so that its detection logs there.
void determine_active_adapters(GpuInventory &inventory,
                               const std::function<Platform::Chassis()> &chassis,
                               DetectionLog &log);
