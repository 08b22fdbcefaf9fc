// Least-squares straight lines y = A + B·t through the beat values of a parameter against the
// beat times: one over the whole record, one over the selected range and one over every whole
// time segment of the range. The results outlive the trend window, which only draws them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/Variable.h"
#include "statistics/Segmentation.h"

namespace zelt {

// The four results of one fit.
struct TrendCoefficients {
    double TrendCoefA = 0;               // intercept
    double TrendCoefB = 0;               // slope per second
    std::optional<double> TrendRSquare;  // squared correlation coefficient R·R; none for
                                         // equal values, whose R divides by a zero spread
    double TrendSEE = 0;                 // standard error of estimate

    double ValueAt(double seconds) const { return TrendCoefA + TrendCoefB * seconds; }
    bool operator==(const TrendCoefficients&) const = default;
};

// Empty when the line is not defined: fewer than three beats, or all their times equal. An
// empty fit shows blank texts and draws no line. Equal values (a constant parameter) give the
// level line: A the value, B 0, SEE 0, and no R·R.
using TrendFit = std::optional<TrendCoefficients>;

// The running sums of one fit, with the extremes that tell a degenerate set of points.
struct TrendSums {
    int64_t n = 0;
    double Sxy = 0, Sx = 0, Sy = 0, Sxx = 0, Syy = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// Adds the point (x, y) to the sums.
void InpCalc(TrendSums& sums, double x, double y);

// The coefficients from the sums: B = (n·Sxy − Sx·Sy) / (n·Sxx − Sx²), A = (Sy − B·Sx) / n,
// R = (n·Sxy − Sx·Sy) / √((n·Sxx − Sx²)(n·Syy − Sy²)), SEE = √(max(0, Syy − A·Sy − B·Sxy) / (n −
// 2)).
TrendFit calcit(const TrendSums& sums);

// The fit through the points (times[i], values[i]); both spans have the same length.
TrendFit FitBeats(std::span<const float> times, std::span<const float> values);

// Only the linear curve is ever fitted; the other names fill the rest of the curve table, which
// the exports' "Curvefit Equation" line indexes.
inline constexpr int CurveFitIndex = 1;
extern const std::array<const char*, 5> CurveFitNames;  // 1..4

// The fits of one graph. Fit index 1 is `whole`, 2 `range`, and k + 3 the segment k, which is
// segments[k - FirstFitSegment].
struct TrendGraphFits {
    int slot = 0;
    TrendFit whole;
    TrendFit range;
    std::vector<TrendFit> segments;

    // The fit of segment FirstFitSegment + p; empty outside the table.
    const TrendFit& Segment(int64_t p) const;
};

struct TrendResults {
    // The fitted segments: firstIndex is FirstFitSegment, count the number fitted (0 for none).
    SegmentGrid segments;
    std::array<TrendGraphFits, 2> graphs;  // Graph1, Graph2

    const TrendGraphFits& Graph(int graph) const {
        return graphs[static_cast<std::size_t>(graph == 2 ? 1 : 0)];
    }
};

// The results of the last computation.
extern TrendResults TrendTables;

// The segments of `length` seconds fitted in the range: from the first one starting at or after
// rangeStart, nint(rangeEnd − k0·length) div length of them; a last partial one is not fitted.
SegmentGrid TrendSegmentGrid(double rangeStart, double rangeEnd, int32_t length);

// Every fit of Channel1 (Graph1) and Channel2 (Graph2) over the recording and the beat range in
// `var`: the whole record without its last beat, the beats RangeFirstBeat..RangeLastBeat, and
// each segment's beats (every beat after its start up to the first beat at or after its end,
// or the last beat when none reaches it). A slot without values gets empty fits.
TrendResults ComputeTrendFits(const Variable& var);

// Refreshes the beat range of Var (AnalysisBeatRange), then puts the fits into TrendTables.
void RecomputeTrendFits();

}  // namespace zelt
