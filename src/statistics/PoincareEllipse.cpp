#include "statistics/PoincareEllipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelt {

namespace {

constexpr double kHalfRoot2 = std::numbers::sqrt2 / 2;
// The trace steps by a 5000th of the centroid along the major axis; a narrow cloud still gets
// this many steps per half, and a cloud wider than its centroid no more than the maximum.
constexpr double kCentroidSteps = 5000;
constexpr long kMinStepsPerHalf = 250;
// Each half holds its steps, its two end points and the joint of its two pieces.
constexpr long kMaxStepsPerHalf = static_cast<long>(kMaxEllipsePoints) / 2 - 3;

long StepsPerHalf(double c, double sd2) {
    const double wanted = std::ceil(2 * sd2 / (c / kCentroidSteps) - 1);
    if (!(wanted < static_cast<double>(kMaxStepsPerHalf))) return kMaxStepsPerHalf;
    return std::clamp(static_cast<long>(wanted), kMinStepsPerHalf, kMaxStepsPerHalf);
}

// Splits the points of one half into the piece before x turns and the piece after it; the
// turning point ends the first piece and starts the second. The upper half (sign +1) first
// falls in x, the lower half first rises.
struct Piecewise {
    std::vector<PlotPoint>& first;
    std::vector<PlotPoint>& second;
    bool turned = false;

    void Add(const PlotPoint& point, int sign) {
        const PlotPoint previous = turned ? second.back() : first.back();
        const bool firstDirection = sign > 0 ? point.x <= previous.x : point.x > previous.x;
        if (!turned && !firstDirection) {
            turned = true;
            second.push_back(previous);
        }
        (turned ? second : first).push_back(point);
    }
    // A half that never turned (an ellipse closed to its axis) ends both pieces at its end.
    void Close() {
        if (!turned) second.push_back(first.back());
    }
};

// One half of the ellipse: `sign` +1 traces the upper half (y >= x), -1 the lower one.
struct HalfTrace {
    double c, sd1, sd2;
    long steps;

    void Trace(int sign, std::vector<PlotPoint>& first, std::vector<PlotPoint>& second) const {
        const double d = 2 * sd2 / static_cast<double>(steps + 1);
        const double end = sd2 * kHalfRoot2;
        first.push_back({c - end, c - end});
        Piecewise pieces{first, second};
        for (long k = 1; k <= steps; ++k) {
            const double u = -sd2 + static_cast<double>(k) * d;
            const double q = u / sd2;
            // |q| < 1 in exact arithmetic; rounding must not take the root below zero.
            const double v = sd1 * std::sqrt(std::max(0.0, 1 - q * q));
            pieces.Add({c + (u - sign * v) * kHalfRoot2, c + (u + sign * v) * kHalfRoot2}, sign);
        }
        pieces.Add({c + end, c + end}, sign);
        pieces.Close();
    }
};

}  // namespace

PoincareEllipse TraceEllipse(double c, double sd1, double sd2) {
    PoincareEllipse ellipse;
    if (!(c > 0) || !(sd2 > 0) || !(sd1 >= 0) || !std::isfinite(c + sd1 + sd2)) return ellipse;
    const HalfTrace half{c, sd1, sd2, StepsPerHalf(c, sd2)};
    half.Trace(+1, ellipse.upperFalling, ellipse.upperRising);
    half.Trace(-1, ellipse.lowerRising, ellipse.lowerFalling);
    return ellipse;
}

}  // namespace zelt
