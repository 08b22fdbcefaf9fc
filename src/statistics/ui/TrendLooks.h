// The looks of the trend window: its settings page, the display-set slots of its charts and
// series and its own tool-button pictures.
#pragma once

#include <QIcon>

#include "analysis/ChartStyleRules.h"
#include "model/Variable.h"

namespace zelt {

inline constexpr int kTrendSettingsPage = 7;

// Panel, gradient, back wall, legend, grid, axes and title of both charts. The width of the
// fit lines (slot 130) applies to those lines alone, not to every series of the chart.
extern const ChartStyleSlots kTrendChartStyleSlots;

// Colours of the series (the same on both charts) and of the circle around the selected
// segment's mark.
struct TrendColourSlots {
    int source = 121;
    int whole = 119;
    int segments = 120;
    int range = 139;
    int timeSegments = 122;
    int selectedCircle = 123;
    int widerLine = 130;  // 1: the six fit lines are two pixels wide
};
inline constexpr TrendColourSlots kTrendColourSlots{};

// Line width of the fit lines in the active set.
int TrendFitLineWidth(const DisplaySet& set);

QIcon MeasurementIcon();
// A report of a table: the print or the preview picture with a small table over it.
QIcon TableReportIcon(bool preview);

}  // namespace zelt
