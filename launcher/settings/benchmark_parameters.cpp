#include "launcher/settings/benchmark_parameters.h"

#include "launcher/settings/choices.h"

#include <type_traits>

namespace {

using Self = BenchmarkParameters;

bool hasRow(const QVariantList &list, int row)
{
    return row >= 0 && row < list.size();
}

} // namespace

BenchmarkParameters::BenchmarkParameters(QObject *parent) : QObject(parent) {}

/// Stores and announces a new value; returns whether there was one.
template<typename Value, typename Signal>
bool BenchmarkParameters::store(Value &field, Value value, Signal changed)
{
    if constexpr (std::is_enum_v<Value>) {
        if (!isValid(value))
            return false;
    }
    if (field == value)
        return false;

    field = value;
    if constexpr (std::is_invocable_v<Signal, Self *, Value>)
        emit(this->*changed)(value);
    else
        emit(this->*changed)();
    return true;
}

template<typename Value, typename Signal>
void BenchmarkParameters::storeForVram(Value &field, Value value, Signal changed)
{
    if (store(field, value, changed))
        emit updateVramIndicator();
}

/// Stores a preset id and returns the row that is to be applied, if any.
template<typename Row, typename Signal>
std::optional<Row> BenchmarkParameters::storePreset(int &field, int id, const QVariantList &list,
                                                    Signal changed)
{
    if (!hasRow(list, id) || !store(field, id, changed) || id == CUSTOM_PRESET)
        return std::nullopt;
    return list[id].value<Row>();
}

void BenchmarkParameters::setType(BenchmarkType value)
{
    storeForVram(values.type, value, &Self::typeChanged);
}

void BenchmarkParameters::setPresetId(int id)
{
    const auto preset =
        storePreset<Preset>(values.performance.presetId, id, presets, &Self::presetIdChanged);
    if (!preset)
        return;
    setWidth(preset->width);
    setHeight(preset->height);
    emit resolutionChanged();
    setShadersQuality(preset->shaders_quality);
    setTexturesQuality(preset->textures_quality);
    setDOF(preset->dof);
    setMotionBlur(preset->motion_blur);
    setFullscreenMode(FULLSCREEN_ENABLED);
    emit updateVramIndicator();
}

void BenchmarkParameters::setGraphicsApi(GraphicsApi value)
{
    store(values.performance.graphicsApi, value, &Self::graphicsApiChanged);
}

void BenchmarkParameters::setFullscreenMode(FullscreenMode value)
{
    store(values.performance.fullscreenMode, value, &Self::fullscreenModeChanged);
}

void BenchmarkParameters::setWidth(int value)
{
    if (value >= MIN_SIZE)
        storeForVram(values.performance.width, value, &Self::widthChanged);
}

void BenchmarkParameters::setHeight(int value)
{
    if (value >= MIN_SIZE)
        storeForVram(values.performance.height, value, &Self::heightChanged);
}

void BenchmarkParameters::setScreenMode(Mode value)
{
    storeForVram(values.performance.screenMode, value, &Self::screenModeChanged);
}

void BenchmarkParameters::setShadersQuality(ShadersQuality value)
{
    storeForVram(values.performance.shadersQuality, value, &Self::shadersQualityChanged);
}

void BenchmarkParameters::setTexturesQuality(TexturesQuality value)
{
    storeForVram(values.performance.texturesQuality, value, &Self::texturesQualityChanged);
}

void BenchmarkParameters::setDOF(bool value)
{
    store(values.performance.dof, value, &Self::dofChanged);
}

void BenchmarkParameters::setMotionBlur(bool value)
{
    store(values.performance.motionBlur, value, &Self::motionBlurChanged);
}

void BenchmarkParameters::setDemoPresetId(int id)
{
    const auto preset =
        storePreset<Preset>(values.demo.presetId, id, presets, &Self::demoPresetIdChanged);
    if (!preset)
        return;
    setDemoWidth(preset->width);
    setDemoHeight(preset->height);
    emit demoResolutionChanged();
    setDemoShadersQuality(preset->shaders_quality);
    setDemoTexturesQuality(preset->textures_quality);
    setDemoVsync(false);
    setDemoDOF(preset->dof);
    setDemoMotionBlur(preset->motion_blur);
    setDemoFullscreenMode(FULLSCREEN_ENABLED);
    emit updateVramIndicator();
}

void BenchmarkParameters::setDemoGraphicsApi(GraphicsApi value)
{
    store(values.demo.graphicsApi, value, &Self::demoGraphicsApiChanged);
}

void BenchmarkParameters::setDemoFullscreenMode(FullscreenMode value)
{
    store(values.demo.fullscreenMode, value, &Self::demoFullscreenModeChanged);
}

void BenchmarkParameters::setDemoWidth(int value)
{
    if (value >= MIN_SIZE)
        storeForVram(values.demo.width, value, &Self::demoWidthChanged);
}

void BenchmarkParameters::setDemoHeight(int value)
{
    if (value >= MIN_SIZE)
        storeForVram(values.demo.height, value, &Self::demoHeightChanged);
}

void BenchmarkParameters::setDemoScreenMode(Mode value)
{
    storeForVram(values.demo.screenMode, value, &Self::demoScreenModeChanged);
}

void BenchmarkParameters::setDemoShadersQuality(ShadersQuality value)
{
    storeForVram(values.demo.shadersQuality, value, &Self::demoShadersQualityChanged);
}

void BenchmarkParameters::setDemoTexturesQuality(TexturesQuality value)
{
    storeForVram(values.demo.texturesQuality, value, &Self::demoTexturesQualityChanged);
}

void BenchmarkParameters::setDemoVsync(bool value)
{
    store(values.demoVsync, value, &Self::demoVsyncChanged);
}

void BenchmarkParameters::setDemoDOF(bool value)
{
    store(values.demo.dof, value, &Self::demoDOFChanged);
}

void BenchmarkParameters::setDemoMotionBlur(bool value)
{
    store(values.demo.motionBlur, value, &Self::demoMotionBlurChanged);
}

void BenchmarkParameters::setStressPresetId(int id)
{
    const auto preset =
        storePreset<Preset>(values.stress.presetId, id, presets, &Self::stressPresetIdChanged);
    if (!preset)
        return;
    setStressShadersQuality(preset->shaders_quality);
    setStressTexturesQuality(preset->textures_quality);
    setStressDOF(preset->dof);
    setStressMotionBlur(preset->motion_blur);
    setStressFullscreenMode(FULLSCREEN_ENABLED);
    emit updateVramIndicator();
}

void BenchmarkParameters::setStressDuration(int value)
{
    if (value > 0)
        store(values.stressDuration, value, &Self::stressDurationChanged);
}

void BenchmarkParameters::setStressGraphicsApi(GraphicsApi value)
{
    store(values.stress.graphicsApi, value, &Self::stressGraphicsApiChanged);
}

void BenchmarkParameters::setStressFullscreenMode(FullscreenMode value)
{
    store(values.stress.fullscreenMode, value, &Self::stressFullscreenModeChanged);
}

void BenchmarkParameters::setStressWidth(int value)
{
    if (value >= MIN_SIZE)
        storeForVram(values.stress.width, value, &Self::stressWidthChanged);
}

void BenchmarkParameters::setStressHeight(int value)
{
    if (value >= MIN_SIZE)
        storeForVram(values.stress.height, value, &Self::stressHeightChanged);
}

void BenchmarkParameters::setStressScreenMode(Mode value)
{
    storeForVram(values.stress.screenMode, value, &Self::stressScreenModeChanged);
}

void BenchmarkParameters::setStressShadersQuality(ShadersQuality value)
{
    storeForVram(values.stress.shadersQuality, value, &Self::stressShadersQualityChanged);
}

void BenchmarkParameters::setStressTexturesQuality(TexturesQuality value)
{
    storeForVram(values.stress.texturesQuality, value, &Self::stressTexturesQualityChanged);
}

void BenchmarkParameters::setStressDOF(bool value)
{
    store(values.stress.dof, value, &Self::stressDofChanged);
}

void BenchmarkParameters::setStressMotionBlur(bool value)
{
    store(values.stress.motionBlur, value, &Self::stressMotionBlurChanged);
}

void BenchmarkParameters::setVrPresetId(int id)
{
    const auto preset =
        storePreset<VrPreset>(values.vr.presetId, id, vr_presets, &Self::vrPresetIdChanged);
    if (!preset)
        return;
    setVrShadersQuality(preset->shaders_quality);
    setVrTexturesQuality(preset->textures_quality);
    emit updateVramIndicator();
}

void BenchmarkParameters::setVrGraphicsApi(GraphicsApi value)
{
    store(values.vr.graphicsApi, value, &Self::vrGraphicsApiChanged);
}

void BenchmarkParameters::setVrDeviceId(int value)
{
    if (value == values.vr.deviceId || !hasRow(vr_devices, value))
        return;
    values.vr.deviceId = value;
    const auto device = vr_devices[value].value<VrDevice>();
    setVrWidth(device.width);
    setVrHeight(device.height);
    emit vrDeviceIdChanged(value);
}

void BenchmarkParameters::setVrWidth(int value)
{
    if (value >= MIN_EYE_WIDTH)
        storeForVram(values.vr.width, value, &Self::vrWidthChanged);
}

void BenchmarkParameters::setVrHeight(int value)
{
    if (value >= MIN_EYE_HEIGHT)
        storeForVram(values.vr.height, value, &Self::vrHeightChanged);
}

void BenchmarkParameters::setVrShadersQuality(VrShadersQuality value)
{
    storeForVram(values.vr.shadersQuality, value, &Self::vrShadersQualityChanged);
}

void BenchmarkParameters::setVrTexturesQuality(TexturesQuality value)
{
    storeForVram(values.vr.texturesQuality, value, &Self::vrTexturesQualityChanged);
}

void BenchmarkParameters::setDemoVrPresetId(int id)
{
    const auto preset =
        storePreset<VrPreset>(values.demoVr.presetId, id, vr_presets, &Self::demoVrPresetIdChanged);
    if (!preset)
        return;
    setDemoVrShadersQuality(preset->shaders_quality);
    setDemoVrTexturesQuality(preset->textures_quality);
    emit updateVramIndicator();
}

void BenchmarkParameters::setDemoVrGraphicsApi(GraphicsApi value)
{
    store(values.demoVr.graphicsApi, value, &Self::demoVrGraphicsApiChanged);
}

void BenchmarkParameters::setDemoVrDeviceId(int value)
{
    if (value == values.demoVr.deviceId || !hasRow(vr_devices, value))
        return;
    values.demoVr.deviceId = value;
    const auto device = vr_devices[value].value<VrDevice>();
    setDemoVrWidth(device.width);
    setDemoVrHeight(device.height);
    emit demoVrDeviceIdChanged(value);
}

void BenchmarkParameters::setDemoVrWidth(int value)
{
    if (value >= MIN_EYE_WIDTH)
        storeForVram(values.demoVr.width, value, &Self::demoVrWidthChanged);
}

void BenchmarkParameters::setDemoVrHeight(int value)
{
    if (value >= MIN_EYE_HEIGHT)
        storeForVram(values.demoVr.height, value, &Self::demoVrHeightChanged);
}

void BenchmarkParameters::setDemoVrShadersQuality(VrShadersQuality value)
{
    storeForVram(values.demoVr.shadersQuality, value, &Self::demoVrShadersQualityChanged);
}

void BenchmarkParameters::setDemoVrTexturesQuality(TexturesQuality value)
{
    storeForVram(values.demoVr.texturesQuality, value, &Self::demoVrTexturesQualityChanged);
}
