// The looks of an analysis window's chart, taken from the window's own slots of the active
// display set. Each window names its slots; an item a window does not set has no slot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Variable.h"

namespace zelt {

// Display-set slots of one chart; -1 where the window does not set that item.
struct ChartStyleSlots {
    int background = -1;
    int gradientVisible = -1;      // flag: 1 shows the panel gradient
    int gradientStart = -1;        // start colour; the end colour is the background
    int gradientDirection = -1;    // list index of the direction
    int backWall = -1;             // back-wall colour and back-wall brush colour
    int backWallTransparent = -1;  // flag: 1 makes the back wall transparent
    int legend = -1;
    int grid = -1;       // grid pen of the left and bottom axes
    int axis = -1;       // axis line, ticks, minor ticks, label font and title font
    int axisLine = -1;   // the axis line alone, where a window has its own slot for it
    int title = -1;      // chart title font
    int foot = -1;       // chart foot font
    int widerLine = -1;  // flag: 1 draws the widened series two pixels wide, else one
    // The series (by name) that widerLine widens; empty: every series of the chart.
    std::vector<std::string> widenedSeries;
};

// The values the slots hold; nothing where the window has no slot (or names one outside the
// display set). Colours are 0x00BBGGRR display-set values.
struct ChartStyle {
    std::optional<int32_t> background;
    std::optional<bool> gradientVisible;
    std::optional<int32_t> gradientStart;
    std::optional<int32_t> gradientDirection;
    std::optional<int32_t> backWall;
    std::optional<bool> backWallTransparent;
    std::optional<int32_t> legend;
    std::optional<int32_t> grid;
    std::optional<int32_t> axis;
    std::optional<int32_t> axisLine;
    std::optional<int32_t> title;
    std::optional<int32_t> foot;
    std::optional<int> lineWidth;  // 2 or 1, for widenedSeries
    std::vector<std::string> widenedSeries;
};

inline constexpr int kAxisTitleFontSize = 10;

ChartStyle ResolveChartStyle(const DisplaySet& set, const ChartStyleSlots& slots);

}  // namespace zelt
