// The places of a Poincare plot's points, each once and in order: what the chart draws of them.
#pragma once

#include <vector>

#include "statistics/PoincareEllipse.h"

namespace zelt {

// The points without repeats, ordered by x and then y. A point drawn again at the same place
// changes nothing, and values recorded in whole units repeat the same pairs thousands of times
// over a long record. On the clouds records give, takes time about in proportion to the
// number of points; only points crowded far closer than the rest are sorted by comparisons.
std::vector<PlotPoint> DistinctPoints(std::vector<PlotPoint> points);

}  // namespace zelt
