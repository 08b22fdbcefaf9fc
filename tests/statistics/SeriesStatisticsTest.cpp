/*
 * Checks the per-series helpers: the extremes and their ratio, the count of successive differences
 * at or above a threshold, and the median taken at position half the count. Each test feeds small
 * vectors whose results can be checked by hand.
 */
#include "statistics/SeriesStatistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

TEST(SeriesStatistics, ExtremesAreThoseOfTheValues) {
    struct Case {
        const char* name;
        std::vector<float> values;
        double max, min, ratio;
    };
    // Worked ratios: 900 / 800 = 1.125 and 5 / -2 = -2.5; a minimum of 0 gives 99999999 instead of
    // a division, and an empty series keeps max 0 and min 100000 with a ratio of 0.
    const std::vector<Case> cases = {
        {"ordinary", {800, 900, 850}, 900, 800, 1.125},
        {"all above 100000", {150000, 200000, 175000}, 200000, 150000, 200000.0 / 150000.0},
        {"all below 0", {-3, -1, -2}, -1, -3, -1.0 / -3.0},
        {"mixed signs", {4, -2, 5}, 5, -2, -2.5},
        {"a single value", {-7}, -7, -7, 1},
        {"a single value above 100000", {250000}, 250000, 250000, 1},
        {"minimum exactly 0", {0, 5, 2}, 5, 0, 99999999.0},
        {"no values", {}, 0, 100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SeriesExtremes extremes = FindExtremes(c.values);
        EXPECT_EQ(extremes.max, c.max);
        EXPECT_EQ(extremes.min, c.min);
        EXPECT_EQ(MaxMinRatio(extremes.max, extremes.min), c.ratio);
    }
}

TEST(SeriesStatistics, DifferencesOfExactlyFiftyCountForNN50) {
    // Differences 50, -50, 49.999.., -49.999.., 80.
    const std::vector<float> values = {100, 150, 100, 149.999f, 100, 180};
    // Only differences of size 50 or more count: 50, -50 and 80 give 3, while the float 149.999
    // stays just below.
    EXPECT_EQ(CountLargeDifferences(values, 50), 3u);
}

TEST(SeriesStatistics, MedianTakesPositionHalfTheCount) {
    struct Case {
        std::vector<float> values;
        double median;
    };
    // The value at 1-based position n/2 of the sorted series is taken: five values give position
    // 2, so 2; one value gives position 0, so 0.
    const std::vector<Case> cases = {
        {{5, 1, 4, 2, 3}, 2},  // odd: just below the middle
        {{4, 1, 3, 2}, 2},     // even: the lower middle value
        {{2, 1}, 1},
        {{3, 3, 1}, 1},
        {{7}, 0},  // position 0 is never filled
        {{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.size());
        const std::vector<float> before = c.values;
        EXPECT_EQ(MedianAtHalfCount(c.values), c.median);
        // The median is taken without reordering the caller's vector.
        EXPECT_EQ(c.values, before);
    }
}

}  // namespace
}  // namespace zelt
