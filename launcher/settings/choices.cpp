/*
 * Fills the constant choice lists of BenchmarkParameters and translates a screen mode into a
 * layout. Each table is written as plain rows, which rows() wraps into variants that QML can read.
 * Several lists are addressed by position, so their order is tied to enumerations and default ids
 * elsewhere; the screen modes and resolutions carry their values in the row instead.
 */
#include "launcher/settings/choices.h"

#include "launcher/settings/benchmark_parameters.h"

#include <QGuiApplication>

namespace {

// Callers name Row explicitly, since nested braces give the compiler nothing to deduce it from.
// The type must be known to QVariant, through Q_DECLARE_METATYPE or as a Qt type such as QString.
template<typename Row>
QVariantList rows(std::initializer_list<Row> values)
{
    QVariantList list;
    for (const Row &value : values)
        list.append(QVariant::fromValue(value));
    return list;
}

} // namespace

// Values follow the field order of Preset. "Custom" gives only a name, so its zero size and low
// qualities are mere defaults, not settings to apply. Insert rows only at the end: the default ids
// 2 and 4 count positions.
const QVariantList BenchmarkParameters::presets = rows<Preset>({
    {"Custom"},
    {"720p Low", 1280, 720, SHADERS_QUALITY_LOW, TEXTURES_QUALITY_LOW, false, false},
    {"1080p Medium", 1920, 1080, SHADERS_QUALITY_MEDIUM, TEXTURES_QUALITY_MEDIUM, true, true},
    {"1080p High", 1920, 1080, SHADERS_QUALITY_HIGH, TEXTURES_QUALITY_HIGH, true, true},
    {"1080p Extreme", 1920, 1080, SHADERS_QUALITY_EXTREME, TEXTURES_QUALITY_HIGH, true, true},
    {"4K Optimized", 3840, 2160, SHADERS_QUALITY_4K_OPTIMIZED, TEXTURES_QUALITY_HIGH, true, true},
    {"8K Optimized", 7680, 4320, SHADERS_QUALITY_8K_OPTIMIZED, TEXTURES_QUALITY_HIGH, false, true},
});

// One name for each ShadersQuality, in the order of the enumerators.
const QVariantList BenchmarkParameters::shaders_qualities =
    rows<QString>({"Low", "Medium", "High", "Extreme", "4K Optimized", "8K Optimized"});

const QVariantList BenchmarkParameters::vr_presets = rows<VrPreset>({
    {"VR Custom"},
    {"VR Minimum", 0, 0, VR_SHADERS_QUALITY_MINIMUM, TEXTURES_QUALITY_LOW},
    {"VR Optimum", 0, 0, VR_SHADERS_QUALITY_OPTIMUM, TEXTURES_QUALITY_LOW},
    {"VR Maximum", 0, 0, VR_SHADERS_QUALITY_MAXIMUM, TEXTURES_QUALITY_MEDIUM},
    {"VR Future", 0, 0, VR_SHADERS_QUALITY_FUTURE, TEXTURES_QUALITY_HIGH},
});

// The custom row starts at the smallest eye size, which equals that of the last row.
const QVariantList BenchmarkParameters::vr_devices = rows<VrDevice>({
    {"Custom", MIN_EYE_WIDTH, MIN_EYE_HEIGHT},
    {"HTC Vive", 1512, 1680},
    {"Oculus Rift", 1332, 1586},
});

const QVariantList BenchmarkParameters::vr_shaders_qualities =
    rows<QString>({"VR Minimum", "VR Optimum", "VR Maximum", "VR Future"});

// A zero size does not mark a heading: "System" and "Custom" have it too, yet can be selected.
// Only the fourth value, false, does.
const QVariantList BenchmarkParameters::resolutions = rows<Resolution>({
    {"System", 0, 0},
    {"Custom", 0, 0},
    {"16:9", 0, 0, false},
    {"1280 x 720 (720p)", 1280, 720},
    {"1366 × 768", 1366, 768},
    {"1600 × 900", 1600, 900},
    {"1920 × 1080 (FHD)", 1920, 1080},
    {"2560 × 1440 (QHD)", 2560, 1440},
    {"3840 × 2160 (4K UHD)", 3840, 2160},
    {"4096 × 2304", 4096, 2304},
    {"5120 × 2880 (5K)", 5120, 2880},
    {"7680 × 4320 (8K)", 7680, 4320},
    {"8192 × 4608", 8192, 4608},
    {"16:10", 0, 0, false},
    {"1280 × 800", 1280, 800},
    {"1440 × 900", 1440, 900},
    {"1680 × 1050", 1680, 1050},
    {"1920 × 1200", 1920, 1200},
    {"2560 × 1600", 2560, 1600},
    {"2880 × 1800", 2880, 1800},
    {"3840 × 2400", 3840, 2400},
    {"7680 × 4800", 7680, 4800},
    {"4:3", 0, 0, false},
    {"1024 × 768", 1024, 768},
    {"1152 × 864", 1152, 864},
    {"1280 × 960", 1280, 960},
    {"1400 × 1050", 1400, 1050},
    {"1600 × 1200", 1600, 1200},
    {"2048 × 1536", 2048, 1536},
    {"3200 × 2400", 3200, 2400},
    {"4000 × 3000", 4000, 3000},
    {"6400 × 4800", 6400, 4800},
    {"21:9", 0, 0, false},
    {"2560 × 1080", 2560, 1080},
    {"3440 × 1440", 3440, 1440},
    {"5120 × 2160", 5120, 2160},
    {"10240 × 4320", 10240, 4320},
});

const QVariantList BenchmarkParameters::screen_modes = rows<ScreenMode>({
    {"Single Monitor", MODE_SINGLE_MONITOR},
    {"Surround 3x1", MODE_SURROUND_3X1},
    {"Wall auto", MODE_WALL_AUTO},
    {"Wall 2x1", MODE_WALL_2X1},
    {"Wall 1x2", MODE_WALL_1X2},
    {"Wall 2x2", MODE_WALL_2X2},
    {"Wall 3x1", MODE_WALL_3X1},
    {"Wall 3x2", MODE_WALL_3X2},
    {"Wall 4x1", MODE_WALL_4X1},
    {"Wall 5x1", MODE_WALL_5X1},
    {"Curved 180", MODE_CURVED_180},
    {"Curved 360", MODE_CURVED_360},
    {"Linear 180", MODE_LINEAR_180},
    {"Linear 360", MODE_LINEAR_360},
    {"Fisheye 180", MODE_FISHEYE_180},
    {"Fisheye 360", MODE_FISHEYE_360},
});

void BenchmarkParameters::getScreenModeLayout(Mode mode, int *wallColumns, int *wallRows,
                                              int *panorama)
{
    // The indices put the three 180 modes before the three 360 ones, while Mode alternates them,
    // so no subtraction can replace the table: MODE_CURVED_360 is 101 but has index 4.
    static const QMap<Mode, int> panoramas{
        {MODE_CURVED_180, 1}, {MODE_LINEAR_180, 2}, {MODE_FISHEYE_180, 3},
        {MODE_CURVED_360, 4}, {MODE_LINEAR_360, 5}, {MODE_FISHEYE_360, 6},
    };
    // Columns come first, then rows: MODE_WALL_1X2 is one column of two rows.
    static const QMap<Mode, QSize> walls{
        {MODE_SURROUND_3X1, {3, 1}}, {MODE_WALL_2X1, {2, 1}}, {MODE_WALL_1X2, {1, 2}},
        {MODE_WALL_2X2, {2, 2}},     {MODE_WALL_3X1, {3, 1}}, {MODE_WALL_3X2, {3, 2}},
        {MODE_WALL_4X1, {4, 1}},     {MODE_WALL_5X1, {5, 1}},
    };

    if (panoramas.contains(mode)) {
        *panorama = panoramas[mode];
        // The wall outputs stay untouched here, so the caller must have initialised them.
        return;
    }
    // An automatic wall is one row with a column for each screen, so three screens give 3 by 1. A
    // mode in neither table, such as MODE_SINGLE_MONITOR, falls back to 1 by 1.
    const QSize wall = mode == MODE_WALL_AUTO ? QSize(QGuiApplication::screens().size(), 1)
                                              : walls.value(mode, {1, 1});
    *wallColumns = wall.width();
    *wallRows = wall.height();
}
