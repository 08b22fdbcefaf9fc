// The SD ellipse of a Poincare plot: centred on the centroid on the line of identity, SD2 along
// it and SD1 across it, traced as four pieces whose x runs one way each, so a chart series that
// keeps its points in ascending x order draws each piece as it was traced.
#pragma once

#include <vector>

namespace zelt {

struct PlotPoint {
    double x = 0, y = 0;
    bool operator==(const PlotPoint&) const = default;
};

struct PoincareEllipse {
    // Upper half (y >= x): the part traced with falling x, then the part with rising x.
    std::vector<PlotPoint> upperFalling, upperRising;
    // Lower half: the part with rising x, then the part with falling x.
    std::vector<PlotPoint> lowerRising, lowerFalling;

    bool Empty() const {
        return upperFalling.empty() && upperRising.empty() && lowerRising.empty() &&
               lowerFalling.empty();
    }
    std::size_t PointCount() const {
        return upperFalling.size() + upperRising.size() + lowerRising.size() + lowerFalling.size();
    }
};

// No ellipse traces more points than this, whatever the spread against the centroid.
inline constexpr std::size_t kMaxEllipsePoints = 10000;

// The ellipse with half-axes sd2 (along the identity) and sd1 (across it) around (c, c), in
// steps of c / 5000 along the major axis: at least enough steps for a smooth outline and never
// so many that the trace passes kMaxEllipsePoints. Nothing when sd2 or c is not positive or
// sd1 is negative. Each piece joins the next at the point where x turns.
PoincareEllipse TraceEllipse(double c, double sd1, double sd2);

}  // namespace zelt
