/*
 * Checks the report texts built from the segmented statistics of a fixture recording: the graphs
 * report's layout and labels with and without a finished t-test, and the memo lines of the segment
 * table. Before each test the fixture loads the recording into the shared Var model, computes and
 * collects the statistics, and then resets the shared t-test state. Every test therefore starts
 * from the same data with no segments picked.
 */
#include "statistics/SegmentedStatisticsReport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "statistics/SummaryStatisticsFixture.h"

namespace zelt {
namespace {

using testing::LoadSummaryFixture;
using Lines = std::vector<std::string>;
using Labels = std::map<std::string, std::string>;

class SegmentedReports : public ::testing::Test {
  protected:
    // The recording is read with 10 s segments, and its file name carries a non-ASCII letter to
    // show how upper-casing treats it; the t-test reset clears picks a test run earlier in the
    // same process may have left.
    void SetUp() override {
        LoadSummaryFixture("summary_finometer.OUT", 1, 10);
        Var.DataFileName = "/data/Ruhe-ä.out";
        Var.CommonSet[6] = 2;
        data_ = CollectSegmentedStatistics(Var, RecomputeSegmentedStatistics());
        ResetSegmentTTest();
    }
    // Collected statistics of the recording's three 10 s segments, which the tests read but never
    // change.
    SegmentedStatisticsData data_;
};

TEST_F(SegmentedReports, GraphsReportWithoutATest) {
    // Formats 0 and 1 pick different layouts, but every label value is the same for both.
    for (int32_t format : {0, 1}) {
        Var.ReportFormat = format;
        const AnalysisReportTexts report = SegmentedGraphsReport(data_, SegTTest, Var);
        EXPECT_EQ(report.layoutName, format == 0 ? "TStatgrQRForm" : "TStatgrQRLForm");
        EXPECT_EQ(report.labels, (Labels{{"QRLabel1", "Segmented Statistics"},
                                         // Only the ASCII letters of the file name are upper-cased.
                                         {"QRLabel2", "RUHE-ä.OUT"},
                                         {"QRLogo", "velmora"},
                                         {"QRUser", ""},
                                         {"QRprogram", "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0"},
                                         {"QRLabel15", "RR Interval"},
                                         {"QRSl", "10"},
                                         {"QRSNo", "3"},
                                         {"QRSDANN", "4.71"},
                                         {"QRSDNNIND", "66.01"},
                                         {"QRSDASD", "1.66"},
                                         {"QRT", "t-test was not performed"},
                                         {"QRGR1", ""},
                                         {"QRGR2", ""},
                                         {"QRaksa", "Heart Rate"},
                                         {"QRSl2", "10"},
                                         {"QRSNo2", "3"},
                                         {"QRSDANN2", "0.42"},
                                         {"QRSDNNIND2", "6.19"},
                                         {"QRSDASD2", "0.14"},
                                         {"QRT2", "t-test was not performed"},
                                         {"QRGR12", ""},
                                         {"QRGR22", ""}}));
        // The graphs report carries its values only as labels and has no memo text.
        EXPECT_TRUE(report.memos.empty());
    }
}

TEST_F(SegmentedReports, GraphsReportWithATest) {
    // Both picks take segment index 1, so each group is the same single segment, shown as number
    // 2, and comparing it with itself gives t = 0 in both charts.
    EnterTTestMode(SegTTest);
    PickSegment(SegTTest, PickButton::Left, 1, data_, CurrentTTestContext(Var));
    ASSERT_TRUE(PickSegment(SegTTest, PickButton::Right, 1, data_, CurrentTTestContext(Var)));
    const AnalysisReportTexts report = SegmentedGraphsReport(data_, SegTTest, Var);
    for (const char* label : {"QRT", "QRT2"}) EXPECT_EQ(report.labels.at(label), "0.000000");
    for (const char* label : {"QRGR1", "QRGR2", "QRGR12", "QRGR22"})
        EXPECT_EQ(report.labels.at(label), "2");
}

TEST_F(SegmentedReports, SegmentTableReport) {
    Var.ReportFormat = 2;
    const AnalysisReportTexts report = SegmentTableReport(data_, Var);
    EXPECT_EQ(report.layoutName, "TStatgrQR2LForm");
    EXPECT_EQ(report.labels.at("QRLabel1"), "Segmented Statistics");
    EXPECT_EQ(report.memos.size(), 1u);
    // The memo holds one block per chart: a heading, a blank line, then one row per segment with
    // its number, its middle time (5, 15 and 25 for 10 s segments) and five statistic columns,
    // with a blank line between the blocks.
    EXPECT_EQ(
        report.memos.at("QRMemo1"),
        (Lines{
            "RR Interval", " ",
            "  1           5       800.000        64.550        17.903        39.010        54.693",
            "  2          15       805.769        67.819        18.809        40.986        57.463",
            "  3          25       796.429        65.675        17.552        37.913        52.868",
            " ", "Heart Rate", " ",
            "  1           5        75.615         6.035         1.674         3.647         5.114",
            "  2          15        75.154         6.309         1.750         3.813         5.346",
            "  3          25        76.000         6.239         1.667         3.602         "
            "5.022"}));
}

}  // namespace
}  // namespace zelt
