#include "statistics/Segmentation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

namespace zelt {

void PrintTo(const BeatSpan& span, std::ostream* out) {
    *out << "{" << span.first << ", " << span.count << "}";
}

namespace {

TEST(Segmentation, SegmentsInRange) {
    struct Case {
        double start, end;
        int32_t length;
        int32_t segments;
    };
    const std::vector<Case> cases = {
        {0, 600, 60, 10},     {30, 600, 60, 9},  // first whole segment starts at 60
        {0, 119, 60, 0},                         // two lengths do not fit
        {0, 120, 60, 2},                         // two lengths exactly fit
        {30, 150, 60, 1},                        // only 60..120 is whole
        {60, 600, 60, 9},  // a start on a boundary is the first segment's start
        {60.001, 600, 60, 8}, {0, 299.5, 60, 5},  // nint(299.5) = 300
        {0, 6.5, 1, 6},                           // halves go to the even neighbour
        {0, 7.5, 1, 8},       {0.4, 6.6, 1, 6},   // nint(5.6) = 6
        {0, 600, 0, 0},                           // no length, no segments
        {0, 600, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " by " << c.length);
        EXPECT_EQ(SegmentsInRange(c.start, c.end, c.length, 1), c.segments);
    }
}

SegmentGrid Grid(int64_t firstIndex, int32_t count, int32_t length) {
    SegmentGrid grid;
    grid.firstIndex = firstIndex;
    grid.count = count;
    grid.step = length;
    grid.length = length;
    return grid;
}

TEST(Segmentation, BeatsOfEachSegment) {
    struct Case {
        const char* name;
        std::vector<float> times;
        SegmentGrid grid;
        std::vector<BeatSpan> spans;
    };
    const std::vector<Case> cases = {
        {"beats on the boundaries belong to the segment before",
         {0, 0.5, 1, 1.5, 2, 2.5, 3},
         Grid(0, 3, 1),
         {{1, 2}, {3, 2}, {5, 2}}},
        {"the first beat after a boundary belongs to both neighbours",
         {0, 0.4f, 1.3f, 1.8f, 2.6f, 3},
         Grid(0, 3, 1),
         {{1, 2}, {2, 3}, {4, 2}}},
        {"segments are counted from beat 0, whatever the range start",
         {0, 0.4f, 1.3f, 1.8f, 2.6f, 3.2f},
         Grid(2, 1, 1),
         {{4, 2}}},
        {"a gap longer than a segment leaves one beat",
         {0, 0.5, 3.5f, 4},
         Grid(0, 3, 1),
         {{1, 2}, {2, 1}, {2, 1}}},
        {"the last segment ends with the last beat",
         {0, 0.5, 1, 1.5, 2, 2.5},
         Grid(0, 3, 1),
         {{1, 2}, {3, 2}, {5, 1}}},
        {"a segment after the last beat takes none", {0, 0.5, 1}, Grid(0, 2, 1), {{1, 2}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SegmentBeatSpans(c.times, c.grid), c.spans);
    }
}

// Every segment scanned from beat 0: every beat after the start is taken, and the scan stops
// after the first beat at or after the end, or at the last beat.
std::vector<BeatSpan> ScanEachSegmentFromBeatZero(const std::vector<float>& times,
                                                  const SegmentGrid& grid) {
    std::vector<BeatSpan> spans;
    for (int32_t s = 0; s < grid.count; ++s) {
        BeatSpan span;
        for (size_t i = 0; i < times.size(); ++i) {
            if (times[i] <= grid.Start(s)) continue;
            if (span.count++ == 0) span.first = static_cast<int32_t>(i);
            if (times[i] >= grid.End(s)) break;
        }
        spans.push_back(span);
    }
    return spans;
}

TEST(Segmentation, OnePassTakesWhatAScanFromBeatZeroTakes) {
    std::mt19937 random(5);
    // Quarter seconds, so many beats fall exactly on segment boundaries.
    std::uniform_int_distribution<int> quarters(0, 9);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<float> times = {0};
        while (times.size() < 120) times.push_back(times.back() + 0.25f * quarters(random));
        const int32_t length = 1 + trial % 4;
        const auto grid = SegmentGridFor(trial % 7, times.back() + 1, length, 1);
        ASSERT_TRUE(grid.has_value());
        SCOPED_TRACE(trial);
        EXPECT_EQ(SegmentBeatSpans(times, *grid), ScanEachSegmentFromBeatZero(times, *grid));
    }
}

}  // namespace
}  // namespace zelt
