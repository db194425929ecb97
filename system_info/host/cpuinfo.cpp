#include "system_info/host/cpuinfo.h"

#include "system_info/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

// Every sampling tick parses the whole file, which has some thirty lines for each processor. So
// nothing is copied or decoded here, and a line's key is looked at only once.

namespace {

using std::string_view;

string_view trimmed(string_view text)
{
    const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Returns what stands before \a separator and leaves in \a text what follows it.
string_view take_until(string_view &text, char separator)
{
    const string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

bool is_key(string_view key, string_view name)
{
    return key.size() == name.size() && qstrnicmp(key.data(), name.data(), uint(name.size())) == 0;
}

template<typename Number>
Number leading_number(string_view text, Number fallback)
{
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

void read_field(CpuInfoEntry &entry, string_view key, string_view value)
{
    if (is_key(key, "vendor_id"))
        entry.vendor_id = value;
    else if (is_key(key, "model name"))
        entry.model_name = value;
    else if (is_key(key, "cpu MHz"))
        entry.mhz = truncated(std::round(leading_number(value, 0.0f)));
    else if (is_key(key, "physical id"))
        entry.physical_id = leading_number(value, -1);
    else if (is_key(key, "core id"))
        entry.core_id = leading_number(value, -1);
    else if (is_key(key, "cpu cores"))
        entry.cpu_cores = leading_number(value, -1);
}

std::vector<CpuInfoEntry> parse_entries(string_view text)
{
    std::vector<CpuInfoEntry> entries;
    while (!text.empty()) {
        string_view line = take_until(text, '\n');
        const string_view key = trimmed(take_until(line, ':'));
        const string_view value = trimmed(line);

        const int processor = is_key(key, "processor") ? leading_number(value, -1) : -1;
        if (processor >= 0)
            entries.emplace_back().processor = processor;
        else if (!entries.empty())
            read_field(entries.back(), key, value);
    }
    return entries;
}

} // namespace

std::vector<CpuInfoPackage> parse_cpuinfo(string_view text)
{
    std::vector<CpuInfoPackage> packages;
    std::map<int, size_t> position_by_physical_id;
    size_t position = 0;
    int last_core_id = -1;

    for (const CpuInfoEntry &entry : parse_entries(text)) {
        if (entry.physical_id >= 0) {
            // The blocks of a package need not stand together: second threads come last.
            position = position_by_physical_id.try_emplace(entry.physical_id, packages.size())
                           .first->second;
        } else if (entry.core_id >= 0) {
            // Without physical ids, only a falling core id tells that another package begins.
            if (last_core_id < 0 || entry.core_id < last_core_id)
                position = packages.size();
            last_core_id = entry.core_id;
        }

        if (position == packages.size())
            packages.emplace_back();
        packages[position].push_back(entry);
    }
    return packages;
}
