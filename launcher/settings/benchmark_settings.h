#pragma once

#include "launcher/settings/enumerations.h"

/// Row 0 of each preset list leaves every setting to the user.
constexpr int CUSTOM_PRESET = 0;

/// The rows of BenchmarkParameters::vr_devices.
enum VrDeviceId { VR_DEVICE_CUSTOM, VR_DEVICE_VIVE, VR_DEVICE_OCULUS };

constexpr int MIN_SIZE = 512;
constexpr int MIN_EYE_WIDTH = 1332;
constexpr int MIN_EYE_HEIGHT = 1586;

/// The settings of a run on monitors.
struct DesktopSettings
{
    int presetId = 2;
    ShadersQuality shadersQuality = SHADERS_QUALITY_MEDIUM;
    TexturesQuality texturesQuality = TEXTURES_QUALITY_MEDIUM;
    GraphicsApi graphicsApi = API_NONE;
    FullscreenMode fullscreenMode = FULLSCREEN_ENABLED;
    int width = 1920;
    int height = 1080;
    Mode screenMode = MODE_SINGLE_MONITOR;
    bool dof = true;
    bool motionBlur = true;
};

/// The settings of a run for a headset. The size is that of one eye.
struct VrSettings
{
    int presetId = 1;
    VrShadersQuality shadersQuality = VR_SHADERS_QUALITY_MINIMUM;
    TexturesQuality texturesQuality = TEXTURES_QUALITY_LOW;
    GraphicsApi graphicsApi = API_NONE;
    int deviceId = VR_DEVICE_CUSTOM;
    int width = MIN_EYE_WIDTH;
    int height = MIN_EYE_HEIGHT;
};

/// All that the user can choose, as a value. A run keeps a copy, because the forms stay usable.
struct BenchmarkSettings
{
    BenchmarkType type = TYPE_PERFORMANCE;
    DesktopSettings performance;
    DesktopSettings demo;
    bool demoVsync = false;
    DesktopSettings stress{4, SHADERS_QUALITY_EXTREME};
    int stressDuration = 30; ///< minutes
    VrSettings vr;
    VrSettings demoVr;
};
