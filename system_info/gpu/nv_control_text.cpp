/*
 * Turns the driver's lists of "key=value" pairs into records. Semicolons separate the performance
 * levels and commas the pairs, and parse_pairs finds the member for a key in a table. Both parsers
 * go through it, so reading one more key takes a member and a table row.
 */
#include "system_info/gpu/nv_control_text.h"

#include "system_info/detection_log.h"

namespace {

// Ties the text of a key to the int member that takes its value, which lets one function fill
// different records.
template<typename Record>
struct Key
{
    const char *name;
    int Record::*field;
};

// Keys without a row, such as perf, are passed over. The comparison heeds case.
constexpr Key<PerfState> PERF_STATE_KEYS[] = {
    {"nvclock", &PerfState::nvclock},         {"nvclockmin", &PerfState::nvclockmin},
    {"nvclockmax", &PerfState::nvclockmax},   {"memclock", &PerfState::memclock},
    {"memclockmin", &PerfState::memclockmin}, {"memclockmax", &PerfState::memclockmax},
};

constexpr Key<GpuUtilization> UTILIZATION_KEYS[] = {
    {"graphics", &GpuUtilization::graphics},
    {"memory", &GpuUtilization::memory},
    {"video", &GpuUtilization::video},
    {"PCIe", &GpuUtilization::pcie},
};

QVector<QStringRef> split_pairs(const QStringRef &list)
{
    // Trimming comes first so that a group of blanks, as after a last semicolon, gives no pairs at
    // all.
    return list.trimmed().split(',', Qt::SkipEmptyParts);
}

template<typename Record, size_t N>
Record parse_pairs(const QVector<QStringRef> &pairs, const Key<Record> (&keys)[N])
{
    Record record;
    for (const QStringRef &pair : pairs) {
        const QVector<QStringRef> parts = pair.trimmed().split('=');
        for (const auto &[name, field] : keys) {
            // "nvclock=139" sets nvclock to 139. A pair without exactly one equals sign leaves the
            // default, and a value that is not a number gives 0.
            if (parts.size() == 2 && parts[0] == QLatin1String(name))
                record.*field = parts[1].toInt();
        }
    }
    return record;
}

void log_perf_states(const QVector<PerfState> &states, DetectionLog &log)
{
    log("  Parsed perf states");
    for (int i = 0; i < states.size(); ++i) {
        const PerfState &state = states[i];
        log("  Performance state #%1", i);
        log("    gpu_clock:    current = %1, min = %2, max = %3", state.nvclock, state.nvclockmin,
            state.nvclockmax);
        log("    memory_clock: current = %1, min = %2, max = %3", state.memclock, state.memclockmin,
            state.memclockmax);
    }
}

} // namespace

QVector<PerfState> parse_nvctrl_perf_states(const QString &modes, int *max_index, DetectionLog &log)
{
    log("-- parse_nvctrl_perf_states --");
    log("%1", modes);

    QVector<PerfState> states;
    int highest_mhz = 0;
    for (const QStringRef &group : modes.splitRef(';')) {
        const QVector<QStringRef> pairs = split_pairs(group);
        // An empty group takes no index, so it does not shift the levels after it.
        if (pairs.isEmpty())
            continue;
        const PerfState state = parse_pairs(pairs, PERF_STATE_KEYS);
        if (state.nvclockmax > highest_mhz) {
            // The size before the append is the index that this state is about to get. Maxima of
            // 405, 1911 and 1911 give 1, since an equal one does not replace the first.
            highest_mhz = state.nvclockmax;
            *max_index = states.size();
        }
        states.append(state);
    }
    log_perf_states(states, log);
    return states;
}

GpuUtilization parse_nvctrl_gpu_utilization(const QString &text, DetectionLog &log)
{
    log("-- parse_nvctrl_gpu_utilization --");
    log("%1", text);

    const GpuUtilization load = parse_pairs(split_pairs(&text), UTILIZATION_KEYS);
    log("  Parsed GPU utilization");
    for (const auto &[name, field] : UTILIZATION_KEYS)
        log("    %1:   %2%", name, load.*field);
    return load;
}
