/*
 * Gathers the results of the detections in one plain record, which the stream operator prints
 * without looking anything up.
 */
#pragma once

#include "system_info/gpu/gpu_inventory.h"

#include <QStringList>

class QTextStream;

struct Report
{
    Platform platform;
    Motherboard motherboard;
    QVector<Cpu> cpus;
    GpuInventory graphics;
    QVector<Monitor> monitors;
    QVector<MemoryModule> memory_modules;
    /* Stays -1 when the total could not be read. */
    int memory_total_amount = -1;
    Os os;
    QVector<UsbDevice> usb_devices;
    QStringList log_entries;
};

QTextStream &operator<<(QTextStream &stream, const Report &report);
