// The small pictures of the tool bars of the main window and the analysis windows: one per speed
// button and per analysis launcher, drawn in one flat style so the bars look of a piece at any
// screen scale.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPen>
#include <functional>

class QPainter;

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

// The flat style, for windows that draw the glyphs of their own tool buttons.
inline const QColor kGlyphInk(0x33, 0x3d, 0x4a);
inline const QColor kGlyphBlue(0x2b, 0x6c, 0xb0);
inline const QColor kGlyphRed(0xc0, 0x39, 0x2b);
inline const QColor kGlyphGreen(0x2e, 0x7d, 0x32);
QPen GlyphPen(const QColor& color, double width = 1.6);
// A glyph that `draw` paints on a 24 x 24 grid, in every size the tool bars use.
QIcon PaintedIcon(const std::function<void(QPainter&)>& draw);

}  // namespace zelt
