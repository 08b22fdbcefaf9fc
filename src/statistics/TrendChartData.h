// The points the trend charts draw, in seconds; the window converts the times when its axes
// show hours, minutes and seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Variable.h"
#include "statistics/TrendFits.h"

namespace zelt {

// A point of a line or mark series; an empty value breaks the line there or leaves the mark out.
struct TrendPoint {
    double x = 0;
    std::optional<double> y;
    bool operator==(const TrendPoint&) const = default;
};

// The resampled parameter ("Source"): sample i at (i + 1) × SampleStep.
struct TrendSource {
    std::vector<double> x, y;
    double minimum = 0, maximum = 0;  // 0 when there are no samples
};
TrendSource TrendSourceSeries(const Variable& var, int slot);

// A line from `from` to `to` seconds; nothing for an empty fit. The whole-record line runs from
// 0 to RecordDuration, the range line from the time of the range's first beat to its last's.
std::vector<TrendPoint> TrendLinePoints(const TrendFit& fit, double from, double to);
// Two points per fitted segment, at its start and its end, so consecutive segments join with
// a vertical step; an empty fit is a break in the line.
std::vector<TrendPoint> SegmentLinePoints(const TrendGraphFits& fits, const SegmentGrid& segments);
// One mark per fitted segment at its centre, mark p for segment FirstFitSegment + p; an empty
// fit has an empty mark, so the indices still match the segments.
std::vector<TrendPoint> SegmentCentreMarks(const TrendGraphFits& fits, const SegmentGrid& segments);
// The time-segment marks at 0, L, 2L, ... up to RecordDuration; none for L below 1 s.
std::vector<double> TimeSegmentMarkTimes(double recordDuration, int32_t length);

}  // namespace zelt
