/*
 * Tests for the histogram text export and the printed report, run on the Finometer fixture. Each
 * test opens the histogram through the same sequence the window uses, collects the export data
 * from Var and Hist, and turns it into text or a report. The checks cover byte-for-byte equality
 * with golden files, the layout of the class table, lower class limits below zero, a constant
 * series, and failed writes. They also cover the memo and label texts of the report and how the
 * paper format picks its layout.
 */
#include "statistics/HistogramExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "statistics/BeatStatistics.h"
#include "statistics/HistogramFixture.h"
#include "statistics/HistogramReport.h"

namespace zelt {
namespace {

using testing::FixturePath;
using testing::TempDir;

// The Finometer fixture with RR (class width 20) over SP (class width 2), as the window
// computes it after opening on the range [start, end] (end < 0: the whole record).
void OpenHistogram(double start, double end, int32_t autoScale) {
    // The order matters: load the fixture, clear the histogram state, work out the beat range,
    // then recompute with a fresh scan of the range.
    testing::LoadHistogramFixture(start, end, autoScale);
    ResetHistogramState();
    AnalysisBeatRange();
    RecomputeHistograms(true);
}

// Copies each split line into its own string, so the returned vector owns its text.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
    return lines;
}

struct GoldenCase {
    const char* name;
    double start, end;
    int32_t autoScale;
    const char* golden;
};

class HistogramExportGolden : public ::testing::TestWithParam<GoldenCase> {};

// Renders the text once and compares it with the golden file, then writes it to disk, which must
// give exactly the same bytes.
TEST_P(HistogramExportGolden, MatchesTheGoldenFileByteForByte) {
    const GoldenCase& c = GetParam();
    OpenHistogram(c.start, c.end, c.autoScale);
    const HistogramExportData data = CollectHistogramExport(Var, Hist);
    const std::string text = HistogramExportText(data);
    EXPECT_EQ(text, ReadWholeFile(FixturePath(c.golden)));

    TempDir dir;
    WriteHistogramExport(dir.File("hist.txt"), data);
    EXPECT_EQ(ReadWholeFile(dir.File("hist.txt")), text);
}

// One case uses the whole record with automatic scaling, the other the range 2.5 to 20 with the
// fixed scales; the lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, HistogramExportGolden,
    ::testing::Values(GoldenCase{"WholeRecordAutomatic", 0, -1, 1, "histogram_finometer_auto.txt"},
                      GoldenCase{"ZoomFixedScale", 2.5, 20, 0, "histogram_finometer_zoom.txt"}),
    [](const auto& info) { return info.param.name; });

TEST(HistogramExport, TheClassTableHasTheHeadingOneRowPerClassAndTheBarCount) {
    OpenHistogram(0, -1, 1);
    const std::vector<std::string> lines =
        LinesOf(HistogramExportText(CollectHistogramExport(Var, Hist)));
    // Slot 3 is SP, the fixture's second channel, and its class count sizes the last block.
    const int classes = Hist.slotResults[3].graph.grid.ClassCount();
    ASSERT_GT(classes, 3);
    // The SP block ends the file: heading, one row per class, the count.
    const std::size_t heading = lines.size() - static_cast<std::size_t>(classes) - 2;
    EXPECT_EQ(lines[heading], "\t   SP         Quantity");
    EXPECT_EQ(lines.back(), "\tNo. of Bars=         " + std::to_string(classes));
    // A line of two spaces separates the SP heading from whatever comes before it.
    EXPECT_EQ(lines[heading - 1], "  ");
}

TEST(HistogramExport, ALowerClassLimitBelowZeroShowsAsZero) {
    // Fixed scales that start below 0: the grid starts at -w, so the first two classes of each
    // graph have lower limits below 0.
    OpenHistogram(0, -1, 0);
    // Lowers only the scale minimums, then recomputes with a rescan so the new grids take effect.
    Var.ScaleMin[FormatIndex(1, 1)] = -30;
    Var.ScaleMin[FormatIndex(1, 3)] = -5;
    RecomputeHistograms(true);
    const std::vector<std::string> lines =
        LinesOf(HistogramExportText(CollectHistogramExport(Var, Hist)));
    struct Case {
        const char* heading;
        std::vector<std::string> firstRows;
    };
    const std::vector<Case> cases = {
        // RR, width 20: classes from -30, -10, 10, 30.
        {"\t   RR         Quantity",
         {"\t0.000         0", "\t0.000         0", "\t10.000         0", "\t30.000         0"}},
        // SP, width 2: classes from -3, -1, 1, 3.
        {"\t   SP         Quantity",
         {"\t0.000         0", "\t0.000         0", "\t1.000         0", "\t3.000         0"}},
    };
    for (const Case& c : cases) {
        const auto heading = std::find(lines.begin(), lines.end(), c.heading);
        ASSERT_NE(heading, lines.end()) << c.heading;
        // Makes sure at least four class rows follow the heading before building the range
        // heading+1 to heading+5.
        ASSERT_GT(lines.end() - heading, 4) << c.heading;
        EXPECT_EQ(std::vector<std::string>(heading + 1, heading + 5), c.firstRows) << c.heading;
    }
}

TEST(HistogramExport, AConstantSlotWritesWhatIsDefinedAndLeavesTheRestBlank) {
    OpenHistogram(0, -1, 1);
    // Every SP beat becomes 120, giving a standard deviation of 0; the expected lines leave F(x)
    // Upper, Skeweness and Kurtosis blank after the equals sign.
    Var.BeatSeries[3].assign(Var.BeatSeries[3].size(), 120);
    RecomputeHistograms(true);
    const std::vector<std::string> lines =
        LinesOf(HistogramExportText(CollectHistogramExport(Var, Hist)));
    const auto block = std::find(lines.begin(), lines.end(), "SYSTOLIC BLOOD PRESSURE (mmHg)");
    ASSERT_NE(block, lines.end());
    // Skips the title and the line after it, then takes the twelve value lines.
    const std::vector<std::string> values(block + 2, block + 14);
    EXPECT_EQ(values, (std::vector<std::string>{
                          "  Class Interval    = 2.0000 mmHg",
                          "  Mean              = 120.000 mmHg",
                          "  Std. Deviation    = 0.000 mmHg",
                          "  Std. Error        = 0.000 mmHg",
                          "  Mode              = 120.0 mmHg",
                          "  Median            = 120.0 mmHg",
                          "  F(x) Upper        = ",
                          "  Uncertainty       = 0.000 mmHg",
                          "  Dispersion        = 0.000",
                          "  Skeweness         = ",
                          "  Kurtosis          = ",
                          "  Variability Index = 1.000",
                      }));
    // The RR block keeps its values.
    EXPECT_NE(lines[7], "  Mean              =  ms");
}

TEST(HistogramExport, AFailedWriteRaisesAndLeavesNoFile) {
    OpenHistogram(0, -1, 1);
    const HistogramExportData data = CollectHistogramExport(Var, Hist);
    TempDir dir;
    // Both a path inside a missing subdirectory and a path that names an existing directory must
    // raise EInOutError.
    EXPECT_THROW(WriteHistogramExport(dir.File("missing/hist.txt"), data), EInOutError);
    std::filesystem::create_directory(dir.File("taken.txt"));
    EXPECT_THROW(WriteHistogramExport(dir.File("taken.txt"), data), EInOutError);
    // Only the taken.txt directory is in the temporary folder afterwards, so neither failed write
    // left a file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(HistogramReport, MemosBesideEachChartAndTheLayoutByPaper) {
    OpenHistogram(0, -1, 1);
    // ReportFormat 0 selects THistQRForm, and 1 selects THistQRLForm, as checked at the end.
    Var.ReportFormat = 0;
    const HistogramExportData data = CollectHistogramExport(Var, Hist);
    const AnalysisReportTexts a4 = HistogramReport(data, Var);
    EXPECT_EQ(a4.layoutName, "THistQRForm");
    EXPECT_EQ(a4.labels.at("QRLabel1"), "Histogram Analysis");
    // The second label is the base name of DataFileName in upper case:
    // "/data/rest/Summary_Finometer.out" gives "SUMMARY_FINOMETER.OUT".
    EXPECT_EQ(a4.labels.at("QRLabel2"), "SUMMARY_FINOMETER.OUT");

    const HistogramGraphTexts& rr = data.graphs[0];
    EXPECT_EQ(a4.memos.at("QRMemo1"),
              (std::vector<std::string>{"Class interval:", "Mean:", "Std. Deviation:",
                                        "Std. Error:", "Mode:", "Median:"}));
    // The RR value column starts with the class width 20 written as "20.0000", followed by the
    // texts already held in the first graph's export data.
    EXPECT_EQ(a4.memos.at("QRMemo2"),
              (std::vector<std::string>{"20.0000", rr.labels.mean, rr.labels.sigma, rr.sem,
                                        rr.labels.mode, rr.labels.median}));
    EXPECT_EQ(a4.memos.at("QRMemo3"), std::vector<std::string>(6, "ms"));
    EXPECT_EQ(a4.memos.at("QRMemo4"),
              (std::vector<std::string>{"F(x) Upper:", "Uncertaint:", "Dispersion:", "Skewenes:",
                                        "Kurtosis:", "Varuability Index:"}));
    EXPECT_EQ(a4.memos.at("QRMemo5"),
              (std::vector<std::string>{rr.gaussPeak, rr.uncertainty, rr.labels.dispersion,
                                        rr.labels.skewness, rr.labels.kurtosis,
                                        rr.labels.variabilityIndex}));
    // Memos 6 and 12 hold a blank line and then the unit, ms for RR and mmHg for SP.
    EXPECT_EQ(a4.memos.at("QRMemo6"), (std::vector<std::string>{" ", "ms"}));
    // The first line of memo 8 is the SP class width of 2, written with four decimals.
    EXPECT_EQ(a4.memos.at("QRMemo8")[0], "2.0000");
    EXPECT_EQ(a4.memos.at("QRMemo12"), (std::vector<std::string>{" ", "mmHg"}));

    Var.ReportFormat = 1;
    EXPECT_EQ(HistogramReport(data, Var).layoutName, "THistQRLForm");
}

}  // namespace
}  // namespace zelt
