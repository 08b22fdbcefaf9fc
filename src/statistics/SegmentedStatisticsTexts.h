// The number texts of the segmented statistics window, shared by its read-outs, its text
// export and its reports.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "statistics/SegmentedStatistics.h"

namespace zelt {

inline constexpr const char* kTTestNotPerformed = "t-test was not performed";

// The segment count without decimals.
std::string SegmentCountText(const SegmentedStatisticsData& data);

// SDANN, SDNN Index and SDASD of one chart with the index decimals; empty when the chart's
// statistics failed.
struct SegmentIndexTexts {
    std::string sdann, sdnnIndex, sdasd;
};
SegmentIndexTexts IndexTexts(const SegmentedStatisticsData& data, int chart);

// A t value with six decimals.
std::string TValueText(double t);

// The middle time of a segment on the read-outs: hours:minutes:seconds of the time of day
// ("1:2:3") while the time axes show h:m:s, else seconds with one decimal.
std::string SegmentTimeText(double seconds, bool hms);

// The read-out of the segment nearest to the mouse: its number from 1, its middle time and,
// per chart, mean, SD, SE and both confidence half-widths with Decimals2 places (empty for a
// chart whose statistics failed).
struct SegmentReadout {
    std::string number, time;
    std::array<std::array<std::string, 5>, 2> values;  // [chart][mean, SD, SE, CI95, CI99]
};
SegmentReadout ReadoutOf(const SegmentedStatisticsData& data, int32_t segment, bool hms);

// The data file's name without its folder, ASCII letters upper-cased (the export's first line
// and the reports' file label).
std::string UpperFileName(const SegmentedStatisticsData& data);

// One table line of a segment: its number from 1 in 3 characters, its middle time in
// `timeWidth` with `timePlaces` decimals, then mean, SD, SE and both confidence half-widths,
// each in `valueWidth` with Decimals2 places. The chart's statistics must have been computed.
std::string SegmentTableLine(const SegmentedStatisticsData& data, int chart, int32_t segment,
                             int timeWidth, int timePlaces, int valueWidth);

// Decimals taken from a setting, kept within what a fixed-point text can show.
int ClampedDecimals(int decimals);

}  // namespace zelt
