#include "launcher/engine/vram_estimate.h"

#include <gtest/gtest.h>

TEST(VramEstimate, FollowsTheSettingsOfTheRunType)
{
    const struct
    {
        BenchmarkType type;
        void (*choose)(BenchmarkSettings &);
        qint64 megabytes;
    } cases[] = {
        {TYPE_PERFORMANCE, [](BenchmarkSettings &) {}, 1299},
        {TYPE_VR_READY, [](BenchmarkSettings &) {}, 1096},
        {TYPE_STRESS, [](BenchmarkSettings &) {}, 1409},
        {TYPE_VR_READY,
         [](BenchmarkSettings &s) {
             s.vr = {0, VR_SHADERS_QUALITY_MAXIMUM, TEXTURES_QUALITY_MEDIUM};
         },
         1337},
        {TYPE_VR_INTERACTIVE,
         [](BenchmarkSettings &s) {
             s.demoVr = {0, VR_SHADERS_QUALITY_MAXIMUM, TEXTURES_QUALITY_MEDIUM};
         },
         1337},
        {TYPE_PERFORMANCE,
         [](BenchmarkSettings &s) { s.performance.screenMode = MODE_FISHEYE_180; }, 1628},
        {TYPE_INTERACTIVE, [](BenchmarkSettings &s) { s.demo.screenMode = MODE_WALL_3X2; }, 2615},
        {TYPE_INTERACTIVE, [](BenchmarkSettings &s) { s.demo.screenMode = MODE_LINEAR_360; }, 2615},
        // Only the overheads and what is known
        {BenchmarkType(0), [](BenchmarkSettings &) {}, 281},
        {TYPE_STRESS, [](BenchmarkSettings &s) { s.stress.shadersQuality = ShadersQuality(6); },
         1036},
        {TYPE_VR_READY, [](BenchmarkSettings &s) { s.vr.shadersQuality = VrShadersQuality(4); },
         800},
    };
    for (const auto &[type, choose, megabytes] : cases) {
        BenchmarkSettings settings;
        settings.type = type;
        choose(settings);
        EXPECT_EQ(requiredVramAmount(settings), megabytes) << int(type);
    }
}
