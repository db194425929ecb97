/*
 * Reads the maker and model of the machine and of its board, and the kind of chassis, from the DMI
 * files in sysfs. A text is the first line of one file, read and logged by read_field. For the
 * platform, read_either turns to a second file when the first gives nothing usable, while the
 * motherboard's texts are taken as they are.
 */
#include "system_info/host/dmi.h"

#include "system_info/detection_log.h"
#include "system_info/system_files.h"

namespace {

// What makers leave in the fields that they do not fill.
const auto R_DMI_JUNK = compiled(R"(to\Wbe\Wfilled|invalid|wrong|error|empty|unknown|vendor|)"
                                 "version|manufacturer|partnum|default|product|enclosure",
                                 ANY_CASE);

const QString DMI_FOLDER = QStringLiteral("/sys/class/dmi/id/");

// The SMBIOS chassis numbers that read_chassis counts as a notebook; other numbers except 0 make a
// desktop.
enum ChassisType { Portable = 8, Laptop = 9, Notebook = 10, SubNotebook = 14 };

struct Field
{
    const char *file;
    const char *log_label;
};

// An unreadable file gives no value and an empty one an empty text. read_either needs the
// difference to decide whether the fallback counts.
std::optional<QString> read_field(const SystemFiles &files, Field field, DetectionLog &log)
{
    const auto text = files.read(DMI_FOLDER + field.file, log);
    if (!text)
        return std::nullopt;
    const QString value = first_line(*text);
    log("  %1: %2", field.log_label, value);
    return value;
}

/// A placeholder in \a preferred stays only when \a fallback cannot be read.
QString read_either(const SystemFiles &files, Field preferred, Field fallback, DetectionLog &log)
{
    const QString value = read_field(files, preferred, log).value_or("");
    // One junk word anywhere is enough: "To Be Filled By O.E.M." sends the search on to the
    // fallback.
    if (!value.isEmpty() && !value.contains(R_DMI_JUNK))
        return value;

    const auto other = read_field(files, fallback, log);
    if (!other)
        return value;
    // A readable fallback decides the result, so a placeholder in it gives an empty text.
    return other->contains(R_DMI_JUNK) ? QString() : *other;
}

Platform::Chassis read_chassis(const SystemFiles &files, DetectionLog &log)
{
    const int type = files.read(DMI_FOLDER + "chassis_type", log).value_or("").toInt();
    // toInt gives 0 for a missing file and for a text that is not a number, so both end as
    // unknown.
    if (type == 0)
        return Platform::UnknownChassis;

    log("  chassis_type: %1", type);
    const bool carried =
        type == Portable || type == Laptop || type == Notebook || type == SubNotebook;
    const auto chassis = carried ? Platform::Notebook : Platform::Desktop;
    log("  chassis_type selected: %1", chassis);
    return chassis;
}

} // namespace

Platform detect_platform(const SystemFiles &files, DetectionLog &log)
{
    log("-- detect_platform --");
    Platform platform;
    platform.chassis = read_chassis(files, log);
    platform.vendor =
        read_either(files, {"chassis_vendor", "vendor"}, {"sys_vendor", "sys_vendor"}, log);
    platform.name = read_either(files, {"product_name", "product_name"},
                                {"product_version", "product_name"}, log);
    return platform;
}

Motherboard detect_motherboard(const SystemFiles &files, DetectionLog &log)
{
    log("-- detect_motherboard --");
    Motherboard motherboard;
    motherboard.vendor = read_field(files, {"board_vendor", "board_vendor"}, log).value_or("");
    motherboard.name = read_field(files, {"board_name", "board_name"}, log).value_or("");
    return motherboard;
}
