#pragma once

#include <QString>
#include <QVector>

class DetectionLog;

/// One performance level; the clocks are in MHz.
struct PerfState
{
    int nvclock = 0;
    int nvclockmin = 0;
    int nvclockmax = 0;
    int memclock = 0;
    int memclockmin = 0;
    int memclockmax = 0;
};

/// In percent.
struct GpuUtilization
{
    int graphics = -1;
    int memory = -1;
    int video = -1;
    int pcie = -1;
};

/// Reads "perf=0, nvclock=139, ... ; perf=1, ...". \a max_index is set to the first level with the
/// highest nvclockmax, and left alone when no level has one.
QVector<PerfState> parse_nvctrl_perf_states(const QString &modes, int *max_index,
                                            DetectionLog &log);

/// Reads "graphics=5, memory=2, video=0, PCIe=0".
GpuUtilization parse_nvctrl_gpu_utilization(const QString &text, DetectionLog &log);
