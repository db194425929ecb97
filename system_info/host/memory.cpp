/*
 * Reads the MemTotal line of /proc/meminfo as MB, and gives nothing when the file or the line is
 * missing.
 */
#include "system_info/host/memory.h"

#include "system_info/detection_log.h"
#include "system_info/system_files.h"

namespace {

const auto R_MEMORY_TOTAL = compiled("MemTotal:(.*)", ANY_CASE);

const QString MEMINFO_PATH = QStringLiteral("/proc/meminfo");

} // namespace

std::optional<int> read_memory_total(const SystemFiles &files, DetectionLog &log)
{
    if (!files.exists(MEMINFO_PATH)) {
        log("  %1 not found", MEMINFO_PATH);
        return std::nullopt;
    }

    const auto total = R_MEMORY_TOTAL.match(files.read(MEMINFO_PATH, log).value_or(""));
    if (!total.hasMatch())
        return std::nullopt;
    // toLongLong ignores the blanks left around the number: "16384000 kB" becomes 16000 MB.
    const qint64 kb = total.captured(1).remove("kB", Qt::CaseInsensitive).toLongLong();
    return truncated(kb / 1024);
}
