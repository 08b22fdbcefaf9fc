/*
 * A single linear scan. Distances are rounded before comparing, so points at 3.2 and 3.4 pixels
 * tie at 3 and the earlier index is kept.
 */
#include "statistics/NearestPoint.h"

#include <cmath>

namespace zelt {

int NearestPointIndex(std::span<const PixelPoint> points, PixelPoint mouse) {
    double nearest = 10000;
    int index = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double distance =
            std::nearbyint(std::hypot(points[i].x - mouse.x, points[i].y - mouse.y));
        if (distance < nearest) {
            nearest = distance;
            index = static_cast<int>(i);
        }
    }
    return index;
}

}  // namespace zelt
