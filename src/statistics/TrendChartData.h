// The points the trend charts draw, in the units of their axes (seconds, or days while the time
// axes show hours, minutes and seconds) and the value axis of each chart.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Variable.h"
#include "statistics/AnalysisAxisRules.h"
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

// The whole-record line from 0 to RecordDuration; nothing for an empty fit.
std::vector<TrendPoint> WholeLinePoints(const TrendFit& fit, double recordDuration, bool hms);
// The range line from the time of the range's first beat to that of its last.
std::vector<TrendPoint> RangeLinePoints(const TrendFit& fit, double firstBeatTime,
                                        double lastBeatTime, bool hms);
// Two points per fitted segment, at its start and its end, so consecutive segments join with
// a vertical step; an empty fit is a break in the line.
std::vector<TrendPoint> SegmentLinePoints(const TrendGraphFits& fits, const SegmentGrid& segments,
                                          bool hms);
// One mark per fitted segment at its centre, mark p for segment FirstFitSegment + p; an empty
// fit has an empty mark, so the indices still match the segments.
std::vector<TrendPoint> SegmentCentreMarks(const TrendGraphFits& fits, const SegmentGrid& segments,
                                           bool hms);
// The time-segment marks at 0, L, 2L, ... up to RecordDuration; none for L below 1 s.
std::vector<double> TimeSegmentMarkTimes(double recordDuration, int32_t length, bool hms);
// Their height: the Source maximum while the value axis scales itself, else the parameter's
// ScaleMax.
double TimeSegmentMarkHeight(const SettingsState& settings, int format, int slot,
                             const TrendSource& source, bool yAutoScale);

// The value axis of a trend chart. The fixed scale is ScaleMin..ScaleMax of the parameter;
// the automatic one runs from the Source minimum − 0.5 to its maximum + 0.5, each rounded to
// the nearest integer. A fixed scale whose minimum is not below its maximum is automatic.
struct TrendValueAxis {
    bool automatic = false;
    double minimum = 0, maximum = 0, increment = 0;
    const char* labelFormat = "###0";
    // What the model keeps: GraphYMin/GraphYMax (always the parameter's fixed scale) and,
    // when automatic, GraphDataMin/GraphDataMax.
    double graphYMin = 0, graphYMax = 0;
    std::optional<double> dataMin, dataMax;
};
TrendValueAxis TrendAxisOf(const SettingsState& settings, int format, int slot,
                           const TrendSource& source, bool yAutoScale);

}  // namespace zelt
