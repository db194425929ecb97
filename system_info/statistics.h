#pragma once

#include "system_info/records.h"

// Going over the same history a second time changes nothing.

void update_cpus_max_clock(QVector<Cpu> &cpus, const QVector<CpuSample> &history);

/// The lowest and highest load, temperature and clocks.
void update_gpus_statistics(QMap<int, Gpu> &gpus, const QVector<GpuSample> &history);
