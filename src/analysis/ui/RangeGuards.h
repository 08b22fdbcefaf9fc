// The launch and switch guards over the selected range and SegmentLength of Var, for the main
// window's launchers and the frame's. The segmented statistics refresh the beat range
// (SegmentCount) before they count.
#pragma once

#include <optional>

#include "analysis/LaunchGuards.h"
#include "analysis/SwitchGuards.h"

namespace zelt {

// The guard of a main-window launcher; nothing when the launch may go ahead.
std::optional<LaunchRefusal> LaunchGuard(Launcher launcher);

// The guard of an analysis window's switch to `target`; nothing when it may go ahead.
std::optional<LaunchRefusal> SwitchGuard(Launcher target, SegmentGuardTexts segmentTexts);

}  // namespace zelt
