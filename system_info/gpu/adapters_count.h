#pragma once

#include "system_info/gpu/lspci.h"

class SystemFiles;

/// The number of graphics adapters by lspci, else by xrandr, else by the DRM cards.
int gpu_get_adapters_count(const SystemFiles &files, const QMap<int, PciDevice> &pci_devices,
                           DetectionLog &log);
