/*
 * Tests linear trend fits. FitBeats is checked against closed forms, undefined and level cases,
 * and the grid of whole segments in a range. RecomputeTrendFits then fills TrendTables with a
 * whole-record line, a range line and one fit per segment for each graph. LoadBeats and
 * SelectRange set up Var, and both channels usually name slot 1 so the two graphs must agree. The
 * tests check which beats each fit takes by comparing against FitBeats on the expected beat span.
 */
#include "statistics/TrendFits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "model/Variable.h"
#include "statistics/BeatRecordingFixture.h"

namespace zelt {
namespace {

using testing_support::LoadBeats;
using testing_support::SelectRange;

void ExpectFit(const TrendFit& fit, const TrendCoefficients& expected) {
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->TrendCoefA, expected.TrendCoefA, 1e-9);
    EXPECT_NEAR(fit->TrendCoefB, expected.TrendCoefB, 1e-9);
    // R-square must be present in both or absent in both; level lines carry none.
    ASSERT_EQ(fit->TrendRSquare.has_value(), expected.TrendRSquare.has_value());
    if (expected.TrendRSquare) EXPECT_NEAR(*fit->TrendRSquare, *expected.TrendRSquare, 1e-9);
    EXPECT_NEAR(fit->TrendSEE, expected.TrendSEE, 1e-9);
}

TEST(TrendFit, SmallSeriesAgainstTheirClosedForms) {
    struct Case {
        const char* name;
        std::vector<float> t, y;
        TrendCoefficients expected;  // A, B, R·R, SEE
    };
    const std::vector<Case> cases = {
        {"rising line",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {2, 5, 8, 11, 14, 17, 20, 23, 26, 29},
         {2, 3, 1, 0}},
        {"falling line at late times",
         {1000.5, 1001.25, 1002, 1002.75},
         {10, 8.5, 7, 5.5},
         {2011, -2, 1, 0}},
        // Sums 6, 10, 14, 19, 30: B = 16/20, A = (10 - 4.8)/4, R = 16/20, v = 1.8 over 2.
        {"scattered", {0, 1, 2, 3}, {1, 3, 2, 4}, {1.3, 0.8, 0.64, std::sqrt(0.9)}},
        // Three points leave one degree of freedom: v = 1.5.
        {"three points", {0, 1, 2}, {2, 0, 1}, {1.5, -0.5, 0.25, std::sqrt(1.5)}},
        {"no correlation", {0, 1, 2, 3}, {1, 2, 2, 1}, {1.5, 0, 0, std::sqrt(0.5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFit(FitBeats(c.t, c.y), c.expected);
    }
}

TEST(TrendFit, UndefinedLinesAreEmpty) {
    struct Case {
        const char* name;
        std::vector<float> t, y;
    };
    // Fewer than three points, or times that are all equal so Sxx = 0, leave no line.
    const std::vector<Case> cases = {
        {"no points", {}, {}},
        {"one point", {1}, {5}},
        {"two points", {1, 2}, {5, 7}},
        {"equal times", {4, 4, 4}, {1, 2, 3}},
        {"equal times and values", {4, 4, 4}, {2, 2, 2}},
        {"two equal values", {1, 2}, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(FitBeats(c.t, c.y).has_value());
    }
}

TEST(TrendFit, EqualValuesGiveTheirLevelLineWithoutRSquare) {
    struct Case {
        std::vector<float> t, y;
    };
    const std::vector<Case> cases = {
        {{0, 1, 2, 3}, {0.1f, 0.1f, 0.1f, 0.1f}},
        {{0.5, 0.9, 1.7}, {5, 5, 5}},
        {{86000, 86000.8f, 86001.6f, 86002.4f}, {812.5f, 812.5f, 812.5f, 812.5f}},
        {{3, 4, 5}, {-2, -2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y.front());
        const TrendFit fit = FitBeats(c.t, c.y);
        ASSERT_TRUE(fit);
        EXPECT_EQ(*fit, (TrendCoefficients{c.y.front(), 0, std::nullopt, 0}));
        // The level line returns its value exactly at the last time, even at times near 86000 s.
        EXPECT_EQ(fit->ValueAt(c.t.back()), static_cast<double>(c.y.front()));
    }
}

TEST(TrendFit, SegmentsOfTheRange) {
    struct Case {
        double start, end;
        int32_t length;
        int64_t firstSegment;
        int32_t count;
    };
    const std::vector<Case> cases = {
        {0, 30.5, 5, 0, 6},    // nint(30.5) = 30: the last partial segment is not fitted
        {0, 32.5, 5, 0, 6},    // nint(32.5) = 32
        {0, 4.9, 5, 0, 1},     // nint(4.9) = 5 holds one length
        {0, 4.4, 5, 0, 0},     // none
        {2.5, 20, 5, 1, 3},    // 5..10, 10..15, 15..20
        {5, 20, 5, 1, 3},      // a start on a boundary starts there
        {5.001, 20, 5, 2, 2},  // else at the next boundary
        {3, 2, 1, 3, 0},       // an end before the first boundary
        {0, 100, 0, 0, 0},     // no length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end << " by " << c.length);
        const SegmentGrid grid = TrendSegmentGrid(c.start, c.end, c.length);
        EXPECT_EQ(grid.count, c.count);
        // firstIndex is only checked when the grid has segments.
        if (c.count > 0) EXPECT_EQ(grid.firstIndex, c.firstSegment);
    }
}

// Values with no two subsets on one line, so a fit tells which beats it took.
std::vector<float> Wiggle(std::size_t count) {
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = static_cast<float>(800 + 30 * std::sin(1.3 * static_cast<double>(i)) + i);
    return values;
}

TEST(TrendFit, EachSegmentTakesTheBeatsAfterItsStartUpToTheFirstAtOrAfterItsEnd) {
    struct Expected {
        int first, count;  // the beats of the segment; count 0: an empty fit
    };
    struct Case {
        const char* name;
        std::vector<float> times;
        double duration, rangeStart, rangeEnd;
        int32_t length;
        std::vector<Expected> segments;
    };
    const std::vector<Case> cases = {
        {"a beat on a boundary closes the segment before only",
         {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6},
         6,
         0,
         6,
         2,
         {{1, 4}, {5, 4}, {9, 4}}},
        {"the first beat after a boundary belongs to both neighbours",
         {0, 0.7f, 1.4f, 2.1f, 2.8f, 3.5f, 4.2f, 4.9f, 5.6f, 6.3f},
         6.3,
         0,
         6.3,
         2,
         {{1, 3}, {3, 4}, {6, 4}}},
        {"a zoomed range fits only its whole segments",
         {0, 0.7f, 1.4f, 2.1f, 2.8f, 3.5f, 4.2f, 4.9f, 5.6f, 6.3f},
         6.3,
         2.5,
         6.3,
         2,
         {{6, 4}}},
        {"a segment past the last beat ends with it",
         {0, 0.7f, 1.4f, 2.1f, 2.8f, 3.5f, 4.2f, 4.9f, 5.6f},
         6,
         0,
         6,
         2,
         {{1, 3}, {3, 4}, {6, 3}}},
        {"segments beyond the last beat are empty, the others stay",
         {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5},
         10,
         0,
         10,
         2,
         {{1, 4}, {5, 3}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> values = Wiggle(c.times.size());
        LoadBeats(c.times, values, c.duration, c.length);
        SelectRange(c.rangeStart, c.rangeEnd);
        Var.Channel1 = Var.Channel2 = 1;
        RecomputeTrendFits();

        ASSERT_EQ(TrendTables.segments.count, static_cast<int32_t>(c.segments.size()));
        for (int graph = 1; graph <= 2; ++graph) {
            const TrendGraphFits& fits = TrendTables.Graph(graph);
            ASSERT_EQ(fits.segments.size(), c.segments.size());
            for (std::size_t p = 0; p < c.segments.size(); ++p) {
                SCOPED_TRACE(::testing::Message() << "graph " << graph << " segment " << p);
                const Expected& e = c.segments[p];
                const auto from = static_cast<std::size_t>(e.first);
                const auto count = static_cast<std::size_t>(e.count);
                // An expected count of 0 takes an empty span, whose fit is empty.
                const TrendFit expected = FitBeats(std::span(c.times).subspan(from, count),
                                                   std::span(values).subspan(from, count));
                EXPECT_EQ(fits.segments[p], expected);
                // Segments of three or more beats must fit a line, so the test is not merely
                // comparing two empty fits.
                if (e.count >= 3) EXPECT_TRUE(expected.has_value());
            }
        }
    }
}

TEST(TrendFit, TheWholeRecordLineLeavesOutTheLastBeat) {
    // On the line y = 800 + 10 t but for the last beat.
    LoadBeats({0, 1, 2, 3, 4, 5}, {800, 810, 820, 830, 840, 2000}, 5, 1);
    Var.Channel1 = Var.Channel2 = 1;
    RecomputeTrendFits();
    ExpectFit(TrendTables.Graph(1).whole, {800, 10, 1, 0});
    ExpectFit(TrendTables.Graph(2).whole, {800, 10, 1, 0});
    // The range of the whole record takes every beat.
    EXPECT_EQ(TrendTables.Graph(1).range,
              FitBeats(std::span(Var.BeatTime), std::span(Var.BeatSeries[1])));
}

TEST(TrendFit, TheRangeLineTakesTheBeatsOfTheSelectedRange) {
    const std::vector<float> times = {0, 0.8f, 1.6f, 2.4f, 3.2f, 4, 4.8f, 5.6f, 6.4f, 7.2f, 8};
    const std::vector<float> values = Wiggle(times.size());
    LoadBeats(times, values, 8, 2);
    SelectRange(1.5, 5);  // beats 2 (1.6 s) to 6 (4.8 s, before the bound of 5 s)
    Var.Channel1 = Var.Channel2 = 1;
    RecomputeTrendFits();
    EXPECT_EQ(Var.RangeFirstBeat, 2);
    EXPECT_EQ(Var.RangeLastBeat, 6);
    EXPECT_EQ(TrendTables.Graph(1).range,
              FitBeats(std::span(times).subspan(2, 5), std::span(values).subspan(2, 5)));
}

TEST(TrendFit, ASlotWithoutValuesGivesEmptyFitsAndLeavesTheOtherGraph) {
    // With segments of 3 s over 6 s, segment 1 covers 3 to 6 s.
    LoadBeats({0, 1, 2, 3, 4, 5, 6}, {800, 812, 818, 835, 840, 851, 866}, 6, 3);
    Var.Channel1 = 1;
    Var.Channel2 = 4;  // the recording lacks slot 4
    RecomputeTrendFits();
    EXPECT_TRUE(TrendTables.Graph(1).whole.has_value());
    EXPECT_TRUE(TrendTables.Graph(1).segments[1].has_value());
    EXPECT_FALSE(TrendTables.Graph(2).whole.has_value());
    EXPECT_FALSE(TrendTables.Graph(2).range.has_value());
    EXPECT_FALSE(TrendTables.Graph(2).segments[1].has_value());
}

}  // namespace
}  // namespace zelt
