/*
 * Tests the helpers that turn trend fits and the model's resampled series into chart points:
 * segment lines, centre marks, line ends, time-segment marks and the source series. Points carry
 * an optional y; an empty y breaks the drawn line.
 */
#include "statistics/TrendChartData.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "model/Variable.h"

namespace zelt {

// Gtest finds PrintTo by argument-dependent lookup in TrendPoint's namespace, so it sits in zelt,
// not in the anonymous namespace. It prints an empty y as "-".
void PrintTo(const TrendPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", ";
    if (point.y)
        *out << *point.y;
    else
        *out << "-";
    *out << ")";
}

namespace {

TrendCoefficients Line(double a, double b) {
    // R-square 0.5 and SEE 1 are filler; only A and B decide the points.
    return {a, b, 0.5, 1};
}

// Segments 2, 3 and 4 of 10 s; the middle one has no line.
struct ThreeSegments {
    // Segments start at index 2 and are 10 s long, so their bounds are 20, 30, 40 and 50 s in
    // absolute time.
    SegmentGrid grid{2, 3, 10, 10};
    TrendGraphFits fits;
    ThreeSegments() { fits.segments = {Line(100, 1), std::nullopt, Line(50, -1)}; }
};

TEST(TrendChartData, SegmentLinesStepAtEachBoundaryAndBreakWhereAFitIsEmpty) {
    const ThreeSegments s;
    EXPECT_EQ(
        SegmentLinePoints(s.fits, s.grid),
        (std::vector<TrendPoint>{{20, 120}, {30, 130}, {35, std::nullopt}, {40, 10}, {50, 0}}));
}

TEST(TrendChartData, CentreMarksKeepOneIndexPerSegment) {
    const ThreeSegments s;
    // Centres at 25 and 45 s evaluate to 125 and 5. The empty fit keeps its slot at 35 s, so marks
    // stay one per segment.
    EXPECT_EQ(SegmentCentreMarks(s.fits, s.grid),
              (std::vector<TrendPoint>{{25, 125}, {35, std::nullopt}, {45, 5}}));
}

TEST(TrendChartData, LinesBetweenTwoTimes) {
    // 800 - 0.5 * 100.5 = 749.75 and 800 - 0.5 * 200 = 700. An empty fit gives no points.
    EXPECT_EQ(TrendLinePoints(Line(800, -0.5), 100.5, 200),
              (std::vector<TrendPoint>{{100.5, 749.75}, {200, 700}}));
    EXPECT_TRUE(TrendLinePoints(std::nullopt, 0, 600).empty());
}

TEST(TrendChartData, TimeSegmentMarksRunFromZeroToTheRecordEnd) {
    EXPECT_EQ(TimeSegmentMarkTimes(20, 5), (std::vector<double>{0, 5, 10, 15, 20}));
    // Marks fall every 5 s up to the record end. A 19.5 s end stops at 15, and a zero step gives
    // no marks.
    EXPECT_EQ(TimeSegmentMarkTimes(19.5, 5), (std::vector<double>{0, 5, 10, 15}));
    EXPECT_TRUE(TimeSegmentMarkTimes(20, 0).empty());
}

TEST(TrendChartData, SourceIsTheResampledSeriesFromTheFirstStep) {
    ResetVariable();
    Var.SampleStep = 0.5;
    Var.ResampledCount = 3;
    Var.ResampledSeries[2] = {70, 64.5f, 81};
    const TrendSource source = TrendSourceSeries(Var, 2);
    // Sample i is placed at (i + 1) * SampleStep, so x starts at 0.5, not 0. Slot 5 has no series
    // and yields nothing.
    EXPECT_EQ(source.x, (std::vector<double>{0.5, 1, 1.5}));
    EXPECT_EQ(source.y, (std::vector<double>{70, 64.5, 81}));
    EXPECT_EQ(source.minimum, 64.5);
    EXPECT_EQ(source.maximum, 81);
    EXPECT_TRUE(TrendSourceSeries(Var, 5).x.empty());
}

}  // namespace
}  // namespace zelt
