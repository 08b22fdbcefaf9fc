/*
 * Checks the pure helpers behind a segmented chart: the show flags read from and written back to
 * two display settings arrays, the automatic value range chosen from whichever series are shown,
 * and the grouping of many segments or marks into the chart's columns. Every input is built
 * inline, so no recording or shared model state is involved.
 */
#include "statistics/SegmentedDisplay.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

// Reading treats only entries equal to 1 as on, so the source's 2 reads as off; writing back
// clears the source entry to 0 but leaves the grid entry as it was.
TEST(SegShowFlags, OnlyOneIsOnAndTheGridIsNotStoredBack) {
    DisplaySet active{}, common{};
    active[34] = 1;  // mean
    active[35] = 2;  // source: not 1, so off
    active[37] = 1;  // grid
    common[44] = 1;  // SD
    SegShowFlags flags = ReadSegShowFlags(active, common);
    EXPECT_TRUE(Shown(flags, SegShow::Mean));
    EXPECT_TRUE(Shown(flags, SegShow::SD));
    EXPECT_TRUE(Shown(flags, SegShow::Grid));
    EXPECT_FALSE(Shown(flags, SegShow::Source));
    EXPECT_FALSE(Shown(flags, SegShow::MeanPlusMinusSD));

    // Turning the grid off and the whiskers on before storing shows which flags the store writes:
    // the grid's entry keeps its earlier 1.
    flags[static_cast<std::size_t>(SegShow::Grid)] = false;
    flags[static_cast<std::size_t>(SegShow::MeanPlusMinusSD)] = true;
    StoreSegShowFlags(flags, active, common);
    EXPECT_EQ(active[35], 0);
    EXPECT_EQ(active[37], 1);
    EXPECT_EQ(common[8], 1);
    // The mean flag still reads as on after the round trip, so the store keeps the flags it was
    // given as true.
    EXPECT_EQ(ReadSegShowFlags(active, common)[static_cast<std::size_t>(SegShow::Mean)], true);
}

// Builds a flag set with just the listed flags on and every other flag false.
SegShowFlags Only(std::initializer_list<SegShow> shown) {
    SegShowFlags flags{};
    for (SegShow flag : shown) flags[static_cast<std::size_t>(flag)] = true;
    return flags;
}

TEST(SegmentValueRange, ShownSeriesDecideTheAutomaticRange) {
    const std::vector<float> source = {700, 950, 820};
    const std::vector<double> mean = {800, 840}, sd = {40, 90};
    // The extents are gathered once from all three series; each case then decides through its
    // flags which of them take part in the range.
    const ChartExtents extents = SegmentChartExtents(source, mean, sd);
    struct Case {
        const char* name;
        SegShowFlags flags;
        std::optional<ValueRange> range;
    };
    // Worked from the data: mean minus SD gives 760 and 750, so whiskers start at 750; mean plus
    // SD gives 840 and 930, so both kinds of bar end at 930, and error bars keep 0 as their low
    // end.
    const std::vector<Case> cases = {
        {"source", Only({SegShow::Source}), ValueRange{700, 950}},
        {"mean", Only({SegShow::Mean}), ValueRange{800, 840}},
        {"error bars stand on zero", Only({SegShow::MeanPlusSD}), ValueRange{0, 930}},
        {"whiskers both ways", Only({SegShow::MeanPlusMinusSD}), ValueRange{750, 930}},
        {"SD beside mean", Only({SegShow::Mean, SegShow::SD}), ValueRange{40, 840}},
        {"marks and grid draw no values", Only({SegShow::SegmentMarks, SegShow::Grid}),
         std::nullopt},
    };
    // The third argument turns the automatic range on; with it on, the fixed ends 0 and 2000
    // appear in none of the expected ranges.
    for (const Case& c : cases)
        EXPECT_EQ(SegmentValueRange(extents, c.flags, true, 0, 2000), c.range) << c.name;

    // Without values (a chart whose statistics failed) only the source counts.
    const ChartExtents sourceOnly = SegmentChartExtents(source, {}, {});
    // With no mean or SD values, a shown mean adds nothing: the range comes from the source alone,
    // and with only the mean shown there is no range at all.
    EXPECT_EQ(SegmentValueRange(sourceOnly, Only({SegShow::Mean, SegShow::Source}), true, 0, 1),
              (ValueRange{700, 950}));
    EXPECT_EQ(SegmentValueRange(sourceOnly, Only({SegShow::Mean}), true, 0, 1), std::nullopt);
    // The fixed scale whatever is shown.
    EXPECT_EQ(SegmentValueRange(extents, {}, false, 400, 1400), (ValueRange{400, 1400}));
}

TEST(SegmentValueRange, ValuesBeyondOneHundredThousandSetBothEnds) {
    struct Case {
        const char* name;
        std::vector<float> source;
        std::vector<double> mean, sd;
        SegShowFlags flags;
        ValueRange range;
    };
    // Worked: the whiskers below run from -250000 - 10 = -250010 to -200000 + 20 = -199980, and
    // error bars below reach from the lowest mean up to 0.
    const std::vector<Case> cases = {
        {"means above", {}, {150000, 160000}, {10, 20}, Only({SegShow::Mean}), {150000, 160000}},
        {"whiskers above",
         {},
         {150000, 160000},
         {10, 20},
         Only({SegShow::MeanPlusMinusSD}),
         {149990, 160020}},
        {"source above", {120000, 130000}, {}, {}, Only({SegShow::Source}), {120000, 130000}},
        {"means below",
         {},
         {-250000, -200000},
         {10, 20},
         Only({SegShow::Mean}),
         {-250000, -200000}},
        {"whiskers below",
         {},
         {-250000, -200000},
         {10, 20},
         Only({SegShow::MeanPlusMinusSD, SegShow::Mean}),
         {-250010, -199980}},
        {"error bars below stand on zero",
         {},
         {-250000, -200000},
         {10, 20},
         Only({SegShow::MeanPlusSD}),
         {-250000, 0}},
    };
    for (const Case& c : cases) {
        const ChartExtents extents = SegmentChartExtents(c.source, c.mean, c.sd);
        EXPECT_EQ(SegmentValueRange(extents, c.flags, true, 0, 2000), c.range) << c.name;
    }
}

TEST(SegmentColumns, ManySegmentsShareTheColumnsOfTheChart) {
    // Six segments over 0..6 in three columns two units wide.
    const std::vector<double> x = {0.5, 1.5, 2.5, 3.5, 4.5, 5.5};
    const std::vector<double> low = {10, 8, 9, 12, 7, 11};
    const std::vector<double> high = {20, 25, 18, 19, 30, 21};
    // Three columns over 0..6 make each column 2 units wide, so the segments pair up as (0.5,
    // 1.5), (2.5, 3.5) and (4.5, 5.5).
    const std::vector<SegmentColumn> columns = SegmentColumns(x, low, high, 0, 6, 3);
    ASSERT_EQ(columns.size(), 3u);
    // Each column keeps its first segment's x, the smallest and largest low, and the largest high:
    // the first pair has lows 10 and 8 and highs 20 and 25, which gives {0.5, 8, 10, 25}.
    const double expected[3][4] = {{0.5, 8, 10, 25}, {2.5, 9, 12, 19}, {4.5, 7, 11, 30}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(columns[k].x, expected[k][0]) << k;
        EXPECT_EQ(columns[k].lowMin, expected[k][1]) << k;
        EXPECT_EQ(columns[k].lowMax, expected[k][2]) << k;
        EXPECT_EQ(columns[k].highMax, expected[k][3]) << k;
    }
    // No more segments than columns: every one stays, also two in one column.
    EXPECT_EQ(SegmentColumns(x, low, high, 0, 6, 6).size(), 6u);
    EXPECT_EQ(SegmentColumns(std::vector<double>{0.1, 0.2}, low, high, 0, 6, 3).size(), 2u);
    // Marks outside the range in view are grouped at the same width: 0 and 1 lie before it
    // (columns -2 and -1 of a range from 2), 2.2 and 2.7 share column 0, 9 lies beyond.
    EXPECT_EQ(MarkColumns(std::vector<double>{0, 1, 2.2, 2.7, 9}, 2, 4, 2),
              (std::vector<double>{0, 1, 2.2, 9}));
}

}  // namespace
}  // namespace zelt
