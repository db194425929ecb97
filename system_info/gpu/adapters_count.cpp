/*
 * Counts graphics adapters by the first source that finds any: the lspci devices passed in, then
 * the provider list of xrandr, then the DRM cards. A later source is consulted only when those
 * before it yield 0.
 */
#include "system_info/gpu/adapters_count.h"

#include "system_info/detection_log.h"
#include "system_info/gpu/drm.h"
#include "system_info/tool.h"

namespace {

const auto R_NUMBER = compiled(R"(\d+)");

// Each adapter costs a run of glxinfo, so a number that no machine reaches is not believed.
constexpr int MAX_PROVIDERS = 64;

int count_xrandr_providers(DetectionLog &log)
{
    const auto output = run_tool({"xrandr", {"--listproviders"}}, log);
    if (!output) {
        log("  Cannot get xrandr --listproviders");
        return 0;
    }

    const QString heading = first_line(*output);
    log("  xrandr --listproviders: %1", heading);
    // The first number in the heading is taken, so "Providers: number : 2" gives 2. Without a
    // match the captured text is empty and toInt() gives 0, which sends the caller to the next
    // source.
    const int count = R_NUMBER.match(heading).captured().toInt();
    return count <= MAX_PROVIDERS ? count : 0;
}

} // namespace

int gpu_get_adapters_count(const SystemFiles &files, const QMap<int, PciDevice> &pci_devices,
                           DetectionLog &log)
{
    log("-- gpu_get_adapters_count --");
    log("  lspci adapters count: %1", pci_devices.size());
    if (!pci_devices.isEmpty())
        return pci_devices.size();

    const int providers = count_xrandr_providers(log);
    log("  xrandr --listproviders count: %1", providers);
    return providers != 0 ? providers : count_drm_cards(files, log);
}
