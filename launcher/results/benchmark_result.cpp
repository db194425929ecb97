#include "launcher/results/benchmark_result.h"

#include "launcher/engine/benchmark_response.h"
#include "launcher/results/system_sections.h"
#include "launcher/results/variant_list.h"
#include "launcher/settings/benchmark_settings.h"

#include <QDateTime>
#include <QUuid>

namespace {

void insertDesktopSettings(QVariantMap &map, const QString &prefix, const DesktopSettings &settings)
{
    map[prefix + "preset_id"] = settings.presetId;
    map[prefix + "graphics_api"] = int(settings.graphicsApi);
    map[prefix + "fullscreen_mode"] = int(settings.fullscreenMode);
    map[prefix + "width"] = settings.width;
    map[prefix + "height"] = settings.height;
    map[prefix + "screen_mode"] = int(settings.screenMode);
    map[prefix + "shaders_quality"] = int(settings.shadersQuality);
    map[prefix + "textures_quality"] = int(settings.texturesQuality);
    map[prefix + "dof"] = settings.dof;
    map[prefix + "motion_blur"] = settings.motionBlur;
}

QVariantMap parameterKeys(const BenchmarkSettings &settings)
{
    QVariantMap map{
        {"type", int(settings.type)},
        {"vr_preset_id", settings.vr.presetId},
        {"vr_graphics_api", int(settings.vr.graphicsApi)},
        {"vr_device_id", settings.vr.deviceId},
        {"vr_width", settings.vr.width},
        {"vr_height", settings.vr.height},
        {"vr_shaders_quality", int(settings.vr.shadersQuality)},
        {"vr_textures_quality", int(settings.vr.texturesQuality)},
        {"stress_duration", settings.stressDuration},
    };
    insertDesktopSettings(map, "", settings.performance);
    insertDesktopSettings(map, "stress_", settings.stress);
    return map;
}

QVariantMap engineKeys(const BenchmarkResponse &response)
{
    QVariantMap engineSettings;
    for (const EngineSetting &setting : response.engine_settings)
        engineSettings.insert(setting.name, setting.value);

    return {
        {"score", response.score},
        {"fps_min", response.fps_min},
        {"fps_max", response.fps_max},
        {"fps_avg", response.fps_avg},
        {"scenes_count", response.scenes_count},
        {"fps_min_per_scenes", toNumberList<float>(response.fps_min_per_scenes)},
        {"fps_max_per_scenes", toNumberList<float>(response.fps_max_per_scenes)},
        {"fps_avg_per_scenes", toNumberList<float>(response.fps_avg_per_scenes)},
        {"engine_settings", engineSettings},
        {"benchmark_checksum", response.benchmark_checksum},
        {"stress_passed", response.stress_passed},
    };
}

} // namespace

BenchmarkResult::BenchmarkResult(qint64 startTimeMs, const BenchmarkSettings *settings,
                                 const BenchmarkResponse *response, SystemInfo &system)
    : id(QUuid::createUuid().toString(QUuid::Id128))
    , timestamp_ms(QDateTime::currentMSecsSinceEpoch())
    , score(response ? response->score : 0)
{
    data["id"] = id;
    data["timestamp"] = timestamp_ms / 1000;
    data["duration"] = (timestamp_ms - startTimeMs) / 1000;
    data["benchmark_parameters"] = settings ? parameterKeys(*settings) : QVariantMap();
    if (response)
        data.insert(engineKeys(*response));
    data.insert(systemSections(system));
}
