/*
 * Checks the label texts of the trend panel and of the segment read-out, using the same zoomed
 * fixture as the report tests. TrendPanelTexts gives four values for the whole-record fit and four
 * for the range fit of each graph, and the second graph's labels end in 2. TrendSegmentTexts gives
 * the number and the values of the segment at a mark index. A fit that is missing, or a value
 * missing inside a fit, becomes an empty text, or blanks of the cell width when fixed-width cells
 * are built.
 */
#include "statistics/TrendTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "statistics/SummaryStatisticsFixture.h"
#include "statistics/TrendFits.h"

namespace zelt {
namespace {

using testing::LoadSummaryFixture;
using testing::PublishRange;
using Texts = std::map<std::string, std::string>;

// No file name or report format is set, since these texts carry no report header.
TrendData ZoomedFixture() {
    LoadSummaryFixture("summary_finometer.OUT", 1, 5);
    PublishRange(2.5, 20);
    Var.ZoomActive = 1;
    RecomputeTrendFits();
    return CollectTrendData(Var, TrendTables);
}

TEST(TrendTexts, PanelShowsTheWholeAndRangeFitsWithDecimals2) {
    TrendData data = ZoomedFixture();
    data.graphs[1].fits.range.reset();  // an undefined line shows blank labels
    // The values show three decimals. Because graph 1's range fit was reset, all four of its Z
    // labels with the suffix 2 are empty.
    EXPECT_EQ(TrendPanelTexts(data), (Texts{{"LabelAA", "796.798"},
                                            {"LabelBB", "0.210"},
                                            {"LabelRR", "0.001"},
                                            {"LabelSS", "67.004"},
                                            {"LabelAZ", "790.557"},
                                            {"LabelBZ", "1.153"},
                                            {"LabelRZ", "0.007"},
                                            {"LabelSZ", "69.661"},
                                            {"LabelAA2", "76.023"},
                                            {"LabelBB2", "-0.022"},
                                            {"LabelRR2", "0.001"},
                                            {"LabelSS2", "6.318"},
                                            {"LabelAZ2", ""},
                                            {"LabelBZ2", ""},
                                            {"LabelRZ2", ""},
                                            {"LabelSZ2", ""}}));
}

TEST(TrendTexts, AValueTheFitLacksIsABlankCellOfItsWidth) {
    // The third coefficient is absent, so its 8-wide cell is blank. The result is "    5.00", "
    // 0.00", eight spaces, "    0.00", 32 characters in all.
    const TrendFit level = TrendCoefficients{5, 0, std::nullopt, 0};
    EXPECT_EQ(TrendValueCells(level, 8, 2), "    5.00    0.00            0.00");
    // A missing fit gives four blank cells of 8 characters, 32 spaces.
    EXPECT_EQ(TrendValueCells(std::nullopt, 8, 2), std::string(32, ' '));
}

TEST(TrendTexts, SegmentReadOutNamesTheSegmentNumber) {
    TrendData data = ZoomedFixture();
    // With one decimal the read-out rounds the table values: 791.653 becomes "791.7", -1.621
    // becomes "-1.6" and 0.002 becomes "0.0".
    data.decimals2 = 1;
    data.graphs[0].fits.segments[2].reset();
    // Mark 0 is segment 1 (5..10 s).
    EXPECT_EQ(TrendSegmentTexts(data, 0), (Texts{{"LabelNear", "1"},
                                                 {"LabelA", "791.7"},
                                                 {"LabelB", "-1.6"},
                                                 {"LabelR", "0.0"},
                                                 {"LabelS", "65.9"},
                                                 {"LabelA2", "76.3"},
                                                 {"LabelB2", "0.2"},
                                                 {"LabelR2", "0.0"},
                                                 {"LabelS2", "6.4"}}));
    // Mark 2 still names its segment, "3". The RR labels are blank because graph 0's segments[2]
    // was reset, while the Heart Rate labels still show values (71.440 becomes "71.4").
    const Texts third = TrendSegmentTexts(data, 2);
    EXPECT_EQ(third.at("LabelNear"), "3");
    EXPECT_EQ(third.at("LabelA"), "");
    EXPECT_EQ(third.at("LabelA2"), "71.4");
}

}  // namespace
}  // namespace zelt
