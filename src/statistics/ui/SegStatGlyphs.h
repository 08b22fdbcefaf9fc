// The pictures of the segmented statistics window's own tool buttons, in the flat style of the
// frame's tool bar.
#pragma once

#include <QIcon>

#include "statistics/SegmentedDisplay.h"

namespace zelt {

enum class SegStatGlyph { Measurement, TTest };

// The button of a show flag: mean ± SD whiskers, mean + SD bars, the mean line, the SD line,
// the tachogram, the segment marks.
QIcon ShowFlagIcon(SegShow flag);
QIcon SegStatIcon(SegStatGlyph glyph);

}  // namespace zelt
