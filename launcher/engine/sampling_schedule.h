#pragma once

#include "launcher/settings/benchmark_settings.h"

// Samples come at a steady rate at first. After that each interval grows by its square root, so a
// stress test of days keeps thousands of samples rather than millions.

constexpr int snapshots_interval_ms = 200;

/// How many samples to make room for.
int expectedSampleCount(const BenchmarkSettings &run);

/// The interval that follows one of \a intervalMs, \a elapsedMs into the run.
int nextSamplingInterval(int intervalMs, qint64 elapsedMs);
