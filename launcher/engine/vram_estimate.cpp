#include "launcher/engine/vram_estimate.h"

#include "launcher/settings/benchmark_parameters.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr qint64 MIB = 1024 * 1024;

// Indexed by quality. A quality outside a table adds nothing.
constexpr qint64 shaders_quality_bytes_per_pixel[] = {80, 110, 155, 156, 130, 86};
constexpr qint64 vr_shaders_quality_bytes_per_pixel[] = {42, 49, 53, 112};
constexpr qint64 textures_quality_bytes[] = {180 * MIB, 575 * MIB, 2156 * MIB};
constexpr qint64 vr_textures_quality_bytes[] = {176 * MIB, 575 * MIB, 2156 * MIB};

constexpr qint64 vram_overhead_bytes = 121 * MIB;
constexpr qint64 vram_reserve_bytes = 160 * MIB;

template<std::size_t size>
qint64 byQuality(const qint64 (&table)[size], int quality)
{
    return quality >= 0 && std::size_t(quality) < size ? table[quality] : 0;
}

qint64 estimateVram(qint64 width, qint64 height, qint64 screens, qint64 bytesPerPixel,
                    qint64 texturesBytes, double factor)
{
    const qint64 total = width * height * screens * bytesPerPixel + vram_overhead_bytes
                         + vram_reserve_bytes + texturesBytes;
    return qRound64(double(total) * factor / double(MIB));
}

/// How many views the engine draws for one frame.
int screenCount(Mode mode)
{
    int wallColumns = 0;
    int wallRows = 0;
    int panorama = 0;
    BenchmarkParameters::getScreenModeLayout(mode, &wallColumns, &wallRows, &panorama);
    if (panorama == 0)
        return wallColumns * wallRows;

    const bool halfTurn =
        mode == MODE_CURVED_180 || mode == MODE_LINEAR_180 || mode == MODE_FISHEYE_180;
    return halfTurn ? 4 : 6;
}

qint64 estimate(DesktopSettings settings)
{
    if (settings.screenMode == MODE_FISHEYE_180 || settings.screenMode == MODE_FISHEYE_360)
        settings.width = settings.height = std::min(settings.width, settings.height);

    return estimateVram(settings.width, settings.height, screenCount(settings.screenMode),
                        byQuality(shaders_quality_bytes_per_pixel, settings.shadersQuality),
                        byQuality(textures_quality_bytes, settings.texturesQuality), 1.21);
}

qint64 estimate(const VrSettings &settings)
{
    constexpr int eyes = 2;
    const bool highQuality = settings.shadersQuality == VR_SHADERS_QUALITY_MAXIMUM
                             || settings.shadersQuality == VR_SHADERS_QUALITY_FUTURE;
    const double factor = highQuality ? 1.25 : 1.75;
    return estimateVram(settings.width, settings.height, eyes,
                        byQuality(vr_shaders_quality_bytes_per_pixel, settings.shadersQuality),
                        byQuality(vr_textures_quality_bytes, settings.texturesQuality), factor);
}

} // namespace

qint64 requiredVramAmount(const BenchmarkSettings &settings)
{
    switch (settings.type) {
    case TYPE_PERFORMANCE:
        return estimate(settings.performance);
    case TYPE_VR_READY:
        return estimate(settings.vr);
    case TYPE_STRESS:
        return estimate(settings.stress);
    case TYPE_INTERACTIVE:
        return estimate(settings.demo);
    case TYPE_VR_INTERACTIVE:
        return estimate(settings.demoVr);
    }
    return estimateVram(0, 0, 0, 0, 0, 1.0);
}
