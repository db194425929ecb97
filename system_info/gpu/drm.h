#pragma once

#include <QMap>
#include <QString>

class DetectionLog;
class SystemFiles;

struct DrmDevice
{
    QString driver;
    int vendor_id = 0;
    int device_id = 0;
    int subsystem_vendor_id = 0;
    int subsystem_device_id = 0;
    int vram_mb = 0;
    float temperature = 0;
    /// The position among the cards found, by ascending card number. The number itself will not
    /// do: it starts at 1 where the boot framebuffer was card0.
    int card_index = 0;
    int current_gpu_clock_mhz = 0;
    int max_gpu_clock_mhz = 0;
    int current_memory_clock_mhz = 0;
    int max_memory_clock_mhz = 0;
    bool enabled = false; ///< One of the card's connectors is.
};

/// The DRM cards that are PCI devices, by bus, as they are at this moment.
QMap<int, DrmDevice> parse_gpu_drm_files(const SystemFiles &files, DetectionLog &log);

int count_drm_cards(const SystemFiles &files, DetectionLog &log);
