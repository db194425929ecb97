#include "launcher/engine/sampling_schedule.h"

#include <gtest/gtest.h>

TEST(SamplingSchedule, ExpectsSamplesByTheLengthOfTheRun)
{
    BenchmarkSettings run;
    EXPECT_EQ(expectedSampleCount(run), 1200);

    run.type = TYPE_STRESS;
    for (const auto &[minutes, samples] : {std::pair{1, 346}, {30, 1363}, {99999, 77459}}) {
        run.stressDuration = minutes;
        EXPECT_EQ(expectedSampleCount(run), samples);
    }
}

TEST(SamplingSchedule, SlowsDownAfterFourMinutes)
{
    EXPECT_EQ(nextSamplingInterval(200, 240'000), 200);
    EXPECT_EQ(nextSamplingInterval(200, 240'001), 214);
    EXPECT_EQ(nextSamplingInterval(228, 0), 243);
}
