#pragma once

#include "system_info/gpu/gpu_inventory.h"

class DetectionLog;
class PciIdDatabase;

/// Adds the GPUs of the X screens that NVIDIA's driver runs, and sets sli_mode.
void get_nv_control_gpu_info(GpuInventory &inventory, const PciIdDatabase &names,
                             DetectionLog &log);
