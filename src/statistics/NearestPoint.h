// The chart point nearest to the mouse, in whole pixels.
#pragma once

#include <span>

namespace zelt {

struct PixelPoint {
    double x = 0, y = 0;
};

// The first point whose distance from `mouse`, rounded to whole pixels (half to even), is
// below every distance before it, starting from 10000 pixels; so of two points equally near
// the earlier one wins. -1 for no points (or none nearer than 10000 pixels).
int NearestPointIndex(std::span<const PixelPoint> points, PixelPoint mouse);

}  // namespace zelt
