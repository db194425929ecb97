#pragma once

#include "system_info/records.h"

#include <QVariantMap>

/// Both ends are 0 when nothing is known.
template<typename Number>
struct Extremes
{
    Number min = 0;
    Number max = 0;
};

struct GpuExtremes
{
    Extremes<float> temperature;
    Extremes<int> utilization;
};

/// Over all GPUs that know both ends of a statistic.
GpuExtremes gpuExtremes(const QMap<int, Gpu> &gpus);

/// Every tenth sample, keyed by its time.
QVariantMap thinnedHistory(const QVector<CpuSample> &samples);

/// The same, and the samples in which the GPU on the highest bus is at an end of \a temperature.
QVariantMap thinnedHistory(const QVector<GpuSample> &samples, Extremes<float> temperature);
