// What the segmented statistics window shows: its seven show flags with the display-set slots
// that keep them and the commands that toggle them, and the value range its charts are scaled
// and marked by.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/Variable.h"

namespace zelt {

enum class SegShow { MeanPlusMinusSD, MeanPlusSD, Mean, SD, Source, SegmentMarks, Grid };
inline constexpr int kSegShowCount = 7;

// Where a flag is kept (the common set or the active display set) and the tool button and
// "&Show" item that toggle it. The grid has no tool button.
struct SegShowEntry {
    SegShow flag;
    bool inCommonSet;
    int slot;
    const char* button;  // objectName; nullptr for none
    const char* buttonHint;
    const char* menuItem;  // objectName
    const char* menuCaption;
};

inline constexpr std::array<SegShowEntry, kSegShowCount> kSegShowEntries = {{
    {SegShow::MeanPlusMinusSD, true, 8, "sbError", "mean +/- std", "Error1", "&Mean +/-STD"},
    {SegShow::MeanPlusSD, false, 33, "sbErrorBar", "mean + std", "ErrorBar1", "M&ean +STD"},
    {SegShow::Mean, false, 34, "sbLine", "mean", "Line1", "Me&an"},
    {SegShow::SD, true, 44, "sbSTD", "std", "StandardDeviation1", "Standard &Deviation"},
    {SegShow::Source, false, 35, "sbTimeDiagram", "Tachogram", "TimeDiagram1", "&Tachogram"},
    {SegShow::SegmentMarks, false, 36, "sbShowSeg", "Show Time Segments", "TimeSegments1",
     "Time &Segments"},
    {SegShow::Grid, false, 37, nullptr, nullptr, "Grid1", "&Grid"},
}};

// By SegShow, 1 shown and 0 not, as the commands' check marks hold them.
using SegShowFlags = std::array<uint8_t, kSegShowCount>;

inline bool Shown(const SegShowFlags& flags, SegShow flag) {
    return flags[static_cast<std::size_t>(flag)] != 0;
}

// Each flag is on exactly when its slot holds 1.
SegShowFlags ReadSegShowFlags(const DisplaySet& active, const DisplaySet& common);

// Stores the flags back as 1 or 0: every flag but the grid, which only its own command stores.
void StoreSegShowFlags(const SegShowFlags& flags, DisplaySet& active, DisplaySet& common);

// Lowest and highest value a chart series reaches; nothing for an empty series.
struct ValueExtent {
    double minimum = 0, maximum = 0;
};
std::optional<ValueExtent> ExtentOf(std::span<const float> values);
std::optional<ValueExtent> ExtentOf(std::span<const double> values);
// mean + sign × sd over the segments.
std::optional<ValueExtent> ShiftedExtent(std::span<const double> mean, std::span<const double> sd,
                                         double sign);

// The extents of the five value series of one chart, as each series reports them: the source,
// the error bars (from zero up to mean + SD), the two-sided whiskers, the means and the SDs.
struct ChartExtents {
    std::optional<ValueExtent> source, meanPlusSD, meanPlusMinusSD, mean, sd;
};
ChartExtents SegmentChartExtents(std::span<const float> source, std::span<const double> mean,
                                 std::span<const double> sd);

// The top and bottom a chart is marked by: with automatic scale the extremes of the shown
// series (nothing when none is shown), else the parameter's fixed scale.
struct ValueRange {
    double bottom = 0, top = 0;
    bool operator==(const ValueRange&) const = default;
};
std::optional<ValueRange> SegmentValueRange(const ChartExtents& extents, const SegShowFlags& flags,
                                            bool automatic, double scaleMin, double scaleMax);

// Many more segments than a chart has pixels across: what one column of the chart shows of
// them. Segments are grouped by x into columns a `columns`-th of from..to wide (and as wide
// beyond it); a group keeps its first x, the lowest and highest low end and the highest high end,
// so whiskers and bars drawn from the groups cover the pixels those of every segment cover. With
// no more segments than columns each segment is its own group. x ascending.
struct SegmentColumn {
    double x = 0, lowMin = 0, lowMax = 0, highMax = 0;
};
std::vector<SegmentColumn> SegmentColumns(std::span<const double> x, std::span<const double> low,
                                          std::span<const double> high, double from, double to,
                                          int columns);

// The same for full-height marks: the first x of every column that holds one.
std::vector<double> MarkColumns(std::span<const double> x, double from, double to, int columns);

}  // namespace zelt
