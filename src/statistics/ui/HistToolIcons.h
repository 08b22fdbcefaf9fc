// The pictures of the histogram window's own tool buttons, in the style of the program's other
// tool-bar glyphs.
#pragma once

#include <QIcon>

namespace zelt {

enum class HistToolGlyph { BarPlot, LinePlot, GaussFit, Statistics, Table, ClassInterval };

QIcon HistToolIcon(HistToolGlyph glyph);

}  // namespace zelt
