#include "statistics/DistinctPoints.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <optional>
#include <utility>

namespace zelt {
namespace {

bool PointBefore(const PlotPoint& a, const PlotPoint& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

using Coordinate = double PlotPoint::*;

// Equal slices of the range of one coordinate of a set of points, one slice per point. The
// slice of a value never falls before the slice of a smaller value: every step of its
// arithmetic rounds monotonically.
class Slices {
  public:
    // Nothing where slices cannot order the values: no points, a value that is not finite, or
    // a range too wide or too narrow for the arithmetic.
    static std::optional<Slices> Over(const std::vector<PlotPoint>& points, Coordinate coordinate) {
        if (points.empty()) return std::nullopt;
        double low = points.front().*coordinate, high = low;
        for (const PlotPoint& point : points) {
            const double value = point.*coordinate;
            if (!std::isfinite(value)) return std::nullopt;
            low = std::min(low, value);
            high = std::max(high, value);
        }
        const double width = high - low;
        if (!std::isfinite(width)) return std::nullopt;
        Slices slices(coordinate, low, points.size());
        if (width > 0) slices.scale_ = static_cast<double>(slices.count_) / width;
        if (!std::isfinite(slices.scale_)) return std::nullopt;
        return slices;
    }

    std::size_t Count() const { return count_; }

    std::size_t Of(const PlotPoint& point) const {
        const double slice = (point.*coordinate_ - min_) * scale_;
        return std::min(static_cast<std::size_t>(slice), count_ - 1);
    }

  private:
    Slices(Coordinate coordinate, double min, std::size_t count)
        : coordinate_(coordinate), min_(min), count_(count) {}

    Coordinate coordinate_;
    double min_;
    double scale_ = 0;  // slices per unit of the coordinate
    std::size_t count_;
};

// Sorts the points by their slices of `coordinate`, keeping the order of the points of one
// slice (a counting sort), and returns where each slice's points start, with their end last.
// Nothing, with the points unchanged, where slices cannot order them.
std::optional<std::vector<std::size_t>> SortIntoSlices(std::vector<PlotPoint>& points,
                                                       Coordinate coordinate) {
    const std::optional<Slices> slices = Slices::Over(points, coordinate);
    if (!slices) return std::nullopt;
    std::vector<std::size_t> start(slices->Count() + 1, 0);
    for (const PlotPoint& point : points) ++start[slices->Of(point) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    std::vector<PlotPoint> sorted(points.size());
    for (const PlotPoint& point : points) sorted[next[slices->Of(point)]++] = point;
    points = std::move(sorted);
    return start;
}

}  // namespace

std::vector<PlotPoint> DistinctPoints(std::vector<PlotPoint> points) {
    // By y slices and then, keeping that order, by x slices: the points of an x slice come in
    // the order of their y slices. Values in whole units fall one value to a slice (with more
    // points than units in the range), so they are then in order already; elsewhere a slice
    // holds a point or two.
    std::optional<std::vector<std::size_t>> start;
    if (SortIntoSlices(points, &PlotPoint::y)) start = SortIntoSlices(points, &PlotPoint::x);
    if (!start) start = std::vector<std::size_t>{0, points.size()};
    for (std::size_t slice = 0; slice + 1 < start->size(); ++slice) {
        const auto first = points.begin() + static_cast<std::ptrdiff_t>((*start)[slice]);
        const auto last = points.begin() + static_cast<std::ptrdiff_t>((*start)[slice + 1]);
        if (!std::is_sorted(first, last, PointBefore)) std::sort(first, last, PointBefore);
    }
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

}  // namespace zelt
