#include "launcher/engine/command_line.h"

#include "launcher/settings/benchmark_parameters.h"

namespace {

constexpr char ARG_PRESET[] = "-preset";
constexpr char ARG_VIDEO_API[] = "-video_app";
constexpr char ARG_VIDEO_API_DX[] = "direct3d11";
constexpr char ARG_VIDEO_API_GL[] = "opengl";
constexpr char ARG_VIDEO_FULLSCREEN[] = "-video_fullscreen";
constexpr char ARG_VIDEO_FULLSCREEN_DISABLED[] = "0";
constexpr char ARG_VIDEO_FULLSCREEN_ENABLED[] = "1";
constexpr char ARG_VIDEO_FULLSCREEN_BORDERLESS[] = "2";
constexpr char ARG_SHADERS_QUALITY[] = "-shaders_quality";
constexpr char ARG_TEXTURES_QUALITY[] = "-textures_quality";
constexpr char ARG_DOF[] = "-dof";
constexpr char ARG_MOTION_BLUR[] = "-motion_blur";
constexpr char ARG_VSYNC[] = "-video_vsync";
constexpr char ARG_STRESS_DURATION[] = "-stress_duration";
constexpr char ARG_VR_EMULATION[] = "-vr_emulation";
constexpr char ARG_PANORAMA[] = "-panorama";
constexpr char ARG_APP_WALL_ROWS[] = "-width";     // Despite its name, it takes the columns,
constexpr char ARG_APP_WALL_COLUMNS[] = "-height"; // and this one the rows.
constexpr char ARG_VIDEO_MODE[] = "-video_mode";
constexpr char ARG_VIDEO_MODE_DEFAULT[] = "-1";
constexpr char ARG_CONSOLE_COMMAND[] = "-console_command";
constexpr char ARG_CONSOLE_COMMAND_DEFAULT[] =
    "world_load glimmerstrand/glimmerstrand && render_manager_create_textures 1";
constexpr char ARG_PROJECT_NAME[] = "-project_name";
constexpr char ARG_VIDEO_WIDTH[] = "-video_width";
constexpr char ARG_VIDEO_HEIGHT[] = "-video_height";
constexpr char ARG_VIRTUAL_WIDTH[] = "-virtual_width";
constexpr char ARG_VIRTUAL_HEIGHT[] = "-virtual_height";
constexpr char ARG_EXTERN_PLUGIN[] = "-extern_plugin";
constexpr char ARG_EXTERN_PLUGIN_GPU[] = "CardTelemetry";
constexpr char ARG_EXTERN_PLUGIN_SURROUND[] = "TripleOutput";
constexpr char ARG_EXTERN_PLUGIN_WALL[] = "TiledOutput";
constexpr char ARG_EXTERN_PLUGIN_OCULUS[] = "RiftOutput";
constexpr char ARG_EXTERN_PLUGIN_VIVE[] = "HmdOutput";
constexpr char ARG_MODE[] = "-mode";
constexpr char ARG_SOUND[] = "-sound";
constexpr char ARG_TOOLTIPS[] = "-tooltips";

constexpr int ENGINE_MODE_BENCHMARK = 0;
constexpr int ENGINE_MODE_INTERACTIVE = 1;

const char *fullscreenWord(FullscreenMode mode)
{
    switch (mode) {
    case FULLSCREEN_DISABLED:
        return ARG_VIDEO_FULLSCREEN_DISABLED;
    case FULLSCREEN_BORDERLESS:
        return ARG_VIDEO_FULLSCREEN_BORDERLESS;
    default:
        return ARG_VIDEO_FULLSCREEN_ENABLED;
    }
}

/// One command line in the making. Each run type adds its own options, then the common ones.
class CommandLine
{
public:
    explicit CommandLine(const EngineContext &context) : context(context) {}

    QStringList performance(const DesktopSettings &settings)
    {
        addPreset(settings);
        add(ARG_VSYNC, false);
        return finish(ENGINE_MODE_BENCHMARK, settings.width, settings.height);
    }

    QStringList interactive(const DesktopSettings &settings, bool vsync)
    {
        addPreset(settings);
        if (settings.presetId == CUSTOM_PRESET)
            add(ARG_VSYNC, vsync);
        return finish(ENGINE_MODE_INTERACTIVE, settings.width, settings.height);
    }

    QStringList vrReady(const VrSettings &settings)
    {
        addPreset(settings);
        add(ARG_VR_EMULATION, settings.deviceId + 1);
        add(ARG_VIDEO_FULLSCREEN, ARG_VIDEO_FULLSCREEN_ENABLED);
        add(ARG_VSYNC, false);
        return finish(ENGINE_MODE_BENCHMARK, settings.width, settings.height);
    }

    QStringList vrInteractive(const VrSettings &settings)
    {
        addPreset(settings);
        plugins << (settings.deviceId == VR_DEVICE_OCULUS ? ARG_EXTERN_PLUGIN_OCULUS
                                                          : ARG_EXTERN_PLUGIN_VIVE);
        add(ARG_VSYNC, false);
        return finish(ENGINE_MODE_INTERACTIVE, settings.width, settings.height);
    }

    QStringList stress(const DesktopSettings &settings, int minutes)
    {
        add(ARG_STRESS_DURATION, minutes);
        add(ARG_PRESET, settings.presetId);
        addApi(settings.graphicsApi);
        add(ARG_VSYNC, false);
        add(ARG_VIDEO_FULLSCREEN, fullscreenWord(settings.fullscreenMode));
        addScreenLayout(settings.screenMode, context.stressPanoramaWord);
        add(ARG_TEXTURES_QUALITY, settings.texturesQuality);
        return finish(ENGINE_MODE_BENCHMARK, settings.width, settings.height);
    }

private:
    void add(const QString &option, const QString &value) { arguments << option << value; }
    void add(const QString &option, int value) { add(option, QString::number(value)); }

    void addApi(GraphicsApi api)
    {
        const bool directX = context.hasDirectX && api != API_OPENGL;
        add(ARG_VIDEO_API, directX ? ARG_VIDEO_API_DX : ARG_VIDEO_API_GL);
    }

    // The engine knows its presets; only the custom one is spelt out.
    void addPreset(const DesktopSettings &settings)
    {
        add(ARG_PRESET, settings.presetId);
        addApi(settings.graphicsApi);
        if (settings.presetId != CUSTOM_PRESET) {
            add(ARG_VIDEO_FULLSCREEN, ARG_VIDEO_FULLSCREEN_ENABLED);
            return;
        }
        add(ARG_VIDEO_FULLSCREEN, fullscreenWord(settings.fullscreenMode));
        addScreenLayout(settings.screenMode, ARG_PANORAMA);
        add(ARG_SHADERS_QUALITY, settings.shadersQuality);
        add(ARG_TEXTURES_QUALITY, settings.texturesQuality);
        add(ARG_DOF, settings.dof);
        add(ARG_MOTION_BLUR, settings.motionBlur);
    }

    void addPreset(const VrSettings &settings)
    {
        add(ARG_PRESET, settings.presetId);
        addApi(settings.graphicsApi);
        if (settings.presetId == CUSTOM_PRESET) {
            add(ARG_SHADERS_QUALITY, settings.shadersQuality);
            add(ARG_TEXTURES_QUALITY, settings.texturesQuality);
        }
    }

    void addScreenLayout(Mode mode, const QString &panoramaWord)
    {
        if (mode == MODE_SINGLE_MONITOR)
            return;
        if (mode == MODE_SURROUND_3X1) {
            plugins << ARG_EXTERN_PLUGIN_SURROUND;
            return;
        }

        int wallColumns = 0;
        int wallRows = 0;
        int panorama = 0;
        BenchmarkParameters::getScreenModeLayout(mode, &wallColumns, &wallRows, &panorama);
        if (wallColumns != 0 && wallRows != 0) {
            plugins << ARG_EXTERN_PLUGIN_WALL;
            add(ARG_APP_WALL_ROWS, wallColumns);
            add(ARG_APP_WALL_COLUMNS, wallRows);
        } else if (panorama != 0) {
            add(panoramaWord, panorama);
        }
    }

    void addSize(int width, int height)
    {
        const QSize monitor = context.monitorSize;
        const bool fits = width <= monitor.width() && height <= monitor.height();
        add(ARG_VIDEO_WIDTH, fits ? width : monitor.width());
        add(ARG_VIDEO_HEIGHT, fits ? height : monitor.height());
        if (!fits) {
            add(ARG_VIRTUAL_WIDTH, width);
            add(ARG_VIRTUAL_HEIGHT, height);
        }
    }

    QStringList finish(int engineMode, int width, int height)
    {
        add(ARG_VIDEO_MODE, ARG_VIDEO_MODE_DEFAULT);
        add(ARG_CONSOLE_COMMAND, ARG_CONSOLE_COMMAND_DEFAULT);
        add(ARG_PROJECT_NAME, context.projectName);
        addSize(width, height);
        plugins << ARG_EXTERN_PLUGIN_GPU;
        add(ARG_EXTERN_PLUGIN, plugins.join(','));
        add(ARG_MODE, engineMode);
        add(ARG_SOUND, context.sound);
        add(ARG_TOOLTIPS, context.tooltips);
        return arguments;
    }

    const EngineContext &context;
    QStringList arguments;
    QStringList plugins;
};

} // namespace

QStringList engineArguments(const BenchmarkSettings &settings, const EngineContext &context)
{
    CommandLine line(context);
    switch (settings.type) {
    case TYPE_PERFORMANCE:
        return line.performance(settings.performance);
    case TYPE_VR_READY:
        return line.vrReady(settings.vr);
    case TYPE_STRESS:
        return line.stress(settings.stress, settings.stressDuration);
    case TYPE_INTERACTIVE:
        return line.interactive(settings.demo, settings.demoVsync);
    case TYPE_VR_INTERACTIVE:
        return line.vrInteractive(settings.demoVr);
    }
    Q_UNREACHABLE();
}
