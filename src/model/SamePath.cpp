/*
 * Compares the names as texts first and then asks the file system; any error, such as a missing
 * file, counts as different.
 */
#include "model/SamePath.h"

#include <filesystem>
#include <system_error>

namespace zelt {

bool SamePath(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code error;
    bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
}

}  // namespace zelt
