// Puts the display-set looks and the shared axis rules on an analysis window's charts.
#pragma once

#include <optional>

#include "analysis/AnalysisAxisRules.h"
#include "analysis/ChartStyleRules.h"

namespace zelt {

namespace platform {
class Chart;
class ChartAxis;
}  // namespace platform

// Panel colour and gradient, back wall, legend, the grid, colour and axis-line colour of the left
// and bottom axes (axis titles in 10 points), the title and foot colours and the width of the
// widened series (every series when the style names none); items the style leaves out stay as
// they are.
void ApplyChartStyle(platform::Chart& chart, const ChartStyle& style);

// The value axis of parameter `slot` of graph `graph` (1 or 2): titled, and either fixed at
// ScaleMin..ScaleMax (stored into GraphYMin and GraphYMax of the graph) or automatic over
// dataMin..dataMax. A slot outside the tables leaves the scale as it is and clears the title.
void ApplyValueAxis(platform::ChartAxis& axis, int graph, int slot, bool automatic, double dataMin,
                    double dataMax);

// A time axis in seconds, or in days with h:n:ss labels while hms.
void ApplyTimeAxis(platform::ChartAxis& axis, bool hms);

}  // namespace zelt
