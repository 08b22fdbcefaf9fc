// The launcher buttons the tool bars of the main window and of the analysis windows both carry:
// the time diagrams, the seven analyses and the grouped results, in their order along the bar.
#pragma once

#include <array>
#include <cstddef>

#include "platform/ToolGlyphs.h"
#include "statistics/LaunchGuards.h"

namespace zelt {

struct LauncherButtonSpec {
    const char* name;
    const char* hint;  // second hint line after '\n'
    ToolGlyph glyph;
};

// sbTD, the analyses in the order of `Launcher`, then sbHRVres (grouped results never run, so
// it stays hidden).
inline constexpr std::array<LauncherButtonSpec, 9> kLauncherButtons = {{
    {"sbTD", "Time Diagram", ToolGlyph::TimeDiagram},
    {"sbStatistics", "Statistics", ToolGlyph::Statistics},
    {"sbEBars", "Segmented\nStatistics", ToolGlyph::Segmented},
    {"SbTrend", "Trend", ToolGlyph::Trend},
    {"sbhistogram", "Histogram", ToolGlyph::Histogram},
    {"sbScat", "Poincare\nPlot", ToolGlyph::Poincare},
    {"SbAR", "Autoregressive\nSpectrum", ToolGlyph::Autoregressive},
    {"sbFFT", "FFT\nSpectrum", ToolGlyph::Fft},
    {"sbHRVres", "RESULTS", ToolGlyph::Results},
}};

inline constexpr const LauncherButtonSpec& LauncherButtonOf(Launcher kind) {
    return kLauncherButtons[1 + static_cast<std::size_t>(kind)];
}

}  // namespace zelt
