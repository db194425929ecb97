#pragma once

#include "launcher/engine/output_scanner.h"
#include "launcher/settings/benchmark_settings.h"

/// Whether the engine is left running after a failure report. A custom performance run can't reach
/// the leaderboards, so it may go on with what the engine could apply.
bool toleratesFailures(const BenchmarkSettings &run);

/// Whether the output so far settles the run, so that the engine is to be ended.
bool isRunSettled(const BenchmarkSettings &run, const OutputScanner &output);

/// What the user is told of a run that gave no result. Nothing, if the user closed the engine.
struct RunEnding
{
    bool brokeOff = false; ///< a crash or, for a stress run, a failed test
    bool failureDialog = false;
};

/// \a cleanExit means exit code 0 and no signal.
RunEnding endingWithoutResult(const BenchmarkSettings &run, const OutputScanner &output,
                              bool cleanExit);
