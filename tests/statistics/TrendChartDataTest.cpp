#include "statistics/TrendChartData.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "model/Variable.h"

namespace zelt {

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
    return {a, b, 0.5, 1};
}

// Segments 2, 3 and 4 of 10 s; the middle one has no line.
struct ThreeSegments {
    SegmentGrid grid{2, 3, 10, 10};
    TrendGraphFits fits;
    ThreeSegments() { fits.segments = {Line(100, 1), std::nullopt, Line(50, -1)}; }
};

TEST(TrendChartData, SegmentLinesStepAtEachBoundaryAndBreakWhereAFitIsEmpty) {
    const ThreeSegments s;
    EXPECT_EQ(
        SegmentLinePoints(s.fits, s.grid, false),
        (std::vector<TrendPoint>{{20, 120}, {30, 130}, {35, std::nullopt}, {40, 10}, {50, 0}}));
    // In days while the axis shows hours, minutes and seconds; the values still from seconds.
    const std::vector<TrendPoint> days = SegmentLinePoints(s.fits, s.grid, true);
    ASSERT_EQ(days.size(), 5u);
    EXPECT_DOUBLE_EQ(days[1].x, 30.0 / 86400);
    EXPECT_EQ(days[1].y, 130);
}

TEST(TrendChartData, CentreMarksKeepOneIndexPerSegment) {
    const ThreeSegments s;
    EXPECT_EQ(SegmentCentreMarks(s.fits, s.grid, false),
              (std::vector<TrendPoint>{{25, 125}, {35, std::nullopt}, {45, 5}}));
}

TEST(TrendChartData, WholeAndRangeLines) {
    EXPECT_EQ(WholeLinePoints(Line(800, -0.5), 600, false),
              (std::vector<TrendPoint>{{0, 800}, {600, 500}}));
    EXPECT_EQ(RangeLinePoints(Line(800, -0.5), 100.5, 200, false),
              (std::vector<TrendPoint>{{100.5, 749.75}, {200, 700}}));
    EXPECT_TRUE(WholeLinePoints(std::nullopt, 600, false).empty());
    EXPECT_TRUE(RangeLinePoints(std::nullopt, 1, 2, false).empty());
}

TEST(TrendChartData, TimeSegmentMarksRunFromZeroToTheRecordEnd) {
    EXPECT_EQ(TimeSegmentMarkTimes(20, 5, false), (std::vector<double>{0, 5, 10, 15, 20}));
    EXPECT_EQ(TimeSegmentMarkTimes(19.5, 5, false), (std::vector<double>{0, 5, 10, 15}));
    EXPECT_EQ(TimeSegmentMarkTimes(86400, 43200, true), (std::vector<double>{0, 0.5, 1}));
    EXPECT_TRUE(TimeSegmentMarkTimes(20, 0, false).empty());
}

TEST(TrendChartData, SourceIsTheResampledSeriesFromTheFirstStep) {
    ResetVariable();
    Var.SampleStep = 0.5;
    Var.ResampledCount = 3;
    Var.ResampledSeries[2] = {70, 64.5f, 81};
    const TrendSource source = TrendSourceSeries(Var, 2);
    EXPECT_EQ(source.x, (std::vector<double>{0.5, 1, 1.5}));
    EXPECT_EQ(source.y, (std::vector<double>{70, 64.5, 81}));
    EXPECT_EQ(source.minimum, 64.5);
    EXPECT_EQ(source.maximum, 81);
    EXPECT_TRUE(TrendSourceSeries(Var, 5).x.empty());
}

TEST(TrendChartData, ValueAxis) {
    SettingsState settings;
    const int slot = 3;
    const auto index = static_cast<std::size_t>(FormatIndex(1, slot));
    TrendSource source;
    source.minimum = 71.2;
    source.maximum = 128.5;

    struct Case {
        const char* name;
        double scaleMin, scaleMax;
        bool yAuto;
        TrendSource source;
        bool automatic;
        double minimum, maximum, increment;
        const char* labelFormat;
    };
    TrendSource flat;
    flat.minimum = flat.maximum = 800;
    TrendSource narrow;
    narrow.minimum = 5.2;
    narrow.maximum = 6.1;
    const std::vector<Case> cases = {
        // nint(70.7) = 71, nint(129) = 129; a span of 58 steps by nint(5.8) = 6.
        {"automatic", 50, 200, true, source, true, 71, 129, 6, "###0"},
        {"fixed", 50, 200, false, source, false, 50, 200, 15, "###0"},
        // nint(4.7) = 5, nint(6.6) = 7: a span of 2.
        {"automatic narrow", 0, 10, true, narrow, true, 5, 7, 0.2, "#.#"},
        // nint(799.5) and nint(800.5) are both 800; the axis still spans something.
        {"automatic flat", 0, 10, true, flat, true, 799, 801, 0.2, "#.#"},
        {"fixed scale upside down", 200, 50, false, source, true, 71, 129, 6, "###0"},
        {"fixed scale without span", 90, 90, false, source, true, 71, 129, 6, "###0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.ScaleMin[index] = c.scaleMin;
        settings.ScaleMax[index] = c.scaleMax;
        const TrendValueAxis axis = TrendAxisOf(settings, 1, slot, c.source, c.yAuto);
        EXPECT_EQ(axis.automatic, c.automatic);
        EXPECT_DOUBLE_EQ(axis.minimum, c.minimum);
        EXPECT_DOUBLE_EQ(axis.maximum, c.maximum);
        EXPECT_DOUBLE_EQ(axis.increment, c.increment);
        EXPECT_STREQ(axis.labelFormat, c.labelFormat);
        // The model keeps the parameter's scale whatever the axis shows.
        EXPECT_EQ(axis.graphYMin, c.scaleMin);
        EXPECT_EQ(axis.graphYMax, c.scaleMax);
        EXPECT_EQ(axis.dataMin.has_value(), c.automatic);
        // The time-segment marks reach the top of what the axis shows.
        EXPECT_EQ(TimeSegmentMarkHeight(settings, 1, slot, c.source, c.yAuto),
                  c.automatic ? c.source.maximum : c.scaleMax);
    }
}

}  // namespace
}  // namespace zelt
