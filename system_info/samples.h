/*
 * Declares the snapshots of CPU and GPU state and the history they are added to.
 */
#pragma once

#include "system_info/records.h"

bool operator==(const CpuState &a, const CpuState &b);
bool operator==(const GpuState &a, const GpuState &b);

CpuSample take_sample(const QVector<Cpu> &cpus, qint64 time_ms);
GpuSample take_sample(const QMap<int, Gpu> &gpus, qint64 time_ms);

/// Keeps the history of a long, steady run short.
template<typename Sample>
void append_if_changed(QVector<Sample> &history, Sample sample)
{
    // The time is left out of the comparison, since it would make nearly every sample differ.
    if (history.isEmpty() || history.constLast().entries != sample.entries)
        history.append(std::move(sample));
}
