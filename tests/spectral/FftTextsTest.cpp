// The FFT window's titles, foot, the cursor read-out and the report texts.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "spectral/FftReport.h"
#include "spectral/FftTexts.h"
#include "spectral/SpectralFixture.h"

namespace zelt {
namespace {

using namespace spectral_testing;

TEST(FftTexts, AxisTitlesChartTitleAndFoot) {
    EXPECT_EQ(FftValueAxisTitle(1, 1, 3, false), "RR Intervals PSD (sec^2/Hz)");
    EXPECT_EQ(FftValueAxisTitle(1, 1, 3, true), "RR Intervals PSD (n.u.)");
    EXPECT_EQ(FftChartTitle(12.5, 64, 0.5), "Analysis from 12.5 to 44.5 s");
    const std::tuple<int, const char*> windows[] = {
        {6, "Exponent"}, {8, "Blackman Harris"}, {10, "Cosine Tappered"}};
    for (const auto& [index, name] : windows)
        EXPECT_EQ(FftChartFoot(64, index, 1.0 / 32),
                  std::string("(64 data points, ") + name + " Window, res.=0.031250 Hz/line)");
    EXPECT_EQ(FftAbsPowerHeading(3), " Power (abs.u.)");
    EXPECT_EQ(FftAbsPowerHeading(1), "  Power (abs.u.)  ");
}

TEST(FftWindowFunction, ListIndexToTheAnalysisWindow) {
    EXPECT_EQ(FftWindowFunction(6), TTimeWindow::wtExponent);
    EXPECT_EQ(FftWindowFunction(8), TTimeWindow::wtBlackmanHarris);
    EXPECT_EQ(FftWindowFunction(10), TTimeWindow::wtCosineTappered);
    EXPECT_EQ(FftWindowFunction(11), TTimeWindow::wtKaiser);
    EXPECT_EQ(FftWindowFunction(40), TTimeWindow::wtKaiser);
}

TEST(FftCursorReadout, ReadsTheSpectraAndZeroBeyondThem) {
    LoadBandLines();
    FftState().smoothed = true;
    FftState().smoothIndex = 2;
    ComputeBothGraphs();
    const FftResults& r = FftResultsState();
    struct Case {
        double x;
        bool smoothed;
        FftReadout expected;
    };
    const std::string bin3 = FixedText(r.graphs[1].plotted[3], 6);
    const Case cases[] = {
        // Bin 3 (0.09375 Hz) and the point left of the cursor; smoothed point m = k - L.
        {0.1,
         true,
         {"0.100", bin3, FixedText(r.graphs[2].plotted[3], 6),
          FixedText(r.graphs[1].smoothed[1], 6), FixedText(r.graphs[2].smoothed[1], 6)}},
        {0.1, false, {"0.100", bin3, FixedText(r.graphs[2].plotted[3], 6), "", ""}},
        // More than a point below L, or past the last smoothed point: the smoothed values are 0.
        {0.02,
         true,
         {"0.020", FixedText(r.graphs[1].plotted[0], 6), FixedText(r.graphs[2].plotted[0], 6),
          "0.000000", "0.000000"}},
        {0.99,
         true,
         {"0.990", FixedText(r.graphs[1].plotted[31], 6), FixedText(r.graphs[2].plotted[31], 6),
          "0.000000", "0.000000"}},
        // Above the span (1 Hz): all four values are 0, whether or not the curve is smoothed.
        {1.2, true, {"1.200", "0.000000", "0.000000", "0.000000", "0.000000"}},
        {1.2, false, {"1.200", "0.000000", "0.000000", "0.000000", "0.000000"}},
        // Below 0 no point lies left of the cursor: nothing but the frequency.
        {-0.1, true, {"-0.100", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const FftReadout readout = FftCursorReadout(r, c.x, c.smoothed);
        EXPECT_EQ(readout.frequency, c.expected.frequency) << c.x;
        EXPECT_EQ(readout.value1, c.expected.value1) << c.x;
        EXPECT_EQ(readout.value2, c.expected.value2) << c.x;
        EXPECT_EQ(readout.smooth1, c.expected.smooth1) << c.x;
        EXPECT_EQ(readout.smooth2, c.expected.smooth2) << c.x;
    }
    EXPECT_EQ(bin3, "4.000000");
}

TEST(FftCursorReadout, AGraphWithoutANuReferenceReadsNoNumber) {
    // No bin lies above an n.u. limit of 1 Hz: in n.u. mode neither graph has values.
    LoadBandLines();
    FftState().normalized = true;
    FftState().nuLowLimit = 1.0;
    FftState().smoothed = true;
    FftState().smoothIndex = 2;
    ComputeBothGraphs();
    const FftResults& r = FftResultsState();
    for (int g = 1; g <= 2; ++g) {
        ASSERT_FALSE(r.graphs[g].curveShown);
        ASSERT_FALSE(r.graphs[g].smoothed.empty()) << "smoothed, but not in n.u.";
    }
    // On the smoothed curve, left of it, and beyond the span.
    for (double x : {0.1, 0.02, 1.2}) {
        const FftReadout readout = FftCursorReadout(r, x, true);
        EXPECT_FALSE(readout.frequency.empty()) << x;
        EXPECT_EQ(readout.smooth1, "") << x;
        EXPECT_EQ(readout.smooth2, "") << x;
        EXPECT_EQ(readout.value1, "") << x;
        EXPECT_EQ(readout.value2, "") << x;
    }
}

TEST(FftCursorReadout, ASmoothingWiderThanHalfTheSpectrumReadsZero) {
    // 32 points: L = 16 leaves n - 1 - L < L, so there is no smoothed curve.
    LoadBandLines();
    FftState().smoothed = true;
    FftState().smoothIndex = 16;
    ComputeBothGraphs();
    const FftResults& r = FftResultsState();
    ASSERT_TRUE(r.graphs[1].smoothed.empty());
    for (double x : {0.0, 0.5, 0.99}) {
        const FftReadout readout = FftCursorReadout(r, x, true);
        EXPECT_EQ(readout.smooth1, "0.000000") << x;
        EXPECT_EQ(readout.smooth2, "0.000000") << x;
        EXPECT_FALSE(readout.value1.empty()) << x;
    }
}

TEST(FftReport, HeaderRatiosMemosAndNotes) {
    LoadBandLines();
    FftState().areaSource = 1;
    FftState().smoothIndex = 1;  // the smoothed values are the spectrum's own
    Var.ReportFormat = 1;
    Var.BandEnabled[1] = false;
    ComputeBothGraphs();
    const AnalysisReportTexts report = FftReport(FftState(), FftResultsState(), Var);
    EXPECT_EQ(report.layoutName, "TFFTAnQRLForm");
    EXPECT_EQ(report.paper, ReportPaper::Letter);
    const std::pair<const char*, const char*> labels[] = {
        {"QRLabel1", "FFT Spectrum Analysis"},
        {"QRLabel3", "SYNTHETIC.OUT"},
        {"QRprogram", "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0"},
        {"QRLabelA", "RR"},
        {"QRLabelB", "SP"},
        {"QRLabel8", "RR Interval"},
        {"QRLabel9", "Systolic Blood Pressure"},
        {"QRLabel23", "LF/HF= 4.0000"},
        {"QRLabel10", "LF/(LF+HF)= 0.800"},
        {"QRLabel12", "HF/(LF+HF)= 0.200"},
        {"QRLabel13", "CCV LF= 44.1942 %"},
        {"QRLabel14", "CCV HF= 22.0971 %"},
        {"QRNote1", "Note:"},
        {"QRNote2", "Power is calculated from the Smoothed Spectrum"},
    };
    for (const auto& [name, text] : labels) EXPECT_EQ(report.labels.at(name), text) << name;
    EXPECT_FALSE(report.labels.contains("QRLabel2"));
    const std::vector<std::string> memo = report.memos.at("QRMemo1");
    ASSERT_EQ(memo.size(), 5u);  // four enabled bands and the total
    EXPECT_EQ(memo[1], " LF    0.040 - 0.150        0.094       12.500       79.012        79.01");
    EXPECT_EQ(memo[4], "       15.820      100.000          100");
}

TEST(FftReport, NoHfPowerHidesTheRatiosAndNoTotalBlanksTheBandValues) {
    LoadSpectralRecording(
        200, 64.5, [](int) { return 8.0; }, [](int i) { return Sine(2, 3, 64, i); });
    FftState() = PowerSpectrumState();
    Var.ReportFormat = 0;
    Var.BandEnabled[4] = false;  // no HF power
    ComputeBothGraphs();
    const AnalysisReportTexts report = FftReport(FftState(), FftResultsState(), Var);
    EXPECT_EQ(report.layoutName, "TFFTAnQRForm");
    // Graph 1 is constant: no power, no n.u., no ratios; the memo's band values are blank and
    // its total line ends with 100.
    EXPECT_EQ(report.labels.at("QRLabel23"), "");
    EXPECT_EQ(report.labels.at("QRLabel13"), "CCV LF=  %");
    EXPECT_EQ(report.memos.at("QRMemo1")[0], "ULF    0.000 - 0.003" + std::string(4 * 13, ' '));
    EXPECT_EQ(report.memos.at("QRMemo1").back(),
              "        0.000" + std::string(13, ' ') + std::string(10, ' ') + "100");
    // Graph 2 has LF power only.
    EXPECT_EQ(report.labels.at("QRLabel16"), "");
    EXPECT_EQ(report.labels.at("QRLabel24"), "");
    EXPECT_NE(report.labels.at("QRLabel18"), "CCV LF=  %");
    EXPECT_EQ(report.labels.at("QRNote1"), "");
}

}  // namespace
}  // namespace zelt
