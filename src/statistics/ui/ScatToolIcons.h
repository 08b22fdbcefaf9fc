// The glyphs of the Poincare plot window's own tool buttons: points, the line of identity, the
// SD half-axes and the ellipse.
#pragma once

#include <QIcon>

namespace zelt {

enum class ScatGlyph { Points, Slope, SD, Ellipse };

QIcon ScatToolIcon(ScatGlyph glyph);

}  // namespace zelt
