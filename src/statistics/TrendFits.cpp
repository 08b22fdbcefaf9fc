/*
 * Fits a least-squares line of beat values against beat times for the two channels: over the whole
 * record, over the analysis range and over each whole segment of the range. InpCalc adds one
 * point's sums and extremes, calcit turns the sums into A, B, R² and the standard error of
 * estimate or into no fit, and FitBeats chains the two over paired spans. ComputeTrendFits builds
 * the segment grid, maps it to beat spans and fits both channels. RecomputeTrendFits stores the
 * result in the shared TrendTables.
 */
#include "statistics/TrendFits.h"

#include <algorithm>
#include <cmath>

#include "statistics/BeatStatistics.h"

namespace zelt {

const std::array<const char*, 5> CurveFitNames = {"", "Linear  Y = A + B*X", "Exp  Y = A*e^(B*X)",
                                                  "Log  Y = A + B*Log(X)", "Power  Y = A*X^B"};

// Shared result, which RecomputeTrendFits replaces as a whole.
TrendResults TrendTables;

// An index outside the fitted segments returns a static empty fit, so callers may ask for any p
// and get a break instead of a read out of bounds.
const TrendFit& TrendGraphFits::Segment(int64_t p) const {
    static const TrendFit kNone;
    return p >= 0 && p < static_cast<int64_t>(segments.size())
               ? segments[static_cast<std::size_t>(p)]
               : kNone;
}

// The first point seeds the extremes, so a fresh TrendSums must start with n at 0.
void InpCalc(TrendSums& sums, double x, double y) {
    if (sums.n == 0) {
        sums.minX = sums.maxX = x;
        sums.minY = sums.maxY = y;
    } else {
        sums.minX = std::min(sums.minX, x);
        sums.maxX = std::max(sums.maxX, x);
        sums.minY = std::min(sums.minY, y);
        sums.maxY = std::max(sums.maxY, y);
    }
    ++sums.n;
    sums.Sxy += x * y;
    sums.Sx += x;
    sums.Sy += y;
    sums.Sxx += x * x;
    sums.Syy += y * y;
}

// B = (nΣxy − ΣxΣy)/(nΣxx − (Σx)²), A = (Σy − BΣx)/n, and SEE = √((Σyy − AΣy − BΣxy)/(n − 2)). For
// (1,2), (2,4), (3,5): covariance 75 − 66 = 9, spreadX 42 − 36 = 6, spreadY 135 − 121 = 14. That
// gives B 1.5, A ≈ 0.667, R² = 81/84 ≈ 0.964 and SEE ≈ 0.408.
TrendFit calcit(const TrendSums& sums) {
    // Fewer than three points leave no degree of freedom for the SEE; equal times make the slope
    // a division by zero.
    if (sums.n < 3 || sums.minX == sums.maxX) return std::nullopt;
    // Equal values lie on their level line exactly; only R, which divides by their zero spread,
    // is undefined.
    if (sums.minY == sums.maxY) return TrendCoefficients{sums.minY, 0, std::nullopt, 0};
    const auto n = static_cast<double>(sums.n);
    const double covariance = n * sums.Sxy - sums.Sx * sums.Sy;
    const double spreadX = n * sums.Sxx - sums.Sx * sums.Sx;
    const double spreadY = n * sums.Syy - sums.Sy * sums.Sy;
    // Points that differ by less than the sums resolve count as equal.
    if (spreadX <= 0 || spreadY <= 0) return std::nullopt;

    TrendCoefficients fit;
    fit.TrendCoefB = covariance / spreadX;
    fit.TrendCoefA = (sums.Sy - fit.TrendCoefB * sums.Sx) / n;
    const double r = covariance / std::sqrt(spreadX * spreadY);
    fit.TrendRSquare = r * r;
    // Clamped at zero because rounding in the sums can push a near-perfect fit's residual slightly
    // below zero, where the square root would be NaN.
    const double residual =
        std::max(0.0, sums.Syy - fit.TrendCoefA * sums.Sy - fit.TrendCoefB * sums.Sxy);
    fit.TrendSEE = std::sqrt(residual / (n - 2));
    // A non-finite result anywhere turns the whole fit into no fit.
    for (double value : {fit.TrendCoefA, fit.TrendCoefB, r * r, fit.TrendSEE})
        if (!std::isfinite(value)) return std::nullopt;
    return fit;
}

// Pairs beyond the shorter span are ignored, and empty spans leave n at 0, which gives no fit.
TrendFit FitBeats(std::span<const float> times, std::span<const float> values) {
    TrendSums sums;
    const std::size_t count = std::min(times.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) InpCalc(sums, times[i], values[i]);
    return calcit(sums);
}

SegmentGrid TrendSegmentGrid(double rangeStart, double rangeEnd, int32_t length) {
    return WholeSegmentsOf(rangeStart, rangeEnd, length);
}

namespace {

// The recorded beats first .. first + count - 1 of both series; nothing when a series does
// not hold them all (a slot the recording lacks).
struct BeatPoints {
    std::span<const float> times, values;
};

// Returns empty spans, and so no fit, for a bad slot, a negative first, a count of zero or less,
// or a range that reaches past the recorded beats, the slot's series or BeatTime. Otherwise both
// spans view the same beat indices.
BeatPoints PointsOf(const Variable& var, int slot, int64_t first, int64_t count) {
    if (slot < 1 || slot > ParamCount || first < 0 || count <= 0) return {};
    const BeatArray& row = var.BeatSeries[static_cast<std::size_t>(slot)];
    const auto recorded = static_cast<int64_t>(var.LastBeatIndex) + 1;
    const auto end = first + count;
    if (end > recorded || end > static_cast<int64_t>(row.size()) ||
        end > static_cast<int64_t>(var.BeatTime.size()))
        return {};
    const auto from = static_cast<std::size_t>(first);
    const auto size = static_cast<std::size_t>(count);
    return {std::span<const float>(var.BeatTime).subspan(from, size),
            std::span<const float>(row).subspan(from, size)};
}

TrendFit FitOf(const Variable& var, int slot, int64_t first, int64_t count) {
    const BeatPoints points = PointsOf(var, slot, first, count);
    return FitBeats(points.times, points.values);
}

// Limited to BeatTime's size; a LastBeatIndex of −1 or below gives an empty span.
std::span<const float> RecordedBeatTimes(const Variable& var) {
    const auto recorded = static_cast<std::size_t>(std::max(0, var.LastBeatIndex + 1));
    return std::span<const float>(var.BeatTime).first(std::min(recorded, var.BeatTime.size()));
}

// Segment fits are pushed in span order, so fits.segments[p] belongs to span p and to segment p of
// the grid.
TrendGraphFits FitGraph(const Variable& var, int slot, const std::vector<BeatSpan>& spans) {
    TrendGraphFits fits;
    fits.slot = slot;
    // The whole-record line leaves out the last beat.
    fits.whole = FitOf(var, slot, 0, var.LastBeatIndex);
    fits.range = FitOf(var, slot, var.RangeFirstBeat, var.RangeBeatCount);
    fits.segments.reserve(spans.size());
    for (const BeatSpan& span : spans)
        fits.segments.push_back(FitOf(var, slot, span.first, span.count));
    return fits;
}

}  // namespace

// The beat spans of the segments are computed once from the recorded beat times and shared by both
// channels.
TrendResults ComputeTrendFits(const Variable& var) {
    TrendResults results;
    results.segments = TrendSegmentGrid(var.RangeStart, var.RangeEnd, var.SegmentLength);
    const std::vector<BeatSpan> spans = SegmentBeatSpans(RecordedBeatTimes(var), results.segments);
    results.graphs[0] = FitGraph(var, var.Channel1, spans);
    results.graphs[1] = FitGraph(var, var.Channel2, spans);
    return results;
}

// AnalysisBeatRange runs before the fits are computed from the global Var, and TrendTables is
// assigned only after ComputeTrendFits returns.
void RecomputeTrendFits() {
    AnalysisBeatRange();
    TrendTables = ComputeTrendFits(Var);
}

}  // namespace zelt
