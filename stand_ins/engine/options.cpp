/*
 * Turns the command line, and one environment variable for the length of a scene, into Options
 * with presets and defaults applied. CommandLine looks the words up, and readOptions() hands it to
 * one reader for each topic. Their order matters: readQuality() settles stereo and the preset,
 * from which readVideo() may pick a size, and the default for vsync needs the mode to be known. A
 * number out of range ends the process through fail().
 */
#include "stand_ins/engine/options.h"

#include "stand_ins/engine/console.h"

#include <cmath>

namespace {

constexpr char SCENE_SECONDS_VARIABLE[] = "GLIMMERSTRAND_SCENE_SECONDS";

constexpr int MAX_INT = std::numeric_limits<int>::max();
constexpr int MAX_SHADERS_QUALITY = 5;
constexpr int MAX_VR_SHADERS_QUALITY = 3;
constexpr int DEFAULT_SHADERS_QUALITY = 1;

/// By preset, for a command line that gives no size.
constexpr std::array<QSize, 7> PRESET_SIZES{{
    {1280, 720},
    {1280, 720},
    {1920, 1080},
    {1920, 1080},
    {1920, 1080},
    {3840, 2160},
    {7680, 4320},
}};
constexpr QSize DEFAULT_EYE_SIZE(1332, 1586);

double toDecimal(const char *name, const QByteArray &text, double fallback)
{
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < 0)
        fail(QStringLiteral("%1 must be a number, 0 or more").arg(name));
    return number;
}

/// Looks options up by name; the last occurrence holds.
class CommandLine
{
public:
    explicit CommandLine(QByteArrayList words) : words(std::move(words)) {}

    QByteArray text(const char *name) const
    {
        const int index = words.lastIndexOf(name);
        // An option that is the last word has no value and yields an empty text. integer() then
        // fails, while decimal() treats it as not given.
        return index < 0 ? QByteArray() : words.value(index + 1);
    }

    std::optional<int> integer(const char *name, int max = MAX_INT) const
    {
        if (!words.contains(name))
            return std::nullopt;
        bool ok = false;
        const int number = text(name).toInt(&ok);
        if (!ok || number < 0 || number > max)
            fail(QStringLiteral("%1 must be a whole number from 0 to %2").arg(name).arg(max));
        return number;
    }

    bool flag(const char *name, bool fallback = false) const
    {
        return integer(name).value_or(fallback) != 0;
    }

    double decimal(const char *name) const { return toDecimal(name, text(name), 0); }

    QSize size(const char *width, const char *height) const
    {
        // A missing side counts as 0, which makes the whole size empty and lets the caller's
        // default apply.
        return {integer(width).value_or(0), integer(height).value_or(0)};
    }

private:
    QByteArrayList words;
};

bool isVrRun(const CommandLine &line)
{
    const QByteArrayList plugins = line.text("-extern_plugin").split(',');
    return line.flag("-vr_emulation") || plugins.contains("HmdOutput")
           || plugins.contains("RiftOutput");
}

void readQuality(const CommandLine &line, Options &options)
{
    // In both lists of presets, 0 is the custom one and N has the shader quality N - 1.
    options.stereo = isVrRun(line);
    // The highest preset is one above the best quality, because preset 0 is the custom one: up to
    // 6 normally and 4 in VR. Preset 3 gives shader quality 2, and -shaders_quality is then not
    // read.
    const int best = options.stereo ? MAX_VR_SHADERS_QUALITY : MAX_SHADERS_QUALITY;
    options.preset = line.integer("-preset", best + 1).value_or(0);
    options.shaders_quality =
        options.preset > 0
            ? options.preset - 1
            : line.integer("-shaders_quality", best).value_or(DEFAULT_SHADERS_QUALITY);
}

void readVideo(const CommandLine &line, Options &options)
{
    options.window_size = line.size("-video_width", "-video_height");
    options.render_size = line.size("-virtual_width", "-virtual_height");
    if (options.render_size.isEmpty())
        options.render_size = options.window_size;
    // The index stays inside the table: without stereo the preset is at most 6, the last of the
    // seven entries.
    if (options.render_size.isEmpty())
        options.render_size = options.stereo ? DEFAULT_EYE_SIZE : PRESET_SIZES[options.preset];

    // The limit of 2 keeps the cast within the enumerators of WindowMode, whose order gives the
    // option its numbers.
    options.window_mode = WindowMode(line.integer("-video_fullscreen", 2).value_or(0));
    options.vsync = line.flag("-video_vsync", options.interactive);
}

void readPlayback(const CommandLine &line, Options &options)
{
    if (const auto frame = line.integer("-frame")) {
        // The quotient picks the scene, wrapping round after the last one, and the remainder
        // becomes the share of the scene that has passed, which stays below 1.
        options.only_scene = *frame / FRAMES_PER_SCENE % SCENE_COUNT;
        options.still_progress = double(*frame % FRAMES_PER_SCENE) / FRAMES_PER_SCENE;
    } else if (const int scene = line.integer("-scene", SCENE_COUNT).value_or(0)) {
        // Scenes count from 1 on the command line, where 0 means all of them.
        options.only_scene = scene - 1;
    }
    // The option is in minutes: 2 becomes 120 seconds.
    options.stress_seconds = line.decimal("-stress_duration") * 60;
    options.scene_seconds =
        toDecimal(SCENE_SECONDS_VARIABLE, qgetenv(SCENE_SECONDS_VARIABLE), SCENE_SECONDS);
}

} // namespace

Options readOptions(const QByteArrayList &arguments)
{
    const CommandLine line(arguments);
    Options options;
    // Without -mode the optional is empty and compares unequal to 1, so the run is not
    // interactive.
    options.interactive = line.integer("-mode", 1) == 1;
    options.batch = line.flag("-batch");
    options.iteration = line.integer("-iteration").value_or(1);
    readQuality(line, options);
    readVideo(line, options);
    readPlayback(line, options);
    options.frame_log_path = line.text("-log_frames");
    options.info_log_path = line.text("-log_info");
    options.log_step_seconds = line.decimal("-log_step");
    return options;
}
