// The analysis windows by launcher: which exist, and a new one of a kind. Each window that is
// built adds itself to the list of built-in windows.
#pragma once

#include <functional>
#include <memory>

#include "statistics/LaunchGuards.h"

namespace zelt {

class TAnalysisFrame;

using AnalysisWindowFactory = std::function<std::unique_ptr<TAnalysisFrame>()>;

bool AnalysisWindowExists(Launcher kind);

// A new window of `kind`, built but not yet created (its launcher runs FormCreate once it is
// shown); nullptr for a kind that has no window.
std::unique_ptr<TAnalysisFrame> NewAnalysisWindow(Launcher kind);

// Makes `factory` the window of `kind` (an empty factory removes it) and returns the one it
// replaces. For stand-in windows in tests.
AnalysisWindowFactory RegisterAnalysisWindow(Launcher kind, AnalysisWindowFactory factory);

}  // namespace zelt
