// The time-segment length entered in the "Set Time Segment" dialog: its field rules, where it
// is stored and how the main window's label shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/NumericEntry.h"

namespace zelt {

inline constexpr const char* kTimeSegmentInvalidText = "Invalid entry!";
// Whole seconds 1..10000, at most 10 characters.
inline constexpr NumericLimits kTimeSegmentLimits{0, 1, 10000, 10};

// The length typed, or nothing when the entry is invalid.
std::optional<int32_t> ReadTimeSegmentEntry(std::string_view text);

// SegmentLength and common slot 4 := length.
void StoreSegmentLength(int32_t length);

}  // namespace zelt
