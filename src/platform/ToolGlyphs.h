// The small pictures of the tool bars of the main window and the analysis windows: one per speed
// button and per analysis launcher, drawn in one flat style so the bars look of a piece at any
// screen scale.
#pragma once

#include <QIcon>

namespace zelt {

enum class ToolGlyph {
    Exit,
    Open,
    SaveAs,
    Print,
    Preview,
    SetZoom,
    Zoom,
    Unzoom,
    YScale,
    TimeSegment,
    ShowSegments,
    Patient,
    TimeDiagram,
    Statistics,
    Segmented,
    Trend,
    Histogram,
    Poincare,
    Autoregressive,
    Fft,
    Results,
    // The histogram window's own buttons.
    BarPlot,
    LinePlot,
    GaussFit,
    StatisticsMarks,
    ClassTable,
    ClassInterval,
};

QIcon ToolIcon(ToolGlyph glyph);

}  // namespace zelt
