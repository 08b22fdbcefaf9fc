/*
 * Checks the text that the trend reports build from the summary fixture. The graphs report gives
 * each of the two graphs a row for the whole record and, while zoom is active, a row for the
 * zoomed range; the table report lists one row per fitted segment. ZoomedFixture loads the fixture
 * into the shared Var state, sets the report format, publishes the 2.5..20 s range, recomputes the
 * fits and collects a TrendData snapshot, so each test calls it before building a report. The
 * report format picks the paper and the layout name, and a missing fit prints blank cells of the
 * full width.
 */
#include "statistics/TrendReport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "statistics/SummaryStatisticsFixture.h"
#include "statistics/TrendFits.h"

namespace zelt {
namespace {

using testing::LoadSummaryFixture;
using testing::PublishRange;
using Lines = std::vector<std::string>;

// The fixture zoomed to 2.5..20 s with 5-second segments (1 to 3).
TrendData ZoomedFixture(int32_t reportFormat) {
    LoadSummaryFixture("summary_finometer.OUT", 1, 5);
    // The report header shows this file name without its folder and in capitals ("REST-1.OUT"), as
    // kHeader expects.
    Var.DataFileName = "/data/Rest-1.out";
    Var.ReportFormat = reportFormat;
    // The range and the zoom flag are set before the fits are recomputed, so the range fit covers
    // 2.5..20 s; CollectTrendData then copies the result out of Var and TrendTables.
    PublishRange(2.5, 20);
    Var.ZoomActive = 1;
    RecomputeTrendFits();
    return CollectTrendData(Var, TrendTables);
}

// Header labels that every report must carry, whatever its paper or layout; QRUser stays empty.
const std::map<std::string, std::string> kHeader = {
    {"QRLabel1", "Trend Analysis"},
    {"QRLabel2", "REST-1.OUT"},
    {"QRLogo", "velmora"},
    {"QRUser", ""},
    {"QRprogram", "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0"}};

TEST(TrendReport, GraphsReportOnBothPapers) {
    struct Case {
        int32_t reportFormat;
        ReportPaper paper;
        const char* layout;
    };
    // Format 0 gives A4 with TTrendQRForm and format 1 gives Letter with TTrendQRLForm, while the
    // memo text is the same on both papers.
    for (const Case& c : {Case{0, ReportPaper::A4, "TTrendQRForm"},
                          Case{1, ReportPaper::Letter, "TTrendQRLForm"}}) {
        const TrendData data = ZoomedFixture(c.reportFormat);
        const AnalysisReportTexts report = TrendGraphsReport(data, Var);
        EXPECT_EQ(report.paper, c.paper);
        EXPECT_EQ(report.layoutName, c.layout);
        EXPECT_EQ(report.labels, kHeader);
        // Each graph block is its name, a row for the whole record (0.0..30.5 s) and a row for the
        // range (2.5..20.0 s), each holding two 10-character times and four 16-character values; a
        // " " line separates the two graphs.
        EXPECT_EQ(report.memos.at("QRMemo2"), (Lines{"RR Interval",
                                                     "       0.0      30.5         796.798         "
                                                     "  0.210           0.001          67.004",
                                                     "       2.5      20.0         790.557         "
                                                     "  1.153           0.007          69.661",
                                                     " ", "Heart Rate",
                                                     "       0.0      30.5          76.023         "
                                                     " -0.022           0.001           6.318",
                                                     "       2.5      20.0          76.664         "
                                                     " -0.114           0.008           6.499"}));
    }
}

TEST(TrendReport, GraphsReportWithoutZoomHasNoRangeRow) {
    TrendData data = ZoomedFixture(0);
    // Only the snapshot's flag is cleared, after the fits were computed, so the range fit still
    // exists but must not be printed.
    data.zoomActive = false;
    const Lines memo = TrendGraphsReport(data, Var).memos.at("QRMemo2");
    // Without zoom each graph keeps its name and its whole-record row, so the memo has five lines;
    // the value rows are taken from the memo itself, because only the layout is checked here.
    EXPECT_EQ(memo, (Lines{"RR Interval", memo[1], " ", "Heart Rate", memo[4]}));
}

TEST(TrendReport, TableReportListsTheFittedSegmentsOfBothGraphs) {
    for (int32_t reportFormat : {0, 2}) {
        const TrendData data = ZoomedFixture(reportFormat);
        const AnalysisReportTexts report = TrendTableReport(data, Var);
        // Format 0 selects the A4 table layout, and format 2 selects the L layout.
        EXPECT_EQ(report.layoutName, reportFormat == 0 ? "TTrendQR2Form" : "TTrendQR2LForm");
        EXPECT_EQ(report.labels, kHeader);
        // The rows cover 5..20 s, the three whole 5-second segments inside 2.5..20 s. Each row
        // holds the segment column, its start and end in seconds, and the four fit values; a " "
        // line follows each graph name.
        EXPECT_EQ(report.memos.at("QRMemo1"),
                  (Lines{"RR Interval", " ",
                         "  2         5        10         791.653          -1.621           0.002  "
                         "        65.940",
                         "  3        10        15         815.740          -1.222           0.001  "
                         "        85.116",
                         "  4        15        20         850.297          -1.632           0.002  "
                         "        65.934",
                         " ", "Heart Rate", " ",
                         "  2         5        10          76.305           0.157           0.002  "
                         "         6.439",
                         "  3        10        15          74.305           0.120           0.001  "
                         "         8.007",
                         "  4        15        20          71.440           0.120           0.002  "
                         "         5.890"}));
    }
}

TEST(TrendReport, EmptyFitsLeaveTheirCellsBlank) {
    TrendData data = ZoomedFixture(0);
    data.graphs[0].fits.range.reset();
    data.graphs[1].fits.segments[1].reset();
    EXPECT_EQ(TrendGraphsReport(data, Var).memos.at("QRMemo2")[2],
              "       2.5      20.0" + std::string(64, ' '));
    EXPECT_EQ(TrendTableReport(data, Var).memos.at("QRMemo1")[9],
              "  3        10        15" + std::string(64, ' '));
}

}  // namespace
}  // namespace zelt
