#pragma once

#include "system_info/gpu/gpu_inventory.h"

class DetectionLog;
class PciIdDatabase;

/// Adds the GPUs of the X screens that NVIDIA's driver runs, and sets sli_mode. Returns false
/// if the X server says that it lacks the extension.
bool get_nv_control_gpu_info(GpuInventory &inventory, const PciIdDatabase &names,
                             DetectionLog &log);
