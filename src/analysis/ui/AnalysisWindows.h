// The analysis windows by launcher: which exist, and a new one of a kind. Each window folder
// registers its windows through its registration function (RegisterStatisticsWindows, ...),
// which src/app calls at start-up; the frame itself knows no window.
#pragma once

#include <functional>
#include <memory>

#include "analysis/LaunchGuards.h"

namespace zelt {

class TAnalysisFrame;

using AnalysisWindowFactory = std::function<std::unique_ptr<TAnalysisFrame>()>;

bool AnalysisWindowExists(Launcher kind);

// A new window of `kind`, built but not yet created (its launcher runs FormCreate once it is
// shown); nullptr for a kind that has no window.
std::unique_ptr<TAnalysisFrame> NewAnalysisWindow(Launcher kind);

// Makes `factory` the window of `kind` (an empty factory removes it) and returns the one it
// replaces. Window folders register their windows with it; tests register stand-ins.
AnalysisWindowFactory RegisterAnalysisWindow(Launcher kind, AnalysisWindowFactory factory);

}  // namespace zelt
