/*
 * Runs lspci for numeric ids and kernel drivers and turns its text into PciDevice records keyed by
 * bus number. One pattern cuts out the blocks of display devices, then a second reads the fields
 * from those blocks alone, so other devices do not reach the map.
 */
#include "system_info/gpu/lspci.h"

#include "system_info/detection_log.h"
#include "system_info/tool.h"

namespace {

// A device of the class VGA, XGA, 3D or "other display", with its first two lines of details.
const auto R_LSPCI_DISPLAY_BLOCK = compiled(R"(^\S+ (0300|0301|0302|0380):.*\n(\h.*\n){0,2})",
                                            QRegularExpression::MultilineOption);

// Groups: 1 is the bus, 3 and 4 the vendor and device, 6 the revision, 7 and 8 the subsystem, 10
// the driver. Revision and driver may be missing, but a block without its Subsystem line gives no
// match.
const auto R_LSPCI_DEVICE = compiled(
    R"(([0-9a-f]{2}):[0-9a-f]{2}\.[0-9a-f]{1,2}\s([0-9a-f]{4}):\s([0-9a-f]{4}):([0-9a-f]{4}))"
    R"((\s\(rev\s([0-9a-f]+)\))?\n)"
    R"(\s+Subsystem:\s([0-9a-f]{4}):([0-9a-f]{4})\n)"
    R"((\s+Kernel driver in use:\s(.+)\n)?)",
    ANY_CASE);

QString display_blocks(const QString &output)
{
    QString blocks;
    for (auto matches = R_LSPCI_DISPLAY_BLOCK.globalMatch(output); matches.hasNext();)
        blocks += matches.next().captured();
    return blocks;
}

QMap<int, PciDevice> parse_devices(const QString &blocks)
{
    QMap<int, PciDevice> devices;
    for (auto matches = R_LSPCI_DEVICE.globalMatch(blocks); matches.hasNext();) {
        const auto block = matches.next();
        PciDevice device;
        device.vendor_id = captured_hex(block, 3);
        device.device_id = captured_hex(block, 4);
        device.revision = captured_hex(block, 6);
        device.subsystem_vendor_id = captured_hex(block, 7);
        device.subsystem_device_id = captured_hex(block, 8);
        device.kernel_driver = block.captured(10);
        devices.insert(captured_hex(block, 1), device);
    }
    return devices;
}

} // namespace

QMap<int, PciDevice> get_gpu_pci_devices(DetectionLog &log)
{
    log("-- get_gpu_pci_devices --");
    // A failed run counts as empty output and ends in an empty map.
    const QString blocks = display_blocks(run_tool({"lspci", {"-k", "-n"}}, log).value_or(""));
    if (!blocks.isEmpty())
        log("%1", blocks);
    return parse_devices(blocks);
}
