/*
 * Cleans GPU names, splits code names off them and derives from the text whether a chip is mobile
 * or integrated. The tests search for patterns, so the names have to be filled in and split
 * beforehand; empty ones match nothing. A chip found to be mobile or integrated gets its maker as
 * the board's vendor, which replaces the one read before.
 */
#include "system_info/gpu/gpu_names.h"

#include "system_info/detection_log.h"
#include "system_info/vendors.h"

namespace {

const auto R_GPU_JUNK =
    compiled(R"(amd|nvidia|intel|\(tm\)|\(r\)|\(c\)|\d{1,2}GB|\(secondary\))", ANY_CASE);
const auto R_CODENAME_NAME = compiled(R"(([^\[]+)\s\[(.+)\])");
// The bare "mobil" covers both "Mobile" and "Mobility".
const auto R_MOBILE_RADEON = compiled(R"((Radeon\sR\d\sM\d)|(Radeon\sHD\s\d{3,4}M)|(Radeon\sE\d)|)"
                                      R"(mobil|firepro\s[WM]\d{3,4}M?)",
                                      ANY_CASE);
const auto R_AMD_APU = compiled(R"((Radeon\sHD\s\d{3,4}[DGE])|(Radeon\sR\d\sGraphics))", ANY_CASE);

void log_names(const char *heading, const QString &name, const QString &codename, DetectionLog &log)
{
    log(heading);
    log("    name:     %1", name);
    log("    codename: %1", codename);
}

} // namespace

QString clean_gpu_name(QString name)
{
    // Trimming comes second because a word removed at either end leaves its space behind: "Name
    // 8GB" becomes "Name".
    return name.remove(R_GPU_JUNK).trimmed();
}

bool parse_gpu_device_name(QString &name, QString &codename, DetectionLog &log)
{
    log("-- parse_gpu_device_name --");
    log_names("  Input:", name, codename, log);

    const auto match = R_CODENAME_NAME.match(name);
    // Without a match both strings stay as they were. fill_codename relies on this to keep the
    // chip's code name when the board's name has none.
    if (!match.hasMatch())
        return false;
    // "AB12 [Name X]" gives the code name "AB12" and the name "Name X". The match holds on to the
    // text it was made from, so assigning to name doesn't disturb it.
    codename = match.captured(1);
    name = match.captured(2);
    log_names("  Output:", name, codename, log);
    return true;
}

bool is_mobile_gpu(int vendor_id, const QString &name, const QString &codename, DetectionLog &log)
{
    log("-- is_mobile_gpu --");
    log("  Input:");
    log("    vendor_id: %1", vendor_id);
    log("    name:      %1", name);
    log("    codename:  %1", codename);

    if (is_amd_vendor(vendor_id))
        return name.contains(R_MOBILE_RADEON);
    // The length test makes an empty code name count as not mobile, so it has to be split off the
    // name before this call.
    if (vendor_id == PCI_VENDOR_NVIDIA)
        return codename.size() > 2 && (codename.startsWith("GM") || codename.endsWith('M'));
    return false;
}

bool is_amd_apu(const QString &name, DetectionLog &log)
{
    log("-- is_amd_apu --");
    log("  Input:");
    log("    name:      %1", name);
    return name.contains(R_AMD_APU);
}

void credit_board_to_chip_maker(Gpu &gpu)
{
    const bool is_amd = is_amd_vendor(gpu.chip_vendor_id);
    // Takes every vendor that isn't AMD for NVIDIA, so callers have to rule out others first.
    // classify_mobile does so because is_mobile_gpu is true for these two alone, and fill_kind
    // checks for AMD before it calls classify_amd_type.
    gpu.device_vendor_id = is_amd ? PCI_VENDOR_AMD : PCI_VENDOR_NVIDIA;
    gpu.device_vendor = is_amd ? VENDOR_AMD : VENDOR_NVIDIA;
}

void classify_mobile(Gpu &gpu, DetectionLog &log)
{
    gpu.is_mobile = is_mobile_gpu(gpu.chip_vendor_id, gpu.chip_name, gpu.chip_codename, log);
    if (gpu.is_mobile)
        credit_board_to_chip_maker(gpu);
}

void classify_amd_type(Gpu &gpu, DetectionLog &log)
{
    // A match in either name is enough; the second is neither tested nor logged when the first one
    // matches.
    const bool integrated = is_amd_apu(gpu.chip_name, log) || is_amd_apu(gpu.device_name, log);
    gpu.type = integrated ? Gpu::Integrated : Gpu::Discrete;
    if (integrated)
        credit_board_to_chip_maker(gpu);
}
