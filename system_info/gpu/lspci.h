#pragma once

#include <QMap>
#include <QString>

class DetectionLog;

struct PciDevice
{
    int vendor_id = 0;
    int device_id = 0;
    int subsystem_vendor_id = 0;
    int subsystem_device_id = 0;
    int revision = 0;
    QString kernel_driver;
};

/// The display devices that lspci lists, by PCI bus.
QMap<int, PciDevice> get_gpu_pci_devices(DetectionLog &log);
