/*
 * Checks how samples are condensed, on values built by hand and without a launcher: the extremes
 * across several GPUs, and the choice of samples that a history keeps. Sample times count up from
 * 100, so a key of the history shows which sample was kept.
 */
#include "launcher/results/sample_history.h"

#include "tests/support/qt_printers.h"

namespace {

Gpu gpuWith(float coolest, float hottest, int leastLoad, int mostLoad)
{
    Gpu gpu;
    gpu.temperature_min = coolest;
    gpu.temperature_max = hottest;
    gpu.utilization_min = leastLoad;
    gpu.utilization_max = mostLoad;
    return gpu;
}

} // namespace

TEST(SampleHistory, ExtremesLeaveOutAGpuThatLacksOneEnd)
{
    // GPU 1 has 0 as its least load and GPU 2 as its lowest temperature, so their 99 and 90 do not
    // count. Temperatures come from GPUs 1 and 3, loads from 2 and 3.
    const GpuExtremes extremes = gpuExtremes({{1, gpuWith(50, 70, 0, 99)},
                                              {2, gpuWith(0, 90, 40, 80)},
                                              {3, gpuWith(45, 60, 50, 70)},
                                              {4, Gpu()}});
    EXPECT_EQ(extremes.temperature.min, 45);
    EXPECT_EQ(extremes.temperature.max, 70);
    EXPECT_EQ(extremes.utilization.min, 40);
    EXPECT_EQ(extremes.utilization.max, 80);
}

TEST(SampleHistory, CarriesEveryTenthCpuSample)
{
    QVector<CpuSample> samples;
    for (int i = 0; i < 25; ++i)
        samples.append({100 + i, {{{3000, 3200}, {41.9f}, 42.5f, 3100}, {{}, {50}, 0, 800}}});

    const QVariantMap history = thinnedHistory(samples);
    EXPECT_EQ(history.keys(), (QStringList{"100", "110", "120"}));
    // 41.9 is cut to 41, not rounded. The second CPU has an empty first list and so loses both
    // lists, even its 50.
    EXPECT_EQ(history["110"],
              (QVariantList{QVariantList{3100, 42.5f, QVariantList{3000, 3200}, QVariantList{41}},
                            QVariantList{800, 0.0f}}));
}

TEST(SampleHistory, AlsoCarriesGpuSamplesWhoseLastAdapterIsAtAnExtreme)
{
    QVector<GpuSample> samples;
    for (int i = 0; i < 12; ++i)
        samples.append({100 + i, {{1, {60, 300, 400, 5}}, {2, {60, 1500, 2000, 99}}}});
    // Sample 103 is not kept, since the extreme is on the first adapter. 105 and 107 are, while
    // the 0 in 108 is no extreme.
    samples[3].entries[1].temperature = 80;
    samples[5].entries[2].temperature = 40;
    samples[7].entries[2].temperature = 80;
    samples[8].entries[2].temperature = 0;

    const QVariantMap history = thinnedHistory(samples, {40, 80});
    EXPECT_EQ(history.keys(), (QStringList{"100", "105", "107", "110"}));
    EXPECT_EQ(history["107"], (QVariantList{QVariantList{300, 400, 60.0f, 5},
                                            QVariantList{1500, 2000, 80.0f, 99}}));
    EXPECT_EQ(thinnedHistory(samples, {}).keys(), (QStringList{"100", "110"}));
}
