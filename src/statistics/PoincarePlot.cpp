#include "statistics/PoincarePlot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/Logarithms.h"

namespace zelt {

namespace {

using enum PoincareIndex;

constexpr double kHalfRoot2 = std::numbers::sqrt2 / 2;
// The line of identity runs from (0, 0) to here, and on to the farthest beat value beyond.
constexpr double kIdentityEnd = 2000;
// The range limits start from these values, not from the first pair, so a range whose
// differences are all negative has a maximum of 0.
constexpr double kRangeMaxStart = 0;
constexpr double kRangeMinStart = 10000;

// Sums of the pairs in extended precision: beat values are single precision, so their sums
// (and the sums of pair sums and differences) stay exact over any record the program holds.
using Sum = long double;

struct PairView {
    std::span<const float> beats;
    std::size_t Count() const { return beats.empty() ? 0 : beats.size() - 1; }
    double X(std::size_t n) const { return beats[n]; }
    double Y(std::size_t n) const { return beats[n + 1]; }
};

struct Extent {
    double max = kRangeMaxStart, min = kRangeMinStart;
    void Add(double v) {
        if (v > max) max = v;
        if (v < min) min = v;
    }
    double Width() const { return max - min; }
};

std::vector<PlotPoint> DrawnPoints(const PairView& pairs) {
    std::vector<PlotPoint> points;
    points.reserve(pairs.Count());
    PlotPoint previous{0, 0};
    for (std::size_t n = 0; n < pairs.Count(); ++n) {
        const PlotPoint pair{pairs.X(n), pairs.Y(n)};
        if (pair.x != previous.x && pair.y != previous.y) points.push_back(pair);
        previous = pair;
    }
    return points;
}

// Mean and sample standard deviation of one value per pair.
struct Spread {
    double mean = 0;
    std::optional<double> sd;
};

// The pair differences and sums (x[n+1] - x[n], x[n] + x[n+1]) are exact in double precision;
// t and r are these times sqrt(2)/2, so their spreads are the spreads of the differences and
// sums times sqrt(2)/2.
template <typename ValueOf>
Spread SpreadOf(std::size_t count, ValueOf value) {
    Sum sum = 0;
    for (std::size_t n = 0; n < count; ++n) sum += value(n);
    const Sum mean = sum / static_cast<Sum>(count);
    Spread spread{static_cast<double>(mean) * kHalfRoot2, std::nullopt};
    if (count < 2) return spread;
    Sum squares = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const Sum deviation = value(n) - mean;
        squares += deviation * deviation;
    }
    spread.sd = static_cast<double>(std::sqrt(squares / static_cast<Sum>(count - 1))) * kHalfRoot2;
    return spread;
}

struct Indices {
    PoincareIndices values;
    void Set(PoincareIndex index, double value) { values[static_cast<std::size_t>(index)] = value; }
};

// Ranges of t and r and of their normalised forms (in percent of the centroid c).
void AddRanges(const PairView& pairs, double c, Indices& indices) {
    Extent t, r, tnu, rnu;
    const bool normalised = c > 0;
    for (std::size_t n = 0; n < pairs.Count(); ++n) {
        const double tn = (pairs.Y(n) - pairs.X(n)) * kHalfRoot2;
        t.Add(tn);
        r.Add((pairs.X(n) + pairs.Y(n)) * kHalfRoot2);
        if (normalised) {
            const double tnNu = (pairs.Y(n) - pairs.X(n)) * 100 * kHalfRoot2 / c;
            tnu.Add(tnNu);
            rnu.Add(pairs.X(n) * 100 * 2 / (c * std::numbers::sqrt2) + tnNu);
        }
    }
    indices.Set(dRRt, t.Width());
    indices.Set(dRRr, r.Width());
    indices.Set(dRRtdRRr, t.Width() / (r.Width() == 0 ? kZeroSpreadSubstitute : r.Width()));
    if (normalised) {
        indices.Set(dRRtnu, tnu.Width());
        indices.Set(dRRrnu, rnu.Width());
    }
}

void AddSpreads(double sd1, double sd2, double c, Indices& indices) {
    indices.Set(SD1, sd1);
    indices.Set(SD2, sd2);
    if (c > 0) {
        indices.Set(SD1nu, sd1 * 100 / c);
        indices.Set(SD2nu, sd2 * 100 / c);
    }
    // SD2 is substituted before SD1/SD2 and SD1 only after it, so a zero SD1 gives the ratio 0.
    const double sd2Used = sd2 == 0 ? kZeroSpreadSubstitute : sd2;
    indices.Set(SD1SD2, sd1 / sd2Used);
    const double sd1Used = sd1 == 0 ? kZeroSpreadSubstitute : sd1;
    indices.Set(CSI, sd2Used / sd1Used);
    indices.Set(CVI, static_cast<double>(CheckedLog10(static_cast<long double>(sd1Used) * 16 *
                                                      static_cast<long double>(sd2Used))));
    indices.Set(EllipseArea, sd1Used * std::numbers::pi * sd2Used);
}

// Least squares of x[n+1] on x[n], from sums about the means: the same line as the raw-sum
// formulas, without their cancellation on long records.
std::optional<PoincareRegression> AddRegression(const PairView& pairs, Indices& indices) {
    const std::size_t count = pairs.Count();
    if (count < 2) return std::nullopt;
    Sum sumX = 0, sumY = 0;
    for (std::size_t n = 0; n < count; ++n) {
        sumX += pairs.X(n);
        sumY += pairs.Y(n);
    }
    const Sum meanX = sumX / static_cast<Sum>(count), meanY = sumY / static_cast<Sum>(count);
    Sum sxx = 0, syy = 0, sxy = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const Sum dx = pairs.X(n) - meanX, dy = pairs.Y(n) - meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    if (sxx == 0) return std::nullopt;
    const Sum slope = sxy / sxx;
    if (syy > 0) indices.Set(RSquared, static_cast<double>(sxy * sxy / (sxx * syy)));
    if (count > 2)
        indices.Set(SEE, static_cast<double>(std::sqrt(std::max<Sum>(syy - slope * sxy, 0) /
                                                       static_cast<Sum>(count - 2))));
    return PoincareRegression{static_cast<double>(meanY - slope * meanX),
                              static_cast<double>(slope)};
}

// From (0, 0) to (2000, 2000), longer where beat values lie beyond, so the line crosses every
// chart that shows points, however far out they lie.
PlotLine IdentityLine(std::span<const float> beats) {
    double low = 0, high = kIdentityEnd;
    for (const float beat : beats) {
        low = std::min(low, static_cast<double>(beat));
        high = std::max(high, static_cast<double>(beat));
    }
    return {{low, low}, {high, high}};
}

PoincareLines LinesOf(double c, double sd1, double sd2, const PlotLine& identity) {
    const double a1 = sd1 * kHalfRoot2, a2 = sd2 * kHalfRoot2;
    PoincareLines lines;
    lines.identity = identity;
    lines.sd1Axis = PlotLine{{c, c}, {c - a1, c + a1}};
    lines.sd2Axis = PlotLine{{c, c}, {c + a2, c + a2}};
    lines.cross = PlotLine{{c + 3 * a1, c - 3 * a1}, {c - 3 * a1, c + 3 * a1}};
    return lines;
}

}  // namespace

PoincareGraph ComputePoincareGraph(std::span<const float> beats) {
    const PairView pairs{beats};
    const std::size_t count = pairs.Count();
    PoincareGraph graph;
    graph.pairCount = static_cast<int32_t>(count);
    graph.lines.identity = IdentityLine(beats);
    if (count == 0) return graph;
    graph.points = DrawnPoints(pairs);

    Indices indices;
    Sum sumX = 0;
    for (std::size_t n = 0; n < count; ++n) sumX += pairs.X(n);
    const double c = static_cast<double>(sumX / static_cast<Sum>(count));
    indices.Set(Centroid, c);
    AddRanges(pairs, c, indices);

    const Spread t = SpreadOf(count, [&](std::size_t n) { return pairs.Y(n) - pairs.X(n); });
    const Spread r = SpreadOf(count, [&](std::size_t n) { return pairs.X(n) + pairs.Y(n); });
    graph.meanT = t.mean;
    graph.meanR = r.mean;
    if (t.sd && r.sd) {
        AddSpreads(*t.sd, *r.sd, c, indices);
        graph.lines = LinesOf(c, *t.sd, *r.sd, graph.lines.identity);
        if (count >= 3) graph.ellipse = TraceEllipse(c, *t.sd, *r.sd);
    }
    graph.regression = AddRegression(pairs, indices);
    graph.indices = indices.values;
    return graph;
}

}  // namespace zelt
