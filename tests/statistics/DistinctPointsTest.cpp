/*
 * Tests DistinctPoints against a plain reference: sort all points by x and then y, then drop
 * neighbours that compare equal. The output must match that reference in size and order, so it
 * must both sort and remove repeated places. The inputs cover random clouds, heavy repetition,
 * lines along one coordinate, the extremes of the double range, infinities, NaN and signed zeros.
 */
#include "statistics/DistinctPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace zelt {
namespace {

// Calls x and then y for each k. With the random generators, both draws come from one engine, so
// they interleave.
std::vector<PlotPoint> Cloud(int count, const std::function<double(int)>& x,
                             const std::function<double(int)>& y) {
    std::vector<PlotPoint> points;
    for (int k = 0; k < count; ++k) points.push_back({x(k), y(k)});
    return points;
}

// Clouds of every shape come out as a sort of all their points by x and then y would leave
// them, each place once.
TEST(DistinctPoints, EveryShapeOfCloudComesOutInOrderEachPlaceOnce) {
    struct Case {
        const char* name;
        std::vector<PlotPoint> points;
    };
    // A fixed seed, so every run builds the same clouds.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> even(-50, 950);
    std::normal_distribution<double> normal(800, 40);
    const auto spread = [&](int) { return even(random); };
    const auto wholeUnits = [&](int) { return std::round(normal(random)); };
    const double huge = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"empty", {}},
        {"one", {{3, 4}}},
        {"spread evenly", Cloud(5000, spread, spread)},
        // Values recorded in whole units: the same places many times over, in no order.
        {"whole units", Cloud(20000, wholeUnits, wholeUnits)},
        {"whole units across, fractions up", Cloud(5000, wholeUnits, spread)},
        {"fractions across, whole units up", Cloud(5000, spread, wholeUnits)},
        // Nearly all points within a billionth of the range: a few slices hold them all.
        {"clustered with outliers",
         Cloud(
             5000, [&](int k) { return k % 997 == 0 ? 1e6 * k : 800 + even(random) * 1e-9; },
             [&](int k) { return k % 991 == 0 ? -1e6 * k : 120 + even(random) * 1e-9; })},
        {"one x", Cloud(
                      3000, [](int) { return 5.0; },
                      [](int k) { return static_cast<double>((k * 7919) % 101); })},
        {"one y", Cloud(
                      3000, [](int k) { return static_cast<double>((k * 7919) % 101); },
                      [](int) { return -5.0; })},
        {"widest range", {{huge, 1}, {-huge, 2}, {0, -huge}, {huge, 0}, {-huge, 2}, {1, huge}}},
        {"narrowest range", {{tiny, 1}, {0, 2}, {tiny, 0}, {0, 2}, {-tiny, tiny}, {0, -tiny}}},
        {"infinite x", {{inf, 1}, {-inf, 2}, {0, 3}, {inf, 1}}},
        {"infinite y", {{1, inf}, {2, -inf}, {1, 3}, {1, inf}, {0, 0}}},
        {"y not a number", {{2, nan}, {1, 2}, {0, 3}, {1, 2}}},
        {"negative zero", {{-0.0, 1}, {0.0, 1}, {1, -0.0}, {1, 0.0}}},
    };
    // Orders by x and then by y, as std::pair compares.
    const auto before = [](const PlotPoint& a, const PlotPoint& b) {
        return std::pair(a.x, a.y) < std::pair(b.x, b.y);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlotPoint> places = c.points;
        std::sort(places.begin(), places.end(), before);
        places.erase(std::unique(places.begin(), places.end()), places.end());
        const std::vector<PlotPoint> drawn = DistinctPoints(c.points);
        // Asserted, so the element checks below never index past either vector.
        ASSERT_EQ(drawn.size(), places.size());
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            // == treats -0.0 and 0.0 as equal, so either sign may be kept for a place.
            EXPECT_EQ(drawn[k].x, places[k].x) << k;
            // NaN never equals itself, so a NaN y can only be matched by checking that both sides
            // are NaN.
            EXPECT_TRUE(drawn[k].y == places[k].y ||
                        (std::isnan(drawn[k].y) && std::isnan(places[k].y)))
                << k;
        }
    }
}

}  // namespace
}  // namespace zelt
