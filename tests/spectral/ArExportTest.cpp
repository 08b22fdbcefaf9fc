// The three layouts of the autoregressive window's text export, byte for byte against golden
// files, the report texts, and the write through a temporary file.
#include "spectral/ArExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "spectral/ArFixture.h"
#include "spectral/ArReport.h"

namespace zelt {
namespace {

using namespace ar_testing;

// Joins the ZELT_FIXTURES directory and a file name with a slash. ZELT_FIXTURES must expand to
// something a std::string can be built from.
std::string FixturePath(const std::string& name) {
    return std::string(ZELT_FIXTURES) + "/" + name;
}

// One row of the golden test. name becomes the instance suffix through the generator lambda below,
// so it may hold only letters, digits and underscores. layout and normalized choose what
// ArExportText writes, and golden names the fixture file the text is compared with.
struct GoldenCase {
    const char* name;
    FftExportLayout layout;
    bool normalized;
    const char* golden;
};

class ArExportGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ArExportGolden, MatchesTheGoldenFileByteForByte) {
    const GoldenCase& c = GetParam();
    LoadArRecording();
    Var.BandEnabled[1] = false;  // ULF holds no grid point but 0 Hz
    // The mode has to be set before ComputeArBothGraphs, because the computation reads ArState to
    // decide what it plots.
    ArState().normalized = c.normalized;
    ComputeArBothGraphs();
    const std::string text = ArExportText(c.layout, ArState(), ArResultsState(), Var);
    // getenv is non-null for any set value, even an empty one. The golden is then rewritten before
    // it is read back, so the comparison passes by construction and checks nothing on that run.
    if (std::getenv("ZELT_WRITE_GOLDEN")) WriteFileAtomic(FixturePath(c.golden), text);
    EXPECT_EQ(text, ReadWholeFile(FixturePath(c.golden)));
}

// The name lambda gives instances such as
// Layouts/ArExportGolden.MatchesTheGoldenFileByteForByte/DensityNu.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ArExportGolden,
    testing::Values(GoldenCase{"Density", FftExportLayout::Spectrum, false, "ar_density.txt"},
                    // Each graph divided by its own reference.
                    GoldenCase{"DensityNu", FftExportLayout::Spectrum, true, "ar_density_nu.txt"},
                    GoldenCase{"BandTable", FftExportLayout::BandTable, false, "ar_band_table.txt"},
                    GoldenCase{"BandTableNoHeader", FftExportLayout::BandTableNoHeader, false,
                               "ar_band_table_no_header.txt"}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

// The title's end is the zoom start plus the analysed samples times the 0.5 s sample interval. 10
// + 64 × 0.5 = 42 and 12.5 + 256 × 0.5 = 140.5. The range counts are (60 − 10) / 0.5 + 1 = 101 and
// (150 − 12.5) / 0.5 + 1 = 276.
TEST(ArExport, TheTitleOfAZoomedRangeEndsAtTheAnalysedLengthAfterItsStart) {
    struct Case {
        FftExportLayout layout;
        double from, to;
        int32_t points;
        const char* title;
    };
    for (const Case& c : {// 101 samples in the range, the first 64 analysed.
                          Case{FftExportLayout::Spectrum, 10, 60, 64,
                               "Autoregressive Spectrum of SYNTHETIC.OUT from 10 to 42 s"},
                          // 276 samples, the first 256 analysed.
                          Case{FftExportLayout::BandTable, 12.5, 150, 256,
                               "Autoregressive Spectrum of SYNTHETIC.OUT from 12.5 to 140.5 s"}}) {
        // The recording is reloaded for each case so that the previous zoom does not carry over.
        // 400 samples span 200 s, which covers both ranges.
        LoadArRecording(400);
        ZoomRecording(c.from, c.to);
        ComputeArBothGraphs();
        // This assert stops the case if the analysed count differs, because the title would then
        // be wrong for another reason.
        ASSERT_EQ(ArResultsState().points, c.points);
        const std::string text = ArExportText(c.layout, ArState(), ArResultsState(), Var);
        // Only the first line is compared. If the text had no newline, find would give npos and
        // substr would take the whole text.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.title);
    }
}

// With every band flag cleared, the headerless table still writes two lines, each holding a single
// space.
TEST(ArExport, WithoutEnabledBandsTheHeaderlessTableIsTwoBlankLines) {
    LoadArRecording();
    Var.BandEnabled.fill(false);
    ComputeArBothGraphs();
    EXPECT_EQ(ArExportText(FftExportLayout::BandTableNoHeader, ArState(), ArResultsState(), Var),
              " \n \n");
}

TEST(ArExport, AConstantParameterWritesNoBandRowsAndNoNumbersThatAreNotNumbers) {
    LoadArRecording();
    // Series 1 feeds graph 1, so that graph gets a flat input and no power. The expectations below
    // pin how its blank fields are printed.
    Var.ResampledSeries[1].assign(Var.ResampledSeries[1].size(), 800.0f);
    ComputeArBothGraphs();
    for (auto layout : {FftExportLayout::Spectrum, FftExportLayout::BandTable}) {
        const std::string text = ArExportText(layout, ArState(), ArResultsState(), Var);
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
    }
    const std::string table =
        ArExportText(FftExportLayout::BandTable, ArState(), ArResultsState(), Var);
    // Each ratio caption is followed by nothing, and CCVLF by an empty number before " %".
    EXPECT_NE(table.find("LF/HF      = \nLF/(LF+HF) = \nHF/(LF+HF) = \nCCVLF      =  %\n"),
              std::string::npos);
    // After the two single-space lines, the absolute total prints as 0.000000 with six decimals.
    // The n.u. total stays blank.
    EXPECT_NE(table.find(" \n \n Total power (abs.) = 0.000000\n Total power (n.u.) = \n"),
              std::string::npos);
}

// The parent of the target folder is removed first, so the file's folder is missing and the write
// must raise EInOutError. Afterwards the parent must still not exist, which shows that the write
// created no folders on its way.
TEST(ArExport, AFailedWriteLeavesTheTargetAsItWasAndRaises) {
    LoadArRecording();
    ComputeArBothGraphs();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "zelt-ar-export-missing" / "below";
    // remove_all on a missing path returns 0 without throwing, so repeated runs start from the
    // same state.
    std::filesystem::remove_all(folder.parent_path());
    EXPECT_THROW(WriteArExport((folder / "out.txt").string(), FftExportLayout::Spectrum, ArState(),
                               ArResultsState(), Var),
                 EInOutError);
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path()));
}

// Runs once for each report format, 0 and 1. It checks the layout name, the fixed labels, the
// ratio labels built from graph 1's ratio texts, and the band memo.
TEST(ArReportTexts, MemosRatiosAndHeaderOfBothPapers) {
    LoadArRecording();
    Var.BandEnabled[1] = false;
    ComputeArBothGraphs();
    for (int format : {0, 1}) {
        Var.ReportFormat = format;
        const AnalysisReportTexts report = ArReport(ArResultsState(), Var);
        // Format 0 selects "TARAnQRForm" and format 1 selects "TARAnQRLForm".
        EXPECT_EQ(report.layoutName, format == 0 ? "TARAnQRForm" : "TARAnQRLForm");
        EXPECT_EQ(report.labels.at("QRLabel1"), "Autoregressive Spectrum");
        EXPECT_EQ(report.labels.at("QRLabel3"), "SYNTHETIC.OUT");
        EXPECT_EQ(report.labels.at("QRLabelA"), "RR");
        EXPECT_EQ(report.labels.at("QRLabel9"), "Systolic Blood Pressure");
        const ArGraph& g = ArResultsState().graphs[1];
        EXPECT_EQ(report.labels.at("QRLabel23"), "LF/HF= " + g.ratios.lfhf);
        EXPECT_EQ(report.labels.at("QRLabel13"), "CCV LF= " + g.ratios.ccvLf + " %");
        const auto& memo = report.memos.at("QRMemo1");
        ASSERT_EQ(memo.size(), 5u);  // VLF, LF, HF, VHF and the totals
        // Band 1 was disabled above, so the memo lists the remaining bands and index 1 is LF. The
        // band's range is printed with three decimals.
        EXPECT_EQ(memo[1].substr(0, 20), " LF    0.040 - 0.150");
        // Each band line has a 20-character name and range part, then four 13-character columns:
        // 20 + 52 = 72.
        EXPECT_EQ(memo[1].size(), 20u + 4 * 13);
        // The totals line ends with the percent column, "100" right-aligned in 13 characters.
        EXPECT_EQ(memo[4].substr(memo[4].size() - 13), std::string(10, ' ') + "100");
    }
}

TEST(ArReportTexts, WithoutHfPowerTheRatioLabelsShowTheirCaptionsWithoutValues) {
    LoadArRecording();
    Var.ResampledSeries[1].assign(Var.ResampledSeries[1].size(), 800.0f);
    ComputeArBothGraphs();
    const AnalysisReportTexts report = ArReport(ArResultsState(), Var);
    const std::pair<const char*, const char*> captions[] = {
        {"QRLabel23", "LF/HF= "}, {"QRLabel10", "LF/(LF+HF)= "}, {"QRLabel12", "HF/(LF+HF)= "}};
    for (const auto& [label, caption] : captions) EXPECT_EQ(report.labels.at(label), caption);
    // The two spaces are the caption's own trailing space and the space before an empty CCV value.
    EXPECT_EQ(report.labels.at("QRLabel13"), "CCV LF=  %");
    // A constant parameter has no power and no n.u. values: blank band values, 100 in the total.
    const auto& memo = report.memos.at("QRMemo1");
    // 5 + 8 + 23 + 3 characters. The n.u. column is blank, which widens the gap before the
    // percent.
    EXPECT_EQ(memo.back(), std::string(5, ' ') + "0.000000" + std::string(23, ' ') + "100");
    // Past the 20-character band part, all four 13-character value columns of a band line are
    // spaces.
    EXPECT_EQ(memo.front().substr(20), std::string(4 * 13, ' '));
}

}  // namespace
}  // namespace zelt
