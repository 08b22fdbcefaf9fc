// The fonts of a chart's axes, and titles that fit their axes: a title longer than the plot
// side it stands beside would run past the chart's edges (a small window, a report chart), so
// it is drawn in a smaller font. Internal to the chart layer.
#pragma once

#include <QFont>

class QCPAxis;

namespace zelt::platform {

class ChartPlot;
struct AxisSettings;

// `base` at `points` (at its own size for 0 or less).
QFont SizedFont(const QFont& base, int points);

// Gives `axis` its title font, the plot's font at `points`, or, where the title is longer than
// `room` pixels, that font made just small enough for it, down to a least size. Returns whether
// the axis's title font changed.
bool FitAxisTitle(QCPAxis& axis, int points, double room);

// Fits the titles of the plot's left and bottom axes, sized as `left` and `bottom` say, to the
// plot as now laid out, and lays it out again where a title's font changed.
void FitAxisTitles(ChartPlot& plot, const AxisSettings& left, const AxisSettings& bottom);

}  // namespace zelt::platform
