/*
 * Builds one Cpu for each package from /proc/cpuinfo, the frequency files in sysfs and the
 * temperatures that the caller passes in. parse_cpuinfo groups the logical processors by package,
 * and describe_package turns a group into names, counts and clocks. The entries only point into
 * the bytes that were read, so those must live until the loop ends. Packages and temperature lists
 * are matched by position alone.
 */
#include "system_info/host/cpus.h"

#include "system_info/detection_log.h"
#include "system_info/host/cpuinfo.h"
#include "system_info/system_files.h"
#include "system_info/vendors.h"

#include <algorithm>
#include <cmath>

namespace {

const auto R_WHITESPACE = compiled(R"(\s+)");
const auto R_CLOCK_IN_NAME = compiled(R"(([0-9.]+)\s*([gm]hz))", ANY_CASE);
const auto R_CPU_JUNK =
    compiled(R"(intel|amd|\(tm\)|CPU|\(r\)|\(c\)|@\s+[0-9.]+\s*[gm]hz)", ANY_CASE);

const QString CPUINFO_PATH = QStringLiteral("/proc/cpuinfo");

QString decoded(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString vendor_name(std::string_view vendor_id)
{
    if (vendor_id == "GenuineIntel")
        return VENDOR_INTEL;
    if (vendor_id == "AuthenticAMD")
        return VENDOR_AMD;
    return decoded(vendor_id);
}

int clock_in_name(const QString &model_name)
{
    const auto clock = R_CLOCK_IN_NAME.match(model_name);
    if (clock.capturedRef(2).startsWith('m', Qt::CaseInsensitive))
        return clock.capturedRef(1).toInt();
    // "3.50GHz" gives 3500. A name without a clock has empty captures and ends here with 0.
    return truncated(clock.capturedRef(1).toFloat() * 1000.0f);
}

int read_max_frequency(const SystemFiles &files, int processor)
{
    const QString folder = QStringLiteral("/sys/devices/system/cpu/cpu%1/cpufreq/").arg(processor);
    // The first file that can be read wins. Its number is in kHz: 4200000 gives 4200 MHz.
    for (const char *name : {"cpuinfo_max_freq", "scaling_max_freq"}) {
        if (const auto khz = files.read(folder + name))
            return khz->toInt() / 1000;
    }
    return 0;
}

/// Core ids have gaps, so they are counted.
int count_physical_cores(const CpuInfoPackage &package)
{
    std::vector<int> ids;
    for (const CpuInfoEntry &entry : package) {
        if (entry.core_id >= 0)
            ids.push_back(entry.core_id);
    }
    // Without core ids the file's own count has to do, and its -1 for unknown becomes 0. front()
    // relies on a package never being empty.
    if (ids.empty())
        return std::max(package.front().cpu_cores, 0);

    // unique drops only equal neighbours, so the ids are sorted first: 0, 1, 4, 0, 1, 4 gives 3
    // cores.
    std::sort(ids.begin(), ids.end());
    return static_cast<int>(std::unique(ids.begin(), ids.end()) - ids.begin());
}

Cpu describe_package(const CpuInfoPackage &package)
{
    Cpu cpu;
    QString model_name = decoded(package.front().model_name);
    cpu.vendor = vendor_name(package.front().vendor_id);
    // This must precede the clean-up of the name, which changes model_name in place and removes
    // the "@ 3.50GHz" that is read here.
    cpu.base_clock_mhz = clock_in_name(model_name);
    cpu.name = model_name.remove(R_CPU_JUNK).replace(R_WHITESPACE, " ").trimmed();
    cpu.physical_cores_count = count_physical_cores(package);
    cpu.logical_cores_count = static_cast<int>(package.size());

    double sum_mhz = 0;
    cpu.cores_frequencies.reserve(cpu.logical_cores_count);
    for (const CpuInfoEntry &entry : package) {
        cpu.cores_frequencies.append(entry.mhz);
        sum_mhz += entry.mhz;
    }
    // The mean over the logical processors: 800 and 3601 MHz give 2201.
    cpu.current_clock_mhz = truncated(std::round(sum_mhz / cpu.logical_cores_count));
    return cpu;
}

} // namespace

QVector<Cpu> detect_cpus(const SystemFiles &files,
                         const QVector<QVector<float>> &cpu_package_temperatures, DetectionLog &log)
{
    const auto text = files.read_bytes(CPUINFO_PATH);
    if (!text) {
        // The read has failed already; the check only picks the message.
        log(files.exists(CPUINFO_PATH) ? "  %1 can not be opened" : "  %1 not found", CPUINFO_PATH);
        return {};
    }

    QVector<Cpu> cpus;
    for (const CpuInfoPackage &package : parse_cpuinfo({text->data(), size_t(text->size())})) {
        Cpu cpu = describe_package(package);
        // The first logical processor stands for its whole package.
        cpu.max_frequency_mhz = read_max_frequency(files, package.front().processor);

        // The Cpu is appended last, so size() is still its own index. Past the end value() gives
        // an empty list, and then the temperature is 0 and the cores have none.
        const QVector<float> temperatures = cpu_package_temperatures.value(cpus.size());
        cpu.temperature = temperatures.value(0);
        cpu.cores_temperatures = temperatures.mid(1);
        cpus.append(std::move(cpu));
    }
    return cpus;
}
