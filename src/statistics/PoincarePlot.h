// The Poincare plot of one parameter: every beat value against the next over a beat range,
// the indices of that cloud (SD1, SD2 and their relatives, the ranges along and across the
// line of identity, the centroid, the least-squares line of x[n+1] on x[n]) and the lines and
// ellipse the chart draws over it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "statistics/DistinctPoints.h"
#include "statistics/PoincareEllipse.h"

namespace zelt {

// The indices, in the order the window lists, exports and prints them.
enum class PoincareIndex {
    SD1,
    SD2,
    SD1nu,
    SD2nu,
    SD1SD2,
    CSI,
    CVI,
    dRRt,
    dRRr,
    dRRtnu,
    dRRrnu,
    dRRtdRRr,
    Centroid,
    EllipseArea,
    RSquared,
    SEE,
};
inline constexpr int kPoincareIndexCount = 16;

using PoincareIndices = std::array<std::optional<double>, kPoincareIndexCount>;

// A straight line the chart draws, from one end to the other.
struct PlotLine {
    PlotPoint from, to;
};

struct PoincareLines {
    // (0, 0) to (2000, 2000), or on to the lowest and highest beat value where they lie beyond.
    PlotLine identity;
    // Across the identity through the centroid, 3 SD1 to each side; with the half-axes,
    // nothing while SD1 and SD2 cannot be computed.
    std::optional<PlotLine> cross;
    std::optional<PlotLine> sd1Axis, sd2Axis;  // from the centroid
};

struct PoincareRegression {
    double intercept = 0;  // A
    double slope = 0;      // B
};

struct PoincareGraph {
    int32_t pairCount = 0;
    // The pairs the chart draws, in beat order: a pair that repeats either coordinate of the
    // pair before it (the first pair is compared with (0, 0)) is left out.
    std::vector<PlotPoint> points;
    // Empty where the range cannot give the value: no pairs, one pair for the spreads, two for
    // SEE, a centroid at or below 0 for the normalised values, a constant series for the
    // regression.
    PoincareIndices indices;
    std::optional<double> meanT, meanR;  // means of the rotated coordinates
    std::optional<PoincareRegression> regression;
    PoincareLines lines;
    PoincareEllipse ellipse;  // empty when it cannot be traced

    const std::optional<double>& Index(PoincareIndex index) const {
        return indices[static_cast<std::size_t>(index)];
    }
};

// The plot of the pairs (x[n], x[n+1]) of `beats`, the values of one parameter over the beat
// range (the first beat of the range to its last, so one pair fewer than values). Sums are kept
// in extended precision, so long records keep every digit the indices show.
PoincareGraph ComputePoincareGraph(std::span<const float> beats);

// Where a zero SD1, SD2 or dRRr would divide, it counts as this value instead, so a zero
// spread shows as zero while the ratios, CVI and the area stay finite.
inline constexpr double kZeroSpreadSubstitute = 1e-8;

}  // namespace zelt
