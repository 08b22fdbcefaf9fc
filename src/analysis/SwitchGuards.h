// The guards an analysis window checks before it switches to another analysis. They test what
// the main window's launchers test, with the analysis windows' own, shorter messages; the
// summary statistics window keeps the long segment messages of the main window.
#pragma once

#include <optional>

#include "analysis/LaunchGuards.h"

namespace zelt {

inline constexpr const char* kSwitchSegmentsTooLargeText =
    "Time segment is too large for the selected record!";
inline constexpr const char* kSwitchSegmentsTooShortText =
    "Time segment is too short for the selected record!";
inline constexpr const char* kSwitchARTooShortText = "Selected file is too short for AR Analysis!";
inline constexpr const char* kSwitchFFTTooShortText =
    "Selected file is too short for FFT Analysis!";

// Which messages the segmented-statistics guard shows.
enum class SegmentGuardTexts { Short, Long };

// The refusals of the guard of `target` for the given range and segment count; nothing when
// the switch may go ahead. Statistics, trend, histogram and Poincare plot have no guard.
std::optional<LaunchRefusal> SwitchRefusal(Launcher target, int32_t rangeFirstSample,
                                           int32_t rangeLastSample, int32_t segmentCount,
                                           SegmentGuardTexts segmentTexts);

}  // namespace zelt
