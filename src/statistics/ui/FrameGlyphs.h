// The small pictures of the analysis windows' tool bar: the file commands and one per analysis
// launcher, drawn in one flat style.
#pragma once

#include <QIcon>

namespace zelt {

enum class FrameGlyph {
    Exit,
    Open,
    SaveAs,
    Print,
    Preview,
    TimeDiagram,
    Statistics,
    Segmented,
    Trend,
    Histogram,
    Poincare,
    Autoregressive,
    Fft,
    Results,
};

QIcon FrameIcon(FrameGlyph glyph);

}  // namespace zelt
