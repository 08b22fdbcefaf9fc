/*
 * Turns a time range into a grid of fixed-length segments anchored at time 0 and maps each segment
 * to the run of beats it covers. SegmentGridFor and WholeSegmentsOf both build the grid through
 * GridOf but differ in their checks and in clamping the count. SegmentBeatSpans then walks the
 * ascending beat times once, keeping two indices that only move forward.
 */
#include "statistics/Segmentation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zelt {

namespace {

// The least k >= 0 with k × step >= rangeStart.
int64_t FirstSegmentIndex(double rangeStart, int32_t step) {
    if (rangeStart <= 0) return 0;
    // The ceiling is only a guess; the two loops correct floating-point error so the exact product
    // test decides. With start 130 and step 60: ceil(2.17) = 3, 2 × 60 = 120 < 130, 3 × 60 = 180,
    // so k = 3.
    auto k = static_cast<int64_t>(std::ceil(rangeStart / step));
    while (k > 0 && static_cast<double>(k - 1) * step >= rangeStart) --k;
    while (static_cast<double>(k) * step < rangeStart) ++k;
    return k;
}

// The grid of `length`-second segments starting every length div divisor seconds; the count
// may come out below 1.
SegmentGrid GridOf(double rangeStart, double rangeEnd, int32_t length, int32_t divisor) {
    SegmentGrid grid;
    grid.length = length;
    // Integer division: length 300 and divisor 2 give a step of 150.
    grid.step = length / divisor;
    grid.firstIndex = FirstSegmentIndex(rangeStart, grid.step);
    const double span = std::nearbyint(rangeEnd - static_cast<double>(grid.firstIndex) * grid.step);
    // Worked case: range 130..1000, length 300, divisor 2: firstIndex 1, span 850, 850 div 150 =
    // 5, 5 - 2 + 1 = 4 segments starting at 150, 300, 450 and 600.
    const int64_t count = static_cast<int64_t>(span) / grid.step - divisor + 1;
    if (count > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("too many time segments");
    grid.count = static_cast<int32_t>(count);
    return grid;
}

}  // namespace

std::optional<SegmentGrid> SegmentGridFor(double rangeStart, double rangeEnd, int32_t length,
                                          int32_t divisor) {
    // Checking the step here keeps GridOf from dividing by zero.
    if (length < 1 || divisor < 1 || length / divisor < 1) return std::nullopt;
    if (2.0 * length > rangeEnd - rangeStart) return std::nullopt;
    return GridOf(rangeStart, rangeEnd, length, divisor);
}

SegmentGrid WholeSegmentsOf(double rangeStart, double rangeEnd, int32_t length) {
    if (length < 1) return {};
    SegmentGrid grid = GridOf(rangeStart, rangeEnd, length, 1);
    grid.count = std::max(0, grid.count);
    return grid;
}

int32_t SegmentsInRange(double rangeStart, double rangeEnd, int32_t length, int32_t divisor) {
    const auto grid = SegmentGridFor(rangeStart, rangeEnd, length, divisor);
    return grid ? std::max(0, grid->count) : 0;
}

std::vector<BeatSpan> SegmentBeatSpans(std::span<const float> beatTime, const SegmentGrid& grid) {
    const std::size_t beats = beatTime.size();
    // A non-positive count gives an empty result and skips the loop.
    std::vector<BeatSpan> spans(static_cast<std::size_t>(std::max(0, grid.count)));
    std::size_t afterStart = 0;  // first beat after the segment's start
    std::size_t atEnd = 0;       // first beat at or after the segment's end
    for (int32_t s = 0; s < grid.count; ++s) {
        const double start = grid.Start(s);
        const double end = grid.End(s);
        while (afterStart < beats && static_cast<double>(beatTime[afterStart]) <= start)
            ++afterStart;
        // The end index never trails the start index, since a segment's last beat comes after its
        // first.
        atEnd = std::max(atEnd, afterStart);
        while (atEnd < beats && static_cast<double>(beatTime[atEnd]) < end) ++atEnd;
        // Segments starting after the last beat keep the default empty span.
        if (afterStart == beats) continue;
        // Example: beats at 0.5, 1.2, 2.0 and 2.7 with segment 1..2 give first 1 and count 2, the
        // beats at 1.2 and 2.0.
        const std::size_t last = std::min(atEnd, beats - 1);
        spans[static_cast<std::size_t>(s)] = {static_cast<int32_t>(afterStart),
                                              static_cast<int32_t>(last - afterStart + 1)};
    }
    return spans;
}

}  // namespace zelt
