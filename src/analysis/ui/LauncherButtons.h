// The launcher buttons the tool bars of the main window and of the analysis windows both carry:
// the time diagrams, the seven analyses and the grouped results, in their order along the bar.
#pragma once

#include <array>
#include <cstddef>

#include "analysis/LaunchGuards.h"
#include "common/ui/MainWindowCommands.h"
#include "platform/ToolGlyphs.h"

namespace zelt {

struct LauncherButtonSpec {
    const char* name;
    const char* hint;  // second hint line after '\n'
    ToolGlyph glyph;
    const char* analyseItem;  // its item on the Analyse menu
    // The main window's launcher (Statistics1Click, ...) or, for sbTD, the return to the time
    // diagrams; nothing for the grouped results.
    void (MainWindowCommands::*launch)();
};

// sbTD, the analyses in the order of `Launcher`, then sbHRVres (grouped results never run, so
// it stays hidden).
inline constexpr std::array<LauncherButtonSpec, 9> kLauncherButtons = {{
    {"sbTD", "Time Diagram", ToolGlyph::TimeDiagram, "imeDiagram1",
     &MainWindowCommands::Timedomainplot1Click},
    {"sbStatistics", "Statistics", ToolGlyph::Statistics, "Statistics1",
     &MainWindowCommands::Statistics1Click},
    {"sbEBars", "Segmented\nStatistics", ToolGlyph::Segmented, "StatGraph1",
     &MainWindowCommands::EBars1Click},
    {"SbTrend", "Trend", ToolGlyph::Trend, "Trend1", &MainWindowCommands::Trend1Click},
    {"sbhistogram", "Histogram", ToolGlyph::Histogram, "Histogram1",
     &MainWindowCommands::Histogram1Click},
    {"sbScat", "Poincare\nPlot", ToolGlyph::Poincare, "Scatterogram1",
     &MainWindowCommands::sbScatClick},
    {"SbAR", "Autoregressive\nSpectrum", ToolGlyph::Autoregressive, "AR1",
     &MainWindowCommands::ARClick},
    {"sbFFT", "FFT\nSpectrum", ToolGlyph::Fft, "FFT1", &MainWindowCommands::FFT1Click},
    {"sbHRVres", "RESULTS", ToolGlyph::Results, "Results2", nullptr},
}};

// The seven analyses in their order on the tool bar.
inline constexpr std::array<Launcher, 7> kAnalysisLaunchers = {
    Launcher::Statistics, Launcher::SegmentedStatistics, Launcher::Trend,
    Launcher::Histogram,  Launcher::Scatterogram,        Launcher::AR,
    Launcher::FFT};

inline constexpr const LauncherButtonSpec& LauncherButtonOf(Launcher kind) {
    return kLauncherButtons[1 + static_cast<std::size_t>(kind)];
}

}  // namespace zelt
