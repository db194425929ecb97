#pragma once

#include "launcher/settings/benchmark_settings.h"

/// The video memory that a run of \c settings.type is expected to need, in MB.
qint64 requiredVramAmount(const BenchmarkSettings &settings);
