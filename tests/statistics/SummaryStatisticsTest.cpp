/*
 * Tests the summary statistics results grid and the statistics behind it.
 * RecomputeSummaryStatistics fills the per-slot tables in Var, CollectSummaryStatistics copies
 * them into a data object, and BuildSummaryGrid formats the info cells, row labels, column cells
 * and marked columns. Several tests plant stale values in Var's tables after loading. This checks
 * that the grid blanks absent slots and takes sample and segment counts from the range, not from
 * leftovers. Other tests cover each slot being computed on its own and the width of the results
 * grid.
 */
#include "statistics/SummaryStatistics.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "statistics/BeatRecordingFixture.h"
#include "statistics/SummaryStatisticsFixture.h"
#include "statistics/SummaryStatisticsGrid.h"
#include "statistics/SummaryStatisticsLayout.h"

namespace zelt {
namespace {

using testing::DefaultFinometerColumns;
using testing::LoadSummaryFixture;

// The recompute must run before the collect, because the collect only reads the tables in Var.
SummaryStatisticsGrid GridOfModel() {
    RecomputeSummaryStatistics();
    return BuildSummaryGrid(CollectSummaryStatistics(Var));
}

// Rows 2..20 of a column, the value cells.
std::vector<std::string> ValueCells(const SummaryGridColumn& column) {
    // Skips row 0 (caption) and row 1 (unit), leaving 19 cells of the 21.
    return {column.begin() + 2, column.end()};
}

TEST(SummaryStatisticsGrid, FinometerRecordingWithTwoWholeSegments) {
    LoadSummaryFixture("summary_finometer.OUT", 1, 10);
    const SummaryStatisticsGrid grid = GridOfModel();

    EXPECT_EQ(grid.info,
              (std::array<std::string, 6>{"  No. of Samples:", "  40", "  Duration:", "  30.50  s",
                                          "  Time range:", "  from 0.00 to 30.50  s"}));
    EXPECT_EQ(grid.rowLabels, (SummaryGridColumn{"",
                                                 "",
                                                 "   Maximum:",
                                                 "   Minimum:",
                                                 "   Max./Min.:",
                                                 "   Range:",
                                                 "   Mean:",
                                                 "   Median:",
                                                 "   95 % Conf. Int.:",
                                                 "   99 % Conf. Int.:",
                                                 "   lnVariance:",
                                                 "   Coef. of Variance:",
                                                 "   Variance:",
                                                 "   Std. Dev. (SDNN):",
                                                 "   Std. Error (SENN):",
                                                 "   SDSD:",
                                                 "   RMSSD:",
                                                 "   No. of Segments:",
                                                 "   SDANN:",
                                                 "   SDNN Index:",
                                                 "   SDASD:"}));
    // The format-1 fixture with the default Finometer columns gives twelve columns.
    ASSERT_EQ(grid.columns.size(), 12u);
    // Decimals1 = 1 for the extremes, the range, the mean and the median; Decimals2 = 3 else.
    EXPECT_EQ(grid.columns[0],
              (SummaryGridColumn{" RR Intervals", " ms",      "  900.0",     "  700.0",  "  1.286",
                                 "  200.0",       "  799.4",  "  800.0",     "  20.922", "  28.007",
                                 "  8.361",       "  8.183",  "  4278.446",  "  65.410", "  10.342",
                                 "  96.037",      "  94.818", "  3 x 10  s", "  4.713",  "  66.014",
                                 "  1.661"}));
    EXPECT_EQ(grid.columns[11][0], " Art. Compl.");
    EXPECT_EQ(grid.columns[11][1], " MU");
    // Channel1 = 1 and Channel2 = 2 mark the zero-based columns 0 and 1.
    EXPECT_EQ(grid.markedColumns, (std::vector<int>{0, 1}));
}

TEST(SummaryStatisticsGrid, WithoutTwoWholeSegmentsTheSegmentRowsShowZero) {
    // With segments of 20 s, the 30.5 s record holds only one whole segment. That is too few for
    // the segment rows.
    LoadSummaryFixture("summary_finometer.OUT", 1, 20);
    // Results of an earlier segmentation stay in the tables; they must not show.
    Var.StatSDANN[1] = 5.5;
    const SummaryStatisticsGrid grid = GridOfModel();
    for (const SummaryGridColumn& column : grid.columns) {
        EXPECT_EQ(column[kSegmentsRow], "  0");
        // Rows 18, 19 and 20 are SDANN, SDNN Index and SDASD in the row labels; each shows 0 with
        // Decimals2 = 3.
        for (int row : {18, 19, 20}) EXPECT_EQ(column[row], "  0.000") << row;
    }
}

TEST(SummaryStatisticsGrid, NiccomoRecordingHasFourteenColumnsAndBlankAbsentSlots) {
    LoadSummaryFixture("summary_niccomo.TXT", 2, 5);
    // Values an earlier recording left for slots this one lacks.
    for (int slot : {5, 12, 13}) {
        // Stale values at slots 5, 12 and 13 must not leak into columns the niccomo recording
        // lacks.
        Var.StatMax[slot] = 123.0;
        Var.StatMean[slot] = 45.6;
    }
    const SummaryStatisticsGrid grid = GridOfModel();
    ASSERT_EQ(grid.columns.size(), 14u);
    const std::vector<std::string> empty(19);
    for (int absentSlot : {5, 6, 7, 8, 9, 10, 12, 13}) {
        // Slots are one-based, so slot n is column n - 1.
        const SummaryGridColumn& column = grid.columns[static_cast<size_t>(absentSlot - 1)];
        EXPECT_EQ(ValueCells(column), empty) << absentSlot;
    }
    EXPECT_EQ(grid.columns[4][0], " Eject. T. Ratio");
    EXPECT_EQ(grid.columns[4][1], " %");
    EXPECT_EQ(grid.columns[13][0], " PW Velocity");
    EXPECT_EQ(grid.columns[13][2], "  8.1");
    // Slot 11 shows four segments of 5 s, the segment length this fixture load passed.
    EXPECT_EQ(grid.columns[10][kSegmentsRow], "  4 x 5  s");
}

TEST(SummaryStatisticsGrid, SamplesAndSegmentsComeFromTheRangeNotFromTheHeartRateSlot) {
    SlotIntVector columns = DefaultFinometerColumns();
    // A zero column index drops the heart-rate slot, slot 2, from the loaded recording.
    columns[2] = 0;  // no heart-rate column
    LoadSummaryFixture("summary_finometer.OUT", 1, 10, columns);
    // Stale counts planted in slot 2 must not reach the sample count or the segment cell of
    // another column.
    Var.StatCount[2] = 999;
    Var.StatSegments[2] = 77;
    const SummaryStatisticsGrid grid = GridOfModel();
    EXPECT_EQ(grid.info[1], "  40");
    EXPECT_EQ(grid.columns[0][kSegmentsRow], "  3 x 10  s");
    EXPECT_EQ(ValueCells(grid.columns[1]), std::vector<std::string>(19));
}

TEST(SummaryStatisticsGrid, MarksOnlyChannelsThatNameAColumn) {
    struct Case {
        int32_t channel1, channel2;
        int columns;
        std::vector<int> marked;
    };
    const std::vector<Case> cases = {
        {3, 3, 12, {2}}, {12, 1, 12, {11, 0}},  {13, 14, 12, {}},      {13, 14, 14, {12, 13}},
        {0, 15, 14, {}}, {-1, INT_MIN, 14, {}}, {INT_MAX, 2, 14, {1}},
    };
    for (const Case& c : cases) {
        SummaryStatisticsData data;
        data.columns.resize(static_cast<size_t>(c.columns));
        data.channel1 = c.channel1;
        data.channel2 = c.channel2;
        EXPECT_EQ(BuildSummaryGrid(data).markedColumns, c.marked)
            << c.channel1 << ", " << c.channel2 << " of " << c.columns;
    }
}

TEST(RecomputeSummaryStatistics, EverySlotIsComputedOnItsOwn) {
    const std::vector<float> times = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Ten RR beats summing to 8010 give the slot-1 mean of 801.
    testing_support::LoadBeats(times, {800, 810, 790, 805, 795, 800, 815, 785, 800, 810}, 9.5, 3);
    // A constant series has zero variance, so its log is undefined. Slot 2 checks that this one
    // failure does not stop slots 1 and 3.
    Var.BeatSeries[2].assign(times.size(), 75.0f);  // no variance: its logarithm fails
    Var.SlotColumns[2] = 2;
    Var.BeatSeries[3].assign(times.size(), 120.0f);
    Var.SlotColumns[3] = 3;

    RecomputeSummaryStatistics();
    EXPECT_DOUBLE_EQ(Var.StatMean[1], 801.0);
    EXPECT_DOUBLE_EQ(Var.StatMean[2], 75.0);
    EXPECT_DOUBLE_EQ(Var.StatMean[3], 120.0);
    const SummaryStatisticsData data = CollectSummaryStatistics(Var);
    for (int slot : {2, 3}) {
        const SummaryColumn& column = data.columns[static_cast<size_t>(slot - 1)];
        EXPECT_FALSE(column.Value(SummaryStatistic::LnVariance)) << slot;
        EXPECT_EQ(column.Value(SummaryStatistic::SD), 0.0) << slot;
        // For a constant series the median equals the mean, and the SD is exactly 0.
        EXPECT_EQ(column.Value(SummaryStatistic::Median), column.Value(SummaryStatistic::Mean));
    }
    // Slot 1 varies, so its LnVariance is present even though slot 2's failed.
    EXPECT_TRUE(data.columns[0].Value(SummaryStatistic::LnVariance));
}

TEST(SummaryStatisticsLayout, ResultsGridIsItsColumnsPlusTenOrTheRoomThereIs) {
    struct Case {
        int mainWidth, columns, expected;
    };
    // The room is the main window's width less the label grid (118) and 32 pixels.
    for (const Case& c : std::vector<Case>{
             {1400, 12, 970}, {1400, 14, 1130}, {1200, 14, 1050}, {1111, 12, 961}, {1112, 12, 970}})
        EXPECT_EQ(StatResultsGridWidth(c.mainWidth, 118, c.columns * kStatColumnWidth), c.expected)
            << c.mainWidth << ", " << c.columns;
}

}  // namespace
}  // namespace zelt
