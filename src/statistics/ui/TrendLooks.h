// The looks of the trend window: its settings page, the names of its series, the display-set
// slots of its charts and series, and the picture of its measurement button.
#pragma once

#include <QIcon>
#include <array>

#include "analysis/ChartStyleRules.h"

namespace zelt {

inline constexpr int kTrendSettingsPage = 7;

// The series of one chart by role.
struct TrendSeriesNames {
    const char* source;
    const char* whole;
    const char* range;
    const char* segments;
    const char* marks;
    const char* timeSegments;
};
// Graph1, Graph2.
inline constexpr std::array<TrendSeriesNames, 2> kTrendSeriesNames = {{
    {"Series4", "Series3", "Series6", "Series2", "Series1", "Series7"},
    {"FastLineSeries1", "Series5", "LineSeries3", "LineSeries2", "PointSeries1", "VolumeSeries1"},
}};

// Panel, gradient, back wall, legend, grid, axes and title of chart `graph` (1 or 2); the
// "Wider Plot Line" slot widens its three fit lines only.
ChartStyleSlots TrendChartStyleSlots(int graph);

// Colours of the series (the same on both charts) and of the circle around the selected
// segment's mark.
struct TrendColourSlots {
    int source = 121;
    int whole = 119;
    int segments = 120;
    int range = 139;
    int timeSegments = 122;
    int selectedCircle = 123;
};
inline constexpr TrendColourSlots kTrendColourSlots{};

QIcon MeasurementIcon();

}  // namespace zelt
