// Whether two names denote one file, so that no output ever replaces the file it came from.
#pragma once

#include <string>

namespace zelt {

// True when both names are equal as texts, or both exist and are the same file (links and
// relative names included). Never throws.
bool SamePath(const std::string& a, const std::string& b);

}  // namespace zelt
