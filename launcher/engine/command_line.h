#pragma once

#include "launcher/settings/benchmark_settings.h"

#include <QSize>
#include <QStringList>

/// What the engine's command line takes from outside the forms.
struct EngineContext
{
    QString projectName;
    QSize monitorSize; ///< A larger picture is drawn off screen.
    QString sound;
    QString tooltips;
    QString stressPanoramaWord; ///< Stress runs name the panorama option by this word.
    bool hasDirectX = false;
};

/// The engine's arguments for a run of \c settings.type.
QStringList engineArguments(const BenchmarkSettings &settings, const EngineContext &context);
