/*
 * Reads MemTotal and MemAvailable from the text of /proc/meminfo into total bytes and a rounded
 * percentage in use; ReadMemoryStatus loads the file and hands its text to ParseMemInfo.
 */
#include "common/MemoryStatus.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "common/NumberParse.h"

namespace zelt {

namespace {
// The value in kB of a "Key:   12345 kB" line.
std::optional<uint64_t> FieldKb(std::string_view text, std::string_view key) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // A line counts only when ':' follows the key directly, so a longer key that starts with
        // it does not match.
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            line[key.size()] != ':')
            continue;
        std::string_view rest = TrimBlanks(line.substr(key.size() + 1));
        size_t unit = rest.find(' ');
        // The number ends at the first blank, which leaves the unit out; a line without a unit is
        // read whole.
        auto value = ParseInteger(rest.substr(0, unit));
        // The first matching line decides: a bad value there gives nothing, with no search for
        // another line.
        if (!value || *value < 0) return std::nullopt;
        return static_cast<uint64_t>(*value);
    }
    return std::nullopt;
}
}  // namespace

std::optional<MemoryStatus> ParseMemInfo(std::string_view text) {
    auto total = FieldKb(text, "MemTotal");
    auto available = FieldKb(text, "MemAvailable");
    if (!total || *total == 0) return std::nullopt;
    MemoryStatus status;
    status.totalBytes = *total * 1024;
    // Without MemAvailable, or with it above MemTotal, loadPercent stays 0; 8000 kB total and 2000
    // kB available give 75.
    if (available && *available <= *total) {
        double used = static_cast<double>(*total - *available) / static_cast<double>(*total);
        status.loadPercent = static_cast<int>(std::lround(used * 100.0));
    }
    return status;
}

std::optional<MemoryStatus> ReadMemoryStatus() {
    std::ifstream in("/proc/meminfo");
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return ParseMemInfo(text.str());
}

}  // namespace zelt
