// The main window's side of opening an analysis window. Each launcher of the main window
// (Statistics1Click, EBars1Click, ...) calls LaunchAnalysis with its kind; the analysis windows
// switch to one another through those launchers.
#pragma once

#include <QString>
#include <functional>

#include "analysis/LaunchGuards.h"

class QMdiArea;
class QWidget;

namespace zelt {

class TAnalysisFrame;

// What the launch does to the main window around the creation of the analysis window.
struct AnalysisLaunchHost {
    QWidget* mainWindow = nullptr;  // gets the caption; parent of the guard's message
    QMdiArea* area = nullptr;       // holds the analysis window
    // Before the creation: Chart1 over the whole client area, Chart1 and Chart4 visible.
    std::function<void()> showDiagrams;
    // After it: Panel8 and Panel5 hidden, Chart1 without alignment, SpeedBar hidden and
    // disabled, Chart1 and Chart4 hidden. It runs also when the creation failed, so the
    // window shows as far as it got.
    std::function<void()> hideDiagrams;
};

// The main window's caption while an analysis window is open: ProductTitle, " - " and the
// file name of DataFileName without its folder.
QString AnalysisCaption();

// The launch protocol: the launcher's guard (a refusal beeps, shows its message and changes
// nothing), the caption, then a new window of `kind` as the one maximised window of the area
// (a window open there is closed) and its creation. Returns the window; nullptr when the guard
// refused or the kind has no window. An exception of the creation leaves the window open as
// far as it got and propagates.
TAnalysisFrame* LaunchAnalysis(Launcher kind, const AnalysisLaunchHost& host);

}  // namespace zelt
