#include "statistics/TrendChartData.h"

#include <algorithm>
#include <cmath>

namespace zelt {

namespace {

TrendPoint PointOf(const TrendFit& fit, double seconds, bool hms) {
    TrendPoint point{TimeAxisValue(seconds, hms), std::nullopt};
    if (fit) point.y = fit->ValueAt(seconds);
    return point;
}

std::vector<TrendPoint> LineBetween(const TrendFit& fit, double from, double to, bool hms) {
    if (!fit) return {};
    return {PointOf(fit, from, hms), PointOf(fit, to, hms)};
}

// The parameter's fixed scale, when it is one an axis can show.
std::optional<AxisRange> UsableFixedScale(const SettingsState& settings, int format, int slot) {
    const std::optional<AxisRange> fixed = FixedParameterScale(settings, format, slot);
    if (!fixed || !(fixed->minimum < fixed->maximum)) return std::nullopt;
    return fixed;
}

}  // namespace

TrendSource TrendSourceSeries(const Variable& var, int slot) {
    TrendSource source;
    if (slot < 1 || slot > ParamCount) return source;
    const BeatArray& row = var.ResampledSeries[static_cast<std::size_t>(slot)];
    const std::size_t count =
        std::min(row.size(), static_cast<std::size_t>(std::max(0, var.ResampledCount)));
    source.x.resize(count);
    source.y.resize(count);
    const bool hms = var.HmsAxis != 0;
    for (std::size_t i = 0; i < count; ++i) {
        source.x[i] = TimeAxisValue(static_cast<double>(i + 1) * var.SampleStep, hms);
        source.y[i] = row[i];
    }
    if (count > 0) {
        const auto [low, high] = std::minmax_element(source.y.begin(), source.y.end());
        source.minimum = *low;
        source.maximum = *high;
    }
    return source;
}

std::vector<TrendPoint> WholeLinePoints(const TrendFit& fit, double recordDuration, bool hms) {
    return LineBetween(fit, 0, recordDuration, hms);
}

std::vector<TrendPoint> RangeLinePoints(const TrendFit& fit, double firstBeatTime,
                                        double lastBeatTime, bool hms) {
    return LineBetween(fit, firstBeatTime, lastBeatTime, hms);
}

std::vector<TrendPoint> SegmentLinePoints(const TrendGraphFits& fits, const SegmentGrid& segments,
                                          bool hms) {
    std::vector<TrendPoint> points;
    points.reserve(2 * static_cast<std::size_t>(segments.count));
    for (int32_t p = 0; p < segments.count; ++p) {
        const TrendFit& fit = fits.Segment(p);
        if (fit) {
            points.push_back(PointOf(fit, segments.Start(p), hms));
            points.push_back(PointOf(fit, segments.End(p), hms));
        } else {
            points.push_back(PointOf(fit, segments.Start(p) + segments.length / 2.0, hms));
        }
    }
    return points;
}

std::vector<TrendPoint> SegmentCentreMarks(const TrendGraphFits& fits, const SegmentGrid& segments,
                                           bool hms) {
    std::vector<TrendPoint> marks;
    marks.reserve(static_cast<std::size_t>(segments.count));
    for (int32_t p = 0; p < segments.count; ++p)
        marks.push_back(PointOf(fits.Segment(p), segments.Start(p) + segments.length / 2.0, hms));
    return marks;
}

std::vector<double> TimeSegmentMarkTimes(double recordDuration, int32_t length, bool hms) {
    std::vector<double> times;
    if (length < 1) return times;
    for (int64_t k = 0; static_cast<double>(k) * length <= recordDuration; ++k)
        times.push_back(TimeAxisValue(static_cast<double>(k) * length, hms));
    return times;
}

double TimeSegmentMarkHeight(const SettingsState& settings, int format, int slot,
                             const TrendSource& source, bool yAutoScale) {
    const std::optional<AxisRange> fixed = UsableFixedScale(settings, format, slot);
    return yAutoScale || !fixed ? source.maximum : fixed->maximum;
}

TrendValueAxis TrendAxisOf(const SettingsState& settings, int format, int slot,
                           const TrendSource& source, bool yAutoScale) {
    TrendValueAxis axis;
    if (const std::optional<AxisRange> scale = FixedParameterScale(settings, format, slot)) {
        axis.graphYMin = scale->minimum;
        axis.graphYMax = scale->maximum;
    }
    const std::optional<AxisRange> fixed = UsableFixedScale(settings, format, slot);
    axis.automatic = yAutoScale || !fixed;
    if (!axis.automatic) {
        axis.minimum = fixed->minimum;
        axis.maximum = fixed->maximum;
        axis.increment = fixed->increment;
        return axis;
    }
    axis.dataMin = std::nearbyint(source.minimum - 0.5);
    axis.dataMax = std::nearbyint(source.maximum + 0.5);
    axis.minimum = *axis.dataMin;
    axis.maximum = *axis.dataMax;
    // A constant Source can round to an empty span; the axis still needs one to draw.
    if (!(axis.minimum < axis.maximum)) {
        axis.minimum -= 1;
        axis.maximum += 1;
    }
    const AutomaticAxisStep step = AutomaticStep(axis.minimum, axis.maximum);
    axis.increment = step.increment;
    axis.labelFormat = step.labelFormat;
    return axis;
}

}  // namespace zelt
