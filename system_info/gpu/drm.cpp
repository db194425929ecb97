/*
 * Walks the card and connector entries under /sys/class/drm and builds one DrmDevice for each PCI
 * bus. The first matching entry for a bus is read in full, and later ones can only switch its
 * enabled flag on, so a card has to be listed ahead of its connectors. Files that can't be read
 * are no error: the fields concerned keep their defaults. count_drm_cards uses the same listing
 * but doesn't look at the uevent, so it can count more cards than there are devices.
 */
#include "system_info/gpu/drm.h"

#include "system_info/detection_log.h"
#include "system_info/hwmon.h"
#include "system_info/system_files.h"

#include <algorithm>

namespace {

// A card is "card0", one of its connectors "card0-DP-1".
const auto R_DRM_CARD = compiled(R"(^card\d+(.*))", ANY_CASE);
// Expects these keys in this order on consecutive lines; an entry that lacks one doesn't match and
// is left out. Of a slot name such as 0000:0a:00.0 only the bus, 0a, is captured, which becomes
// the key 10 in the result.
const auto R_DRM_UEVENT = compiled(R"(DRIVER=(.+)\nPCI_CLASS=[0-9a-f]+\n)"
                                   R"(PCI_ID=([0-9a-f]{4}):([0-9a-f]{4})\n)"
                                   R"(PCI_SUBSYS_ID=([0-9a-f]{4}):([0-9a-f]{4})\n)"
                                   R"(PCI_SLOT_NAME=[0-9a-f]{4}:([0-9a-f]{2}))",
                                   ANY_CASE);
// The digits have to stand directly before the unit, so the level number in "1: 1750Mhz" isn't
// taken for the clock.
const auto R_DPM_CLOCK = compiled(R"((\d+)Mhz)", ANY_CASE);

const QString DRM_FOLDER = QStringLiteral("/sys/class/drm");

struct Entry
{
    QString path;
    bool is_card;
};

/// By ascending card number, each card before its connectors.
QVector<Entry> list_entries(const SystemFiles &files, DetectionLog &log)
{
    if (!files.exists(DRM_FOLDER))
        log("  %1 not found", DRM_FOLDER);

    QVector<Entry> entries;
    for (const QString &name : files.list(DRM_FOLDER, "card")) {
        // The group holds what follows the card number: nothing for "card0", "-DP-1" for a
        // connector. An empty group therefore marks the card itself.
        if (const auto match = R_DRM_CARD.match(name); match.hasMatch())
            entries.append({DRM_FOLDER + '/' + name, match.capturedLength(1) == 0});
    }
    return entries;
}

/// Reads lines such as "1: 1750Mhz *", where the star marks the level in use.
void parse_clock_levels(const QString &levels, int &current_mhz, int &max_mhz)
{
    // The maximum starts afresh, while current_mhz is written only at a line with a star and
    // otherwise keeps the caller's value. The lines "0: 300Mhz *" and "1: 1750Mhz" give a current
    // clock of 300 and a maximum of 1750.
    max_mhz = 0;
    for (const QStringRef &line : levels.splitRef('\n', Qt::SkipEmptyParts)) {
        const auto clock = R_DPM_CLOCK.match(line);
        if (!clock.hasMatch())
            continue;
        const int mhz = clock.capturedRef(1).toInt();
        max_mhz = std::max(max_mhz, mhz);
        if (line.contains('*'))
            current_mhz = mhz;
    }
}

// Uses the first input of the first sensor folder. The result is 0 when there is no folder, no
// input or no reading, and merge_drm_devices takes that 0 as nothing known.
float read_card_temperature(const SystemFiles &files, const QString &card, DetectionLog &log)
{
    const QString folder = card + "/device/hwmon";
    const QStringList sensors = files.list(folder, "hwmon");
    if (sensors.isEmpty()) {
        if (!files.exists(folder))
            log("  Dir %1 doesnt exist", folder);
        return 0;
    }

    const QStringList inputs = temperature_inputs(files, folder + '/' + sensors.first());
    return inputs.isEmpty() ? 0 : read_temperature(files, inputs.first(), log).value_or(0);
}

void read_intel_files(const SystemFiles &files, const QString &card, DrmDevice &device,
                      DetectionLog &log)
{
    // Doubles as the test for this kind of card: where the file can't be read, no field is
    // touched. That lets read_card call this reader and read_amd_files one after the other without
    // checking the driver.
    const auto current = files.read(card + "/gt_cur_freq_mhz", log);
    if (!current)
        return;
    device.current_gpu_clock_mhz = current->toInt();
    device.max_gpu_clock_mhz = files.read(card + "/gt_max_freq_mhz", log).value_or("").toInt();
}

void read_amd_files(const SystemFiles &files, const QString &card, DrmDevice &device,
                    DetectionLog &log)
{
    // Without the memory levels, neither the video memory nor the GPU clocks are read. Past this
    // point the two remaining files don't depend on each other.
    const auto memory_levels = files.read(card + "/device/pp_dpm_mclk", log);
    if (!memory_levels)
        return;
    parse_clock_levels(*memory_levels, device.current_memory_clock_mhz,
                       device.max_memory_clock_mhz);

    if (const auto bytes = files.read(card + "/device/mem_info_vram_total", log))
        device.vram_mb = bytes_to_mb(bytes->toLongLong());
    if (const auto gpu_levels = files.read(card + "/device/pp_dpm_sclk", log))
        parse_clock_levels(*gpu_levels, device.current_gpu_clock_mhz, device.max_gpu_clock_mhz);
}

DrmDevice read_card(const SystemFiles &files, const QString &card,
                    const QRegularExpressionMatch &uevent, DetectionLog &log)
{
    DrmDevice device;
    device.driver = uevent.captured(1);
    device.vendor_id = captured_hex(uevent, 2);
    device.device_id = captured_hex(uevent, 3);
    device.subsystem_vendor_id = captured_hex(uevent, 4);
    device.subsystem_device_id = captured_hex(uevent, 5);
    device.temperature = read_card_temperature(files, card, log);
    read_intel_files(files, card, device, log);
    read_amd_files(files, card, device, log);
    return device;
}

} // namespace

QMap<int, DrmDevice> parse_gpu_drm_files(const SystemFiles &files, DetectionLog &log)
{
    log("-- parse_gpu_drm_files --");
    QMap<int, DrmDevice> devices;
    for (const auto &[path, is_card] : list_entries(files, log)) {
        // A connector's "device" is its card, and the card's is the PCI device.
        const QString uevent_path = path + (is_card ? "/device/uevent" : "/device/device/uevent");
        // A file that can't be read counts as empty text, which can't match, so its entry is
        // skipped.
        const auto uevent = R_DRM_UEVENT.match(files.read(uevent_path, log).value_or(""));
        if (!uevent.hasMatch())
            continue;

        const int bus = captured_hex(uevent, 6);
        const auto known = devices.find(bus);
        if (known == devices.end()) {
            DrmDevice device = read_card(files, path, uevent, log);
            // Taken before the insertion, so the first device gets 0. Skipped entries use up no
            // number.
            device.card_index = devices.size();
            devices.insert(bus, device);
        } else if (!known->enabled) {
            // One enabled connector settles the matter: the condition above prevents further
            // reads, so a later connector that is off can't reset the flag.
            known->enabled =
                first_line(files.read(path + "/enabled", log).value_or("")) == "enabled";
        }
    }
    return devices;
}

int count_drm_cards(const SystemFiles &files, DetectionLog &log)
{
    const QVector<Entry> entries = list_entries(files, log);
    const auto is_card = [](const Entry &entry) { return entry.is_card; };
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), is_card));
}
