/*
 * Builds the printable Poincaré report from the niccomo fixture over 2.5 to 20 s, with channels 1
 * and 4, and checks its layout name, paper, labels and memos. The report takes the texts of both
 * graphs, which the export also uses, so its printed values match the exported file.
 */
#include "statistics/PoincareReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statistics/PoincareAnalysis.h"
#include "statistics/SummaryStatisticsFixture.h"

namespace zelt {
namespace {

using Lines = std::vector<std::string>;

// DataFileName carries a directory, but the report label shows only the upper-cased file name.
AnalysisReportTexts ReportOfFixture(int reportFormat) {
    testing::LoadSummaryFixture("summary_niccomo.TXT", 2, 10);
    testing::PublishRange(2.5, 20);
    Var.DataFileName = "/data/rest/summary_niccomo.TXT";
    Var.Channel1 = 1;
    Var.Channel2 = 4;
    Var.ReportFormat = reportFormat;
    const PoincareAnalysis analysis = RecomputePoincare(Var);
    return PoincareReport(
        {PoincareGraphTextsOf(Var, analysis, 1), PoincareGraphTextsOf(Var, analysis, 2)}, Var);
}

TEST(PoincareReport, MemosListLabelsCaptionsAndUnitsOfBothGraphs) {
    const AnalysisReportTexts report = ReportOfFixture(0);
    EXPECT_EQ(report.layoutName, "TScatQRForm");
    EXPECT_EQ(report.labels.at("QRLabel1"), "Poincare Analysis");
    EXPECT_EQ(report.labels.at("QRLabel2"), "SUMMARY_NICCOMO.TXT");
    EXPECT_EQ(report.labels.at("QRLabellTitle"), "from 2.5 to 20 s");
    EXPECT_EQ(report.labels.at("QRann1"), "RR Interval");
    EXPECT_EQ(report.labels.at("QRann2"), "Cardiac Output");

    // Memos 1 to 3 hold graph 1's labels, values and units, and memos 4 to 6 hold the same for
    // graph 2, with 16 lines each. A unit that is a single space keeps the rows aligned.
    EXPECT_EQ(report.memos.at("QRMemo1"),
              (Lines{"SD1 abs.:", "SD2 abs.:", "SD1 norm.:", "SD2 norm.:", "SD1/SD2:", "CSI", "CVI",
                     "dRRIt abs.:", "dRRIr abs.:", "dRRIt norm.:", "dRRIr norm.:", "dRRIt/dRRIr:",
                     "Centroid:", "Ellipse Area:", "R^2:", "SEE:"}));
    EXPECT_EQ(report.memos.at("QRMemo3"),
              (Lines{"ms", "ms", "n.u.", "n.u.", " ", "%", "%", "ms", "ms", "n.u.", "n.u.", " ",
                     "ms", "ms^2", " ", " "}));
    // The values are the export's captions: the same digits on paper and in the file.
    const Lines values = report.memos.at("QRMemo2");
    ASSERT_EQ(values.size(), 16u);
    EXPECT_EQ(values[0], "26.117");
    EXPECT_EQ(values[12], "805.000");
    EXPECT_EQ(report.memos.at("QRMemo4")[7], "dCOt abs.:");
    EXPECT_EQ(report.memos.at("QRMemo6")[13], "lpm^2");
    EXPECT_EQ(report.memos.at("QRMemo5").size(), 16u);
}

// Report format 0 selects TScatQRForm, while 1 and 2 both select the letter form and Letter paper.
TEST(PoincareReport, AnyOtherReportFormatTakesTheLetterLayout) {
    EXPECT_EQ(ReportOfFixture(1).layoutName, "TScatQRLForm");
    EXPECT_EQ(ReportOfFixture(2).paper, ReportPaper::Letter);
}

}  // namespace
}  // namespace zelt
