#pragma once

#include "system_info/gpu/drm.h"
#include "system_info/gpu/glxinfo.h"
#include "system_info/gpu/gpu_inventory.h"
#include "system_info/gpu/lspci.h"

#include <QHash>

class PciIdDatabase;

// What Linux itself knows adds the adapters that no earlier source saw, and fills the fields that
// are still empty in the others.

void merge_drm_devices(GpuInventory &inventory, const QMap<int, DrmDevice> &devices,
                       const QVector<Glxinfo> &glx_infos, const PciIdDatabase &names,
                       DetectionLog &log);

void merge_pci_devices(GpuInventory &inventory, const QMap<int, PciDevice> &devices,
                       const PciIdDatabase &names, DetectionLog &log);

/// Adds no adapters: disks and network cards have sensors too.
void merge_hwmon_temperatures(GpuInventory &inventory, const QHash<int, float> &temperatures);
