#pragma once

#include "system_info/records.h"

#include <algorithm>

/// What one GPU detection finds. Every source knows an adapter by its PCI bus.
struct GpuInventory
{
    QMap<int, Gpu> gpus;
    int available_vram_amount = -1; ///< The largest video memory, in MB.
    int sli_mode = -1;
    int crossfire_mode = -1;

    void note_vram(int vram_mb)
    {
        available_vram_amount = std::max(available_vram_amount, vram_mb);
    }
};
