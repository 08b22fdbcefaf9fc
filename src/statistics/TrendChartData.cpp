/*
 * Converts the trend fits and the resampled series into point lists for the trend charts, with all
 * times in seconds. A fit is optional, and an empty fit yields a point with an empty y, which
 * breaks the line or drops the mark. Because of this, the segment functions keep an entry for
 * every segment even where its fit failed. Segment positions come from the SegmentGrid's Start,
 * End and length.
 */
#include "statistics/TrendChartData.h"

#include <algorithm>

namespace zelt {

namespace {

// x is always the given time; y is set only when the fit holds coefficients.
TrendPoint PointOf(const TrendFit& fit, double seconds) {
    TrendPoint point{seconds, std::nullopt};
    if (fit) point.y = fit->ValueAt(seconds);
    return point;
}

// For example, a segment starting at 600 s in a grid of 300 s segments has its centre at 750 s.
double Centre(const SegmentGrid& segments, int32_t p) {
    return segments.Start(p) + segments.length / 2.0;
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
    for (std::size_t i = 0; i < count; ++i) {
        source.x[i] = static_cast<double>(i + 1) * var.SampleStep;
        source.y[i] = row[i];
    }
    if (count > 0) {
        const auto [low, high] = std::minmax_element(source.y.begin(), source.y.end());
        source.minimum = *low;
        source.maximum = *high;
    }
    return source;
}

std::vector<TrendPoint> TrendLinePoints(const TrendFit& fit, double from, double to) {
    if (!fit) return {};
    return {PointOf(fit, from), PointOf(fit, to)};
}

std::vector<TrendPoint> SegmentLinePoints(const TrendGraphFits& fits, const SegmentGrid& segments) {
    std::vector<TrendPoint> points;
    // Two points per segment is an upper bound, because a segment with an empty fit adds only one.
    points.reserve(2 * static_cast<std::size_t>(segments.count));
    for (int32_t p = 0; p < segments.count; ++p) {
        const TrendFit& fit = fits.Segment(p);
        if (fit) {
            points.push_back(PointOf(fit, segments.Start(p)));
            points.push_back(PointOf(fit, segments.End(p)));
        } else {
            // The single point at the centre has an empty y, which breaks the line between the
            // neighbouring segments.
            points.push_back(PointOf(fit, Centre(segments, p)));
        }
    }
    return points;
}

std::vector<TrendPoint> SegmentCentreMarks(const TrendGraphFits& fits,
                                           const SegmentGrid& segments) {
    std::vector<TrendPoint> marks;
    marks.reserve(static_cast<std::size_t>(segments.count));
    for (int32_t p = 0; p < segments.count; ++p)
        marks.push_back(PointOf(fits.Segment(p), Centre(segments, p)));
    return marks;
}

// Each mark is k × length, and the loop stops at the first multiple past recordDuration. For
// example, 700 s with a length of 300 gives 0, 300 and 600, and a negative duration gives no
// marks.
std::vector<double> TimeSegmentMarkTimes(double recordDuration, int32_t length) {
    std::vector<double> times;
    if (length < 1) return times;
    for (int64_t k = 0; static_cast<double>(k) * length <= recordDuration; ++k)
        times.push_back(static_cast<double>(k) * length);
    return times;
}

}  // namespace zelt
