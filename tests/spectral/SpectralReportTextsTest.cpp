// What both spectrum windows' reports print when no enabled band holds power: the only band
// enabled is a VHF band of 1.5 to 2.0 Hz, above both spectra (they end at 1 Hz).
#include "spectral/SpectralReportTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "spectral/ArFixture.h"
#include "spectral/ArReport.h"
#include "spectral/FftReport.h"

namespace zelt {
namespace {

using namespace ar_testing;

void OnlyAVhfBandAboveTheSpectrum() {
    Var.BandEnabled.fill(false);
    Var.BandEnabled[5] = true;
    Var.BandMin[5] = 1.5;
    Var.BandMax[5] = 2.0;
}

struct NoPowerCase {
    const char* window;
    // Loads the window's recording, computes both graphs with only the VHF band enabled and
    // fills the report.
    std::function<AnalysisReportTexts()> report;
    std::function<const BandPowers&(int graph)> bands;
    const char* totalLine;                   // total power 0 in its decimals, n.u. 0, and the 100
    std::array<const char*, 3> ratioLabels;  // LF/HF, LF/(LF+HF), HF/(LF+HF)
};

TEST(SpectralReportTexts, WithoutBandPowerTheMemoLeavesTheValuesBlankAndTheTotalEndsWith100) {
    const NoPowerCase cases[] = {
        {"AR",
         [] {
             LoadArRecording();
             OnlyAVhfBandAboveTheSpectrum();
             ComputeArBothGraphs();
             return ArReport(ArResultsState(), Var);
         },
         [](int g) -> const BandPowers& { return ArResultsState().graphs[g].bands; },
         "     0.000000        0.000          100",
         {"LF/HF= ", "LF/(LF+HF)= ", "HF/(LF+HF)= "}},
        {"FFT",
         [] {
             LoadBandLines();
             OnlyAVhfBandAboveTheSpectrum();
             ComputeBothGraphs();
             return FftReport(FftState(), FftResultsState(), Var);
         },
         [](int g) -> const BandPowers& { return FftResultsState().graphs[g].bands; },
         "        0.000        0.000          100",
         {"", "", ""}},
    };
    const char* memos[] = {"", "QRMemo1", "QRMemo2"};
    const std::array<std::array<const char*, 3>, 3> ratioNames = {
        {{}, {"QRLabel23", "QRLabel10", "QRLabel12"}, {"QRLabel16", "QRLabel24", "QRLabel25"}}};
    for (const NoPowerCase& c : cases) {
        SCOPED_TRACE(c.window);
        const AnalysisReportTexts report = c.report();
        for (int g = 1; g <= 2; ++g) {
            SCOPED_TRACE(g);
            const BandPowers& bands = c.bands(g);
            ASSERT_EQ(bands.totalAbs, 0);
            ASSERT_TRUE(bands.nuAvailable);
            const std::vector<std::string>& memo = report.memos.at(memos[g]);
            ASSERT_EQ(memo.size(), 2u);
            EXPECT_EQ(memo[0], "VHF    1.500 - 2.000" + std::string(4 * 13, ' '));
            EXPECT_EQ(memo[1], c.totalLine);
            // The window's table leaves the same values blank.
            const std::vector<BandTableRow> table = BandTableCells(bands, BandLimitsOf(Var), "");
            for (int column = 2; column <= 5; ++column) EXPECT_EQ(table[1][column], "") << column;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(report.labels.at(ratioNames[g][k]), c.ratioLabels[k]) << k;
        }
    }
}

}  // namespace
}  // namespace zelt
