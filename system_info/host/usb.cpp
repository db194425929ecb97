/*
 * Searches the output of lsusb for the vendor ids of known headset makers and stops at the first
 * hit. The result holds one device or none.
 */
#include "system_info/host/usb.h"

#include "system_info/detection_log.h"
#include "system_info/tool.h"
#include "system_info/vendors.h"

namespace {

const auto R_USB_IDS = compiled("ID ([0-9a-f]{4}):([0-9a-f]{4})", ANY_CASE);

const QMap<int, QString> HEADSET_VENDORS = {
    {0x0bb4, VENDOR_HTC},
    {0x2833, VENDOR_OCULUS},
    {0x28de, VENDOR_VALVE},
};

} // namespace

QVector<UsbDevice> detect_usb_devices(DetectionLog &log)
{
    log("-- detect_usb_devices --");
    auto devices = R_USB_IDS.globalMatch(run_tool({"lsusb"}, log).value_or(""));
    while (devices.hasNext()) {
        const auto ids = devices.next();
        UsbDevice device;
        device.vendor_id = captured_hex(ids, 1);
        device.device_id = captured_hex(ids, 2);
        // An id outside the table gives an empty name, and the search goes on. "ID 28de:2000"
        // gives 0x28de, hence VENDOR_VALVE.
        device.vendor = HEADSET_VENDORS.value(device.vendor_id);
        if (!device.vendor.isEmpty())
            return {device};
    }
    return {};
}
