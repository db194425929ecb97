#include "system_info/system_info.h"

#include "system_info/host/monitors.h"
#include "system_info/x_display.h"

SystemInfo::SystemInfo(const QString &)
{
    XDisplay::enable_locking();
}

QVector<Monitor> SystemInfo::get_monitors()
{
    return detect_monitors();
}

// Only the monitors are detected so far; everything else has its initial value.

Platform SystemInfo::get_platform()
{
    return {};
}
Motherboard SystemInfo::get_motherboard()
{
    return {};
}
Os SystemInfo::get_os()
{
    return {};
}
QVector<Cpu> SystemInfo::get_cpus()
{
    return {};
}
QVector<MemoryModule> SystemInfo::get_memory_modules()
{
    return {};
}
int SystemInfo::get_memory_total_amount()
{
    return -1;
}
QMap<int, Gpu> SystemInfo::get_gpus()
{
    return {};
}
int SystemInfo::get_sli_mode()
{
    return -1;
}
int SystemInfo::get_crossfire_mode()
{
    return -1;
}
int SystemInfo::get_available_vram_amount()
{
    return -1;
}
QVector<UsbDevice> SystemInfo::get_usb_devices()
{
    return {};
}
void SystemInfo::reset_states(int) {}
void SystemInfo::collect_states() {}
void SystemInfo::write_report(QTextStream &) {}
