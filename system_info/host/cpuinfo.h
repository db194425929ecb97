#pragma once

#include <string_view>
#include <vector>

/// One block of /proc/cpuinfo: a logical processor. The texts point into what was parsed.
struct CpuInfoEntry
{
    std::string_view vendor_id;
    std::string_view model_name;
    int processor = -1;
    int physical_id = -1;
    int core_id = -1;
    int cpu_cores = -1;
    int mhz = 0;
};

/// The logical processors of one package, in the order of the file; never empty.
using CpuInfoPackage = std::vector<CpuInfoEntry>;

std::vector<CpuInfoPackage> parse_cpuinfo(std::string_view text);
