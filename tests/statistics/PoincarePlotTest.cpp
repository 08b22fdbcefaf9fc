#include "statistics/PoincarePlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace zelt {
namespace {

using enum PoincareIndex;

constexpr double h = std::numbers::sqrt2 / 2;

// Expected indices; nullopt where the value must stay empty.
struct IndexCase {
    const char* name;
    std::vector<float> beats;
    std::vector<std::pair<PoincareIndex, std::optional<double>>> expected;
    std::size_t drawnPoints;
    bool ellipse;
};

class PoincareIndicesByHand : public ::testing::TestWithParam<IndexCase> {};

TEST_P(PoincareIndicesByHand, MatchTheHandComputation) {
    const IndexCase& c = GetParam();
    const PoincareGraph graph = ComputePoincareGraph(c.beats);
    EXPECT_EQ(graph.pairCount, static_cast<int32_t>(c.beats.size()) - 1);
    for (const auto& [index, value] : c.expected) {
        const std::optional<double>& actual = graph.Index(index);
        SCOPED_TRACE(static_cast<int>(index));
        ASSERT_EQ(actual.has_value(), value.has_value());
        if (value) EXPECT_NEAR(*actual, *value, 1e-9 * std::max(1.0, std::fabs(*value)));
    }
    EXPECT_EQ(graph.points.size(), c.drawnPoints);
    EXPECT_EQ(!graph.ellipse.Empty(), c.ellipse);
}

// Alternating 800, 820: t = +-20h, every pair sum 1620, y = 1620 - x.
const double kAltSD1 = std::sqrt(4 * 200.0 / 3);
// Linear drift by 10: t = 10h throughout, pair sums 1610 .. 1670.
const double kDriftSD2 = std::sqrt(2000.0 / 3) * h;

INSTANTIATE_TEST_SUITE_P(
    Series, PoincareIndicesByHand,
    ::testing::Values(IndexCase{"alternating",
                                {800, 820, 800, 820, 800},
                                {{SD1, kAltSD1},
                                 {SD2, 0.0},
                                 {SD1nu, kAltSD1 * 100 / 810},
                                 {SD2nu, 0.0},
                                 {SD1SD2, kAltSD1 / 1e-8},  // a zero SD2 divides as 1e-8
                                 {CSI, 1e-8 / kAltSD1},
                                 {CVI, std::log10(kAltSD1 * 16 * 1e-8)},
                                 {dRRt, 40 * h},
                                 {dRRr, 0.0},
                                 {dRRtnu, 40 * h * 100 / 810},
                                 {dRRtdRRr, 40 * h / 1e-8},
                                 {Centroid, 810.0},
                                 {EllipseArea, kAltSD1* std::numbers::pi * 1e-8},
                                 {RSquared, 1.0},
                                 {SEE, 0.0}},
                                4,
                                false},
                      IndexCase{"drift",
                                {800, 810, 820, 830, 840},
                                {{SD1, 0.0},
                                 {SD2, kDriftSD2},
                                 {SD1nu, 0.0},
                                 {SD2nu, kDriftSD2 * 100 / 815},
                                 {SD1SD2, 0.0},  // SD1 takes 1e-8 only after the ratio
                                 {CSI, kDriftSD2 / 1e-8},
                                 {CVI, std::log10(1e-8 * 16 * kDriftSD2)},
                                 {dRRt, 0.0},
                                 {dRRr, 60 * h},
                                 {dRRtnu, 0.0},
                                 {dRRrnu, 60 * h * 100 / 815},
                                 {dRRtdRRr, 0.0},
                                 {Centroid, 815.0},
                                 {RSquared, 1.0},
                                 {SEE, 0.0}},
                                4,
                                true},
                      // Both spreads zero: SD1/SD2 is 0 / 1e-8, CSI and CVI take 1e-8 for each; no
                      // line to fit.
                      IndexCase{"constant",
                                {800, 800, 800, 800, 800},
                                {{SD1, 0.0},
                                 {SD2, 0.0},
                                 {SD1SD2, 0.0},
                                 {CSI, 1.0},
                                 {CVI, std::log10(1.6e-15)},
                                 {EllipseArea, std::numbers::pi * 1e-16},
                                 {dRRt, 0.0},
                                 {dRRr, 0.0},
                                 {dRRtdRRr, 0.0},
                                 {Centroid, 800.0},
                                 {RSquared, std::nullopt},
                                 {SEE, std::nullopt}},
                                1,
                                false},
                      // All differences negative: tMax keeps its start of 0. Pair sums above 10000
                      // (times sqrt 2 / 2): rMin keeps its start of 10000.
                      IndexCase{"falling_large",
                                {8200, 8100, 8000, 7950},
                                {{dRRt, 0 + 100 * h}, {dRRr, 16300 * h - 10000}},
                                3,
                                true},
                      // No pairs: nothing can be computed.
                      IndexCase{
                          "one_beat",
                          {800},
                          {{Centroid, std::nullopt}, {SD1, std::nullopt}, {dRRt, std::nullopt}},
                          0,
                          false},
                      // One pair: no spread, no line; the centroid and ranges are there.
                      IndexCase{"one_pair",
                                {800, 820},
                                {{Centroid, 800.0},
                                 {dRRt, 0.0},  // tMin takes the one t
                                 {SD1, std::nullopt},
                                 {CSI, std::nullopt},
                                 {CVI, std::nullopt},
                                 {EllipseArea, std::nullopt},
                                 {RSquared, std::nullopt}},
                                1,
                                false},
                      // Two pairs: spreads and R*R, but no SEE (n - 2 = 0) and no ellipse.
                      IndexCase{"two_pairs",
                                {800, 820, 790},
                                {{SD1, 25.0},  // differences 20, -30
                                 {RSquared, 1.0},
                                 {SEE, std::nullopt}},
                                2,
                                false},
                      // A centroid below zero: no normalised values, no ellipse; the rest as usual.
                      IndexCase{"negative_centroid",
                                {-5, -3, -6, -2, -4},
                                {{Centroid, -4.0},
                                 {SD1nu, std::nullopt},
                                 {SD2nu, std::nullopt},
                                 {dRRtnu, std::nullopt},
                                 {dRRrnu, std::nullopt}},
                                4,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PoincarePoints, APairRepeatingEitherCoordinateOfThePairBeforeIsNotDrawn) {
    // Pairs (0,5) (5,6) (6,6) (6,7) (7,9). (0,5) has the x of the start (0, 0); (6,6) repeats
    // the y of (5,6); (6,7) repeats the x of (6,6), which was not drawn itself.
    const PoincareGraph graph = ComputePoincareGraph(std::vector<float>{0, 5, 6, 6, 7, 9});
    EXPECT_EQ(graph.pairCount, 5);
    EXPECT_EQ(graph.points, std::vector<PlotPoint>({{5, 6}, {7, 9}}));
}

TEST(PoincarePoints, EachPlaceIsDrawnOnceInAscendingOrder) {
    const std::vector<PlotPoint> drawn = {{5, 6}, {7, 9}, {5, 6}, {5, 4}, {7, 9}, {-1, 2}};
    EXPECT_EQ(DistinctPoints(drawn), (std::vector<PlotPoint>{{-1, 2}, {5, 4}, {5, 6}, {7, 9}}));
}

// Beat values beyond 0 .. 2000 carry the identity on to them, so it crosses the chart that
// shows them (a value of 1E30 left the line a dot at the origin); a single beat has a line too.
TEST(PoincareLines, TheIdentityReachesBeatValuesBeyondItsEnds) {
    struct Case {
        std::vector<float> beats;
        double from, to;
    };
    for (const Case& c : {Case{{800, 820, 1e30f, 810, 1e30f}, 0, static_cast<double>(1e30f)},
                          Case{{-50, 2500, 700}, -50, 2500}, Case{{3000}, 0, 3000}}) {
        const PoincareGraph graph = ComputePoincareGraph(c.beats);
        EXPECT_EQ(graph.lines.identity.from, (PlotPoint{c.from, c.from})) << c.to;
        EXPECT_EQ(graph.lines.identity.to, (PlotPoint{c.to, c.to})) << c.to;
    }
}

TEST(PoincareLines, RunFromTheCentroidAndTheIdentityEndsAt2000) {
    const PoincareGraph graph = ComputePoincareGraph(std::vector<float>{800, 820, 800, 820, 800});
    EXPECT_EQ(graph.lines.identity.from, (PlotPoint{0, 0}));
    EXPECT_EQ(graph.lines.identity.to, (PlotPoint{2000, 2000}));
    ASSERT_TRUE(graph.lines.sd1Axis && graph.lines.sd2Axis && graph.lines.cross);
    const double a1 = kAltSD1 * h;
    EXPECT_EQ(graph.lines.sd1Axis->from, (PlotPoint{810, 810}));
    EXPECT_NEAR(graph.lines.sd1Axis->to.x, 810 - a1, 1e-9);
    EXPECT_NEAR(graph.lines.sd1Axis->to.y, 810 + a1, 1e-9);
    EXPECT_NEAR(graph.lines.cross->from.x, 810 + 3 * a1, 1e-9);
    EXPECT_NEAR(graph.lines.cross->to.y, 810 + 3 * a1, 1e-9);
    EXPECT_EQ(graph.lines.sd2Axis->to, (PlotPoint{810, 810}));  // SD2 is 0

    const PoincareGraph single = ComputePoincareGraph(std::vector<float>{800, 820});
    EXPECT_FALSE(single.lines.sd1Axis || single.lines.sd2Axis || single.lines.cross);
}

TEST(PoincareRegression, InterceptAndSlopeOfTheAlternatingSeries) {
    const PoincareGraph graph = ComputePoincareGraph(std::vector<float>{800, 820, 800, 820, 800});
    ASSERT_TRUE(graph.regression);
    EXPECT_NEAR(graph.regression->slope, -1.0, 1e-12);
    EXPECT_NEAR(graph.regression->intercept, 1620.0, 1e-9);
}

// A record as long as the program holds: 187,201 beats cycling 790, 800, 815, so each of the
// three pairs occurs 62,400 times and every index has a closed form. Sums of squares of
// values near 800 over so many pairs lose every digit these indices show in single precision.
TEST(PoincareRegression, TheLongestRecordKeepsEveryShownDigit) {
    std::vector<float> beats(187201);
    const float cycle[] = {790, 800, 815};
    for (std::size_t n = 0; n < beats.size(); ++n) beats[n] = cycle[n % 3];
    const double N = 187200, k = 62400;
    const PoincareGraph graph = ComputePoincareGraph(beats);
    ASSERT_EQ(graph.pairCount, 187200);
    // Differences 10, 15, -25 (mean 0); sums 1590, 1615, 1605 (squared deviations 950/3 in all).
    const double deviations = 316.0 + 2.0 / 3;
    const std::vector<std::pair<PoincareIndex, double>> expected = {
        {SD1, h * std::sqrt(k * 950 / (N - 1))},
        {SD2, h * std::sqrt(k * deviations / (N - 1))},
        {RSquared, 0.25},
        {SEE, std::sqrt(k * (deviations - 0.25 * deviations) / (N - 2))},
        {Centroid, (790.0 + 800 + 815) / 3},
    };
    for (const auto& [index, value] : expected)
        EXPECT_NEAR(*graph.Index(index), value, 1e-9 * value) << static_cast<int>(index);
    EXPECT_NEAR(graph.regression->slope, -0.5, 1e-12);
}

}  // namespace
}  // namespace zelt
