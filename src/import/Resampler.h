// Resampling of a beat series onto an even time grid with windowed natural cubic splines.
#pragma once

#include <span>
#include <vector>

#include "model/Variable.h"

namespace zelt {

// One tridiagonal row: diagonal, upper neighbour, right-hand side, lower neighbour.
struct TridiagonalRow {
    float diagonal = 0, upper = 0, rhs = 0, lower = 0;
};

// Spline piece a + b*u + c*u^2 + d*u^3 with u = t - x[k].
struct CubicCoefficients {
    float a = 0, b = 0, c = 0, d = 0;
};

// Solves rows 1..m (rows[0] unused) into c[1..m]. A divisor of magnitude 1e-20 or less
// counts as zero and gives the quotient 1e-20; elimination skips a row whose factor is that
// small.
void SolveTridiagonal(std::span<TridiagonalRow> rows, int m, std::span<float> c);

// Natural cubic spline through knots 0..n; fills slots 0..n-1 (a single knot, n = 0, fills
// slot 0 with the constant). Two knots at one time are taken as 0.0001 s apart.
void ComputeSplineCoefficients(std::span<const float> x, std::span<const float> y, int n,
                               std::span<CubicCoefficients> slots);

float EvaluateCubic(const CubicCoefficients& k, float u);

// The value at t of the piece k found by searching k = 0, 1, ... for the first k < n with
// x[k] <= t < x[k+1]; k = n when there is none. `x` and `slots` hold n + 1 entries (piece n
// is what the caller puts beyond the knots); fewer throw std::invalid_argument.
float EvaluateSpline(std::span<const float> x, std::span<const CubicCoefficients> slots, int n,
                     float t);

// Resamples one slot of `rec` onto the grid of `step` seconds into rec.ResampledSeries[slot];
// sets rec.ResampledCount to the number of samples. Throws ImportError when the record is too
// short or its grid would exceed MaxBeats samples.
void ResampleBeatSeries(Recording& rec, int slot, double step);

}  // namespace zelt
