/*
 * Checks the printed summary statistics report end to end. Each test loads a fixture recording
 * into the shared model Var, recomputes the statistics, builds the results grid and turns it into
 * report texts, then compares the labels, the memo lines and the chosen paper and layout. A third
 * test checks only the memo positions computed from a report design for twelve and fourteen
 * columns. The fixture load must come before ReportOfModel, because the recompute reads the range,
 * segment length and decimals that the load publishes.
 */
#include "statistics/SummaryStatisticsReport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "statistics/SummaryStatistics.h"
#include "statistics/SummaryStatisticsFixture.h"

namespace zelt {
namespace {

using testing::LoadSummaryFixture;
using Lines = std::vector<std::string>;

// Sets the report format in the model first, because the report reads the paper and layout choice
// from Var rather than from an argument. The grid is built from the same collected statistics as
// the window grid, so report cells and screen cells come from one source.
AnalysisReportTexts ReportOfModel(int32_t reportFormat) {
    Var.ReportFormat = reportFormat;
    RecomputeSummaryStatistics();
    return SummaryStatisticsReport(BuildSummaryGrid(CollectSummaryStatistics(Var)), Var);
}

TEST(SummaryStatisticsReport, A4AndLetterCarryTheSameTexts) {
    LoadSummaryFixture("summary_finometer.OUT", 1, 10);
    struct Case {
        int32_t reportFormat;
        ReportPaper paper;
        const char* layout;
    };
    // Format 0 gives A4 and format 1 gives Letter; the case -3 checks that a value outside both
    // also falls to Letter, not A4.
    for (const Case& c :
         {Case{0, ReportPaper::A4, "TStatQRForm"}, Case{1, ReportPaper::Letter, "TStatQRLForm"},
          Case{-3, ReportPaper::Letter, "TStatQRLForm"}}) {
        const AnalysisReportTexts report = ReportOfModel(c.reportFormat);
        EXPECT_EQ(report.paper, c.paper) << c.reportFormat;
        EXPECT_EQ(report.layoutName, c.layout) << c.reportFormat;
        // The file name label is the fixture name upper-cased. QRprogram joins ShortName,
        // ProductTitle and VersionText as the fixture set them, with " - " and " / " between.
        EXPECT_EQ(report.labels, (std::map<std::string, std::string>{
                                     {"QRLabel1", "Summary Statistics"},
                                     {"QRLabel2", "SUMMARY_FINOMETER.OUT"},
                                     {"QRLogo", "velmora"},
                                     {"QRUser", ""},
                                     {"QRprogram", "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0"}}));
        EXPECT_EQ(report.memos.at("QRMemo8"), Lines{"No. of samples:  40"});
        EXPECT_EQ(report.memos.at("QRMemo9"), Lines{"Duration:  30.50  s"});
        EXPECT_EQ(report.memos.at("QRMemo10"), Lines{"Time Range:  from 0.00 to 30.50  s"});
        // The row captions match the grid's row labels without their three-space indent, and the
        // two empty header rows become a single space.
        EXPECT_EQ(report.memos.at("QRCol"), (Lines{" ",
                                                   " ",
                                                   "Maximum:",
                                                   "Minimum:",
                                                   "Max./Min.:",
                                                   "Range:",
                                                   "Mean:",
                                                   "Median:",
                                                   "95 % Conf. Int.:",
                                                   "99 % Conf. Int.:",
                                                   "lnVariance:",
                                                   "Coef. of Variance:",
                                                   "Variance:",
                                                   "Std. Dev. (SDNN):",
                                                   "Std. Error (SENN):",
                                                   "SDSD:",
                                                   "RMSSD:",
                                                   "No. of Segments:",
                                                   "SDANN:",
                                                   "SDNN Index:",
                                                   "SDASD:"}));
        // The window's cells, Mean with Decimals1 as on the screen.
        EXPECT_EQ(
            report.memos.at("QRMemo1"),
            (Lines{" RR Intervals", " ms",      "  900.0",  "  700.0",  "  1.286",  "  200.0",
                   "  799.4",       "  800.0",  "  20.922", "  28.007", "  8.361",  "  8.183",
                   "  4278.446",    "  65.410", "  10.342", "  96.037", "  94.818", "  3 x 10  s",
                   "  4.713",       "  66.014", "  1.661"}));
        // QRMemo18 takes the twelfth column, as in the grid. With only twelve columns, the memos
        // for a thirteenth and fourteenth column stay empty.
        EXPECT_EQ(report.memos.at("QRMemo18").front(), " Art. Compl.");
        EXPECT_TRUE(report.memos.at("QRMemo19").empty());
        EXPECT_TRUE(report.memos.at("QRMemo20").empty());
    }
}

TEST(SummaryStatisticsReport, FourteenColumnsFillEveryColumnMemoInOrder) {
    // The format-2 fixture yields fourteen columns, so every memo in kStatColumnMemos has content
    // to check.
    LoadSummaryFixture("summary_niccomo.TXT", 2, 5);
    const AnalysisReportTexts report = ReportOfModel(0);
    Lines captions;
    for (const char* memo : kStatColumnMemos) {
        // Each memo needs 21 lines: caption, unit and the 19 value rows. The ASSERT also keeps
        // front() from running on an empty memo.
        ASSERT_EQ(report.memos.at(memo).size(), 21u) << memo;
        captions.push_back(report.memos.at(memo).front());
    }
    EXPECT_EQ(captions,
              (Lines{" RR Intervals", " Heart Rate", " Stroke Vol.", " Cardiac Out.",
                     " Eject. T. Ratio", " Pre-eject. Per.", " LV Eject. T.", " Heather I.",
                     " S. Vasc. Res.", " L. Card. Work", " Acceleration I.", " Velocity I.",
                     " Propagation T.", " PW Velocity"}));
    // ETR is absent: its caption and unit, then empty lines.
    Lines absent(21);
    // An absent column keeps its caption and unit so the printed table stays aligned. Its 19 value
    // lines remain empty strings.
    absent[0] = " Eject. T. Ratio";
    absent[1] = " %";
    EXPECT_EQ(report.memos.at("QRMemo5"), absent);
    EXPECT_EQ(report.memos.at("QRMemo20")[2], "  8.1");
}

TEST(SummaryStatisticsReport, PlacesTheMemosFromTheDesign) {
    // Column memos start right after QRCol, at 50 + 300 = 350. With fourteen columns, 2400 / 14
    // truncates to 171, so the last column sits at 350 + 13 * 171 = 2573.
    const StatReportDesign design{100, 400, 50, 2700, 300};
    struct Case {
        int columns;
        int columnWidth;
    };
    // (2700 - 300) div columns: 200 for twelve, 171 (of 171.4) for fourteen.
    for (const Case& c : {Case{12, 200}, Case{14, 171}}) {
        const std::vector<MemoPlace> places = StatReportPlaces(design, c.columns);
        // The design yields seventeen places: QRMemo9, QRMemo10 and QRCol first, then one place
        // for each column memo in kStatColumnMemos order.
        ASSERT_EQ(places.size(), 17u);
        EXPECT_EQ(places[0].name, "QRMemo9");
        EXPECT_EQ(std::pair(places[0].left, places[0].width), std::pair(500, 400));
        EXPECT_EQ(places[1].name, "QRMemo10");
        // QRMemo10 starts where QRMemo9 ends, at 500 + 400 = 900.
        EXPECT_EQ(std::pair(places[1].left, places[1].width), std::pair(900, 1200));
        EXPECT_EQ(places[2].name, "QRCol");
        EXPECT_EQ(std::pair(places[2].left, places[2].width), std::pair(50, 300));
        for (int k = 0; k < ParamCount; ++k) {
            const MemoPlace& memo = places[static_cast<size_t>(3 + k)];
            EXPECT_EQ(memo.name, kStatColumnMemos[static_cast<size_t>(k)]);
            EXPECT_EQ(memo.left, 350 + k * c.columnWidth) << memo.name;
            EXPECT_EQ(memo.width, c.columnWidth) << memo.name;
        }
    }
}

}  // namespace
}  // namespace zelt
