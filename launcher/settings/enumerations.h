#pragma once

#include <QMetaType>

// These numbers travel as they are to QML, the engine's command line and the result record.

enum BenchmarkType : int {
    TYPE_PERFORMANCE = 1,
    TYPE_VR_READY,
    TYPE_STRESS,
    TYPE_INTERACTIVE,
    TYPE_VR_INTERACTIVE,
};

enum GraphicsApi : int { API_NONE, API_DIRECTX, API_OPENGL };

enum FullscreenMode : int { FULLSCREEN_DISABLED, FULLSCREEN_ENABLED, FULLSCREEN_BORDERLESS };

enum ShadersQuality : int {
    SHADERS_QUALITY_LOW,
    SHADERS_QUALITY_MEDIUM,
    SHADERS_QUALITY_HIGH,
    SHADERS_QUALITY_EXTREME,
    SHADERS_QUALITY_4K_OPTIMIZED,
    SHADERS_QUALITY_8K_OPTIMIZED,
};

enum VrShadersQuality : int {
    VR_SHADERS_QUALITY_MINIMUM,
    VR_SHADERS_QUALITY_OPTIMUM,
    VR_SHADERS_QUALITY_MAXIMUM,
    VR_SHADERS_QUALITY_FUTURE,
};

enum TexturesQuality : int { TEXTURES_QUALITY_LOW, TEXTURES_QUALITY_MEDIUM, TEXTURES_QUALITY_HIGH };

/// How the picture is spread over the monitors.
enum Mode : int {
    MODE_SINGLE_MONITOR,
    MODE_SURROUND_3X1,
    MODE_WALL_AUTO,
    MODE_WALL_2X1,
    MODE_WALL_1X2,
    MODE_WALL_2X2,
    MODE_WALL_3X1,
    MODE_WALL_3X2,
    MODE_WALL_4X1,
    MODE_WALL_5X1,
    MODE_CURVED_180 = 100,
    MODE_CURVED_360,
    MODE_LINEAR_180,
    MODE_LINEAR_360,
    MODE_FISHEYE_180,
    MODE_FISHEYE_360,
};

Q_DECLARE_METATYPE(BenchmarkType)
Q_DECLARE_METATYPE(GraphicsApi)
Q_DECLARE_METATYPE(FullscreenMode)
Q_DECLARE_METATYPE(ShadersQuality)
Q_DECLARE_METATYPE(VrShadersQuality)
Q_DECLARE_METATYPE(TexturesQuality)
Q_DECLARE_METATYPE(Mode)

// QML can hand over any integer as one of these.

constexpr bool isValid(BenchmarkType type)
{
    return type >= TYPE_PERFORMANCE && type <= TYPE_VR_INTERACTIVE;
}

constexpr bool isValid(GraphicsApi api)
{
    return api >= API_NONE && api <= API_OPENGL;
}

constexpr bool isValid(FullscreenMode mode)
{
    return mode >= FULLSCREEN_DISABLED && mode <= FULLSCREEN_BORDERLESS;
}

constexpr bool isValid(ShadersQuality quality)
{
    return quality >= SHADERS_QUALITY_LOW && quality <= SHADERS_QUALITY_8K_OPTIMIZED;
}

constexpr bool isValid(VrShadersQuality quality)
{
    return quality >= VR_SHADERS_QUALITY_MINIMUM && quality <= VR_SHADERS_QUALITY_FUTURE;
}

constexpr bool isValid(TexturesQuality quality)
{
    return quality >= TEXTURES_QUALITY_LOW && quality <= TEXTURES_QUALITY_HIGH;
}

constexpr bool isValid(Mode mode)
{
    return (mode >= MODE_SINGLE_MONITOR && mode <= MODE_WALL_5X1)
           || (mode >= MODE_CURVED_180 && mode <= MODE_FISHEYE_360);
}

/// Whether a run of this type is timed and sampled, rather than roamed by the user.
constexpr bool isMeasured(BenchmarkType type)
{
    return type == TYPE_PERFORMANCE || type == TYPE_VR_READY || type == TYPE_STRESS;
}
