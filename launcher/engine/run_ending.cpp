#include "launcher/engine/run_ending.h"

bool toleratesFailures(const BenchmarkSettings &run)
{
    return run.type == TYPE_PERFORMANCE && run.performance.presetId == CUSTOM_PRESET;
}

bool isRunSettled(const BenchmarkSettings &run, const OutputScanner &output)
{
    return output.answerIsComplete()
           || (output.failure().isComplete() && isMeasured(run.type) && !toleratesFailures(run));
}

RunEnding endingWithoutResult(const BenchmarkSettings &run, const OutputScanner &output,
                              bool cleanExit)
{
    const FailureReport &failure = output.failure();
    const bool stress = run.type == TYPE_STRESS;
    RunEnding ending;

    if (!isMeasured(run.type) || (!output.answerHasBegun() && failure.isEmpty())) {
        ending.brokeOff = !cleanExit;
    } else if (output.answerHasBegun()) {
        // After a complete but empty answer it was the launcher that ended the engine.
        ending.brokeOff = stress || (!cleanExit && !output.answerIsComplete());
        ending.failureDialog = !ending.brokeOff;
    } else if (failure.isAboutSettings() && failure.isComplete()) {
        ending.brokeOff = stress || !cleanExit;
        // An engine that was left running did not crash of the settings.
        ending.failureDialog = cleanExit || !toleratesFailures(run);
    } else {
        ending.failureDialog = true;
    }
    return ending;
}
