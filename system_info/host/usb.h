#pragma once

#include "system_info/records.h"

class DetectionLog;

/// The first device of a maker of VR headsets. One headset shows up as several devices.
QVector<UsbDevice> detect_usb_devices(DetectionLog &log);
