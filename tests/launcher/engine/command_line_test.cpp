#include "launcher/engine/command_line.h"

#include "tests/support/qt_printers.h"

#include <QProcess>

namespace {

const EngineContext CONTEXT{"Glimmerstrand", {1920, 1080}, "1", "0", "panorama"};

const QString COMMON = " -video_mode -1 -console_command \"world_load glimmerstrand/glimmerstrand "
                       "&& render_manager_create_textures 1\" -project_name Glimmerstrand ";
const QString FULL_HD = "-video_width 1920 -video_height 1080";

struct Case
{
    BenchmarkType type;
    void (*choose)(BenchmarkSettings &);
    QString own;
    QString size;
    QString plugins;
    int mode;
};

void defaults(BenchmarkSettings &) {}

const Case CASES[] = {
    {TYPE_PERFORMANCE, defaults, "-preset 2 -video_app opengl -video_fullscreen 1 -video_vsync 0",
     FULL_HD, "CardTelemetry", 0},
    {TYPE_PERFORMANCE,
     [](BenchmarkSettings &s) {
         s.performance = {0,           SHADERS_QUALITY_EXTREME, TEXTURES_QUALITY_HIGH,
                          API_DIRECTX, FULLSCREEN_BORDERLESS,   800,
                          600,         MODE_WALL_3X2,           false,
                          true};
     },
     "-preset 0 -video_app opengl -video_fullscreen 2 -width 3 -height 2 -shaders_quality 3 "
     "-textures_quality 2 -dof 0 -motion_blur 1 -video_vsync 0",
     "-video_width 800 -video_height 600", "TiledOutput,CardTelemetry", 0},
    {TYPE_INTERACTIVE, defaults, "-preset 2 -video_app opengl -video_fullscreen 1", FULL_HD,
     "CardTelemetry", 1},
    {TYPE_INTERACTIVE,
     [](BenchmarkSettings &s) {
         s.demo.presetId = 0;
         s.demo.screenMode = MODE_CURVED_360;
         s.demo.width = 1921;
         s.demoVsync = true;
     },
     "-preset 0 -video_app opengl -video_fullscreen 1 -panorama 4 -shaders_quality 1 "
     "-textures_quality 1 -dof 1 -motion_blur 1 -video_vsync 1",
     FULL_HD + " -virtual_width 1921 -virtual_height 1080", "CardTelemetry", 1},
    {TYPE_VR_READY, defaults,
     "-preset 1 -video_app opengl -vr_emulation 1 -video_fullscreen 1 -video_vsync 0",
     FULL_HD + " -virtual_width 1332 -virtual_height 1586", "CardTelemetry", 0},
    {TYPE_VR_INTERACTIVE, defaults, "-preset 1 -video_app opengl -video_vsync 0",
     FULL_HD + " -virtual_width 1332 -virtual_height 1586", "HmdOutput,CardTelemetry", 1},
    {TYPE_VR_INTERACTIVE,
     [](BenchmarkSettings &s) {
         s.demoVr = {0, VR_SHADERS_QUALITY_FUTURE, TEXTURES_QUALITY_MEDIUM, API_OPENGL,
                     VR_DEVICE_OCULUS};
     },
     "-preset 0 -video_app opengl -shaders_quality 3 -textures_quality 1 -video_vsync 0",
     FULL_HD + " -virtual_width 1332 -virtual_height 1586", "RiftOutput,CardTelemetry", 1},
    {TYPE_STRESS, [](BenchmarkSettings &s) { s.stress.screenMode = MODE_SURROUND_3X1; },
     "-stress_duration 30 -preset 4 -video_app opengl -video_vsync 0 -video_fullscreen 1 "
     "-textures_quality 1",
     FULL_HD, "TripleOutput,CardTelemetry", 0},
    {TYPE_STRESS,
     [](BenchmarkSettings &s) {
         s.stress.screenMode = MODE_FISHEYE_180;
         s.stress.fullscreenMode = FULLSCREEN_DISABLED;
     },
     "-stress_duration 30 -preset 4 -video_app opengl -video_vsync 0 -video_fullscreen 0 panorama "
     "3 -textures_quality 1",
     FULL_HD, "CardTelemetry", 0},
};

} // namespace

TEST(CommandLine, IsExactForEachRunType)
{
    for (const Case &row : CASES) {
        BenchmarkSettings settings;
        settings.type = row.type;
        row.choose(settings);

        const QString expected = row.own + COMMON + row.size + " -extern_plugin " + row.plugins
                                 + " -mode " + QString::number(row.mode) + " -sound 1 -tooltips 0";
        EXPECT_EQ(engineArguments(settings, CONTEXT), QProcess::splitCommand(expected));
    }
}
