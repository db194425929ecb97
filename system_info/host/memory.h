#pragma once

#include <optional>

class DetectionLog;
class SystemFiles;

/// The installed memory in MB, which is all that Linux tells a plain user about the modules.
std::optional<int> read_memory_total(const SystemFiles &files, DetectionLog &log);
