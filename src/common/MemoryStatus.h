// Physical memory of the machine, from /proc/meminfo.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelt {

struct MemoryStatus {
    uint64_t totalBytes = 0;
    int loadPercent = 0;  // memory in use, 0..100
};

// Parses the text of /proc/meminfo (MemTotal and MemAvailable).
std::optional<MemoryStatus> ParseMemInfo(std::string_view text);
std::optional<MemoryStatus> ReadMemoryStatus();

}  // namespace zelt
