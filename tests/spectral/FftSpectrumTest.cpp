// The FFT window's computation on sinusoids placed on spectral bins, against closed forms.
#include "spectral/FftSpectrum.h"

#include <gtest/gtest.h>

#include "spectral/SpectralFixture.h"

namespace zelt {
namespace {

using namespace spectral_testing;

TEST(FftRangeSampleCount, TruncatesAndStepsOffAPowerOfTwo) {
    const std::pair<double, int32_t> cases[] = {{100, 200}, {64, 127}, {64.5, 129}, {32.5, 65},
                                                {1, 1},     {2, 3},    {0.4, 0},    {-3, 0}};
    for (const auto& [seconds, count] : cases)
        EXPECT_EQ(FftRangeSampleCount(10, 10 + seconds, 0.5), count) << seconds;
}

TEST(PrepareFftAnalysis, AnalysesHalfTheRangeRoundedUpToAPowerOfTwo) {
    const std::pair<double, int32_t> cases[] = {{100, 128}, {64, 64}, {64.5, 64}, {512.5, 512}};
    for (const auto& [seconds, points] : cases) {
        LoadSpectralRecording(
            1100, seconds, [](int) { return 1.0; }, [](int) { return 1.0; });
        PrepareFftAnalysis(Var);
        EXPECT_EQ(FftResultsState().points, points) << seconds;
    }
}

// 64 samples (a range of 64.5 s): 32 bins of 1/32 Hz. RR: 8 + 2 sin at bin 3 (0.094 Hz, LF)
// + 1 sin at bin 8 (0.25 Hz, HF); its beats are all 8. SP: 12 + 3 sin at bin 8. Samples are
// single precision, hence the relative tolerances.
class FftTwoSines : public testing::Test {
  protected:
    void SetUp() override {
        LoadSpectralRecording(
            200, 64.5, [](int i) { return 8 + Sine(2, 3, 64, i) + Sine(1, 8, 64, i); },
            [](int i) { return 12 + Sine(3, 8, 64, i); });
        Var.BeatSeries[1].assign(Var.BeatSeries[1].size(), 8.0f);
        FftState() = PowerSpectrumState();
    }
    const FftGraph& Graph(int g) const { return FftResultsState().graphs[g]; }
    static constexpr double kBin = 1.0 / 32;
};

// |actual - expected| within `relative` of expected.
testing::AssertionResult Near(double actual, double expected, double relative = 1e-5) {
    if (std::abs(actual - expected) <= relative * std::abs(expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

TEST_F(FftTwoSines, BandPowersPeaksAndRatiosOfThePowerSpectrum) {
    ComputeBothGraphs();
    const FftResults& r = FftResultsState();
    EXPECT_EQ(r.binCount, 32);
    EXPECT_DOUBLE_EQ(r.span, 1.0);
    EXPECT_DOUBLE_EQ(r.binWidth, kBin);

    const FftGraph& rr = Graph(1);
    // A lone spectral line of power A² has the area A² × bin width; the factor 100 applies.
    EXPECT_TRUE(Near(rr.bands.bands[3].abs, 100 * 4 * kBin));
    EXPECT_TRUE(Near(rr.bands.bands[4].abs, 100 * 1 * kBin));
    EXPECT_DOUBLE_EQ(rr.bands.bands[3].peakFrequency, 3 * kBin);
    EXPECT_DOUBLE_EQ(rr.bands.bands[4].peakFrequency, 8 * kBin);
    // Reference: the points above 0.04 Hz, (4 + 1) × bin width / 100.
    EXPECT_TRUE(Near(rr.reference, 5 * kBin / 100));
    EXPECT_TRUE(Near(rr.bands.bands[3].nu, 80));
    EXPECT_TRUE(Near(rr.bands.bands[4].nu, 20));
    EXPECT_TRUE(Near(rr.bands.totalNu, 100));
    EXPECT_EQ(rr.ratios.lfhf, "4.0000");
    EXPECT_EQ(rr.ratios.lfShare, "0.800");
    EXPECT_EQ(rr.ratios.hfShare, "0.200");
    // CCV: sqrt(power) × 100 / mean of the beats.
    EXPECT_EQ(rr.mean, 8);
    EXPECT_EQ(Var.StatMean[1], rr.mean);
    EXPECT_EQ(rr.ratios.ccvLf, "44.1942");  // sqrt(12.5) × 100 / 8
    EXPECT_EQ(rr.ratios.ccvHf, "22.0971");  // sqrt(3.125) × 100 / 8

    const FftGraph& sp = Graph(2);
    EXPECT_TRUE(Near(sp.bands.bands[4].abs, 100 * 9 * kBin));
    EXPECT_LT(sp.bands.bands[3].abs, 1e-6);
    EXPECT_EQ(sp.ratios.lfhf, "");
}

TEST_F(FftTwoSines, AmplitudeAndRmsSpectraAndTheCorrectionFactor) {
    FftState().spectrumType = 1;
    Var.FFTCorrection[1] = 0.001;  // ms to s
    ComputeBothGraphs();
    const FftGraph& rr = Graph(1);
    EXPECT_TRUE(Near(rr.values[3], 0.002));
    EXPECT_TRUE(Near(rr.values[8], 0.001));
    // The area of the corrected values is divided by the squared correction again.
    EXPECT_TRUE(Near(rr.bands.bands[3].abs, 100 * 0.002 * kBin / 1e-6));

    FftState().spectrumType = 2;
    Var.FFTCorrection[1] = 0;  // counts as 1
    ComputeBothGraphs();
    EXPECT_TRUE(Near(Graph(1).values[3], 2 * 0.707106781));
}

TEST_F(FftTwoSines, NormalisedModeDividesThePlotButNotTheBandPowers) {
    ComputeBothGraphs();
    const BandPowers absolute = Graph(1).bands;
    FftState().normalized = true;
    ComputeBothGraphs();
    const FftGraph& rr = Graph(1);
    EXPECT_DOUBLE_EQ(rr.divisor, rr.reference);
    EXPECT_DOUBLE_EQ(rr.plotted[3], rr.values[3] / rr.reference);
    for (int b = 1; b <= 5; ++b) {
        EXPECT_NEAR(rr.bands.bands[b].abs, absolute.bands[b].abs, 1e-9) << b;
        EXPECT_NEAR(rr.bands.bands[b].nu, absolute.bands[b].nu, 1e-9) << b;
    }
}

TEST_F(FftTwoSines, BandWalksStopAtTheLastBinOfEitherSource) {
    ComputeBothGraphs();
    EXPECT_EQ(Graph(1).bands.bands[5].lastPoint, 31);  // VHF up to 5 Hz, spectrum to 0.97 Hz

    FftState().areaSource = 1;
    FftState().smoothIndex = 4;
    ComputeBothGraphs();
    const FftGraph& rr = Graph(1);
    ASSERT_EQ(rr.smoothed.size(), 32u - 8u);
    // Points of the smoothed source count from L = 4; the last is n - 1 - L = 27.
    EXPECT_EQ(rr.bands.bands[5].lastPoint + rr.smoothFirst, 27);
    // No band reaches below L, even ULF from 0 Hz: it holds the one point L, area 0.
    EXPECT_EQ(rr.bands.bands[1].firstPoint, 0);
    EXPECT_EQ(rr.bands.bands[1].lastPoint, 0);
    EXPECT_EQ(rr.bands.bands[1].abs, 0);
    EXPECT_EQ(BandAreaPoints(rr, 4).front().first, 5 * kBin);
    EXPECT_DOUBLE_EQ(BandAreaPoints(rr, 4).front().second, rr.smoothed[1]);

    // A half-width beyond the spectrum leaves no smoothed point and so no band power.
    FftState().smoothIndex = 100;
    ASSERT_NO_THROW(ComputeBothGraphs());
    EXPECT_TRUE(Graph(1).smoothed.empty());
    EXPECT_EQ(Graph(1).bands.totalAbs, 0);
    EXPECT_TRUE(BandAreaPoints(Graph(1), 3).empty());
}

TEST(FftConstantParameter, HasNoNuValuesNoRatiosAndNoError) {
    LoadSpectralRecording(
        200, 64.5, [](int) { return 800.0; }, [](int) { return 0.0; });
    FftState() = PowerSpectrumState();
    FftState().normalized = true;
    FftState().dcFlag = false;  // the mean is removed whatever the stored flag says
    ASSERT_NO_THROW(ComputeBothGraphs());
    for (int g = 1; g <= 2; ++g) {
        const FftGraph& graph = FftResultsState().graphs[g];
        EXPECT_EQ(graph.reference, 0);
        EXPECT_EQ(graph.divisor, 1.0);
        EXPECT_FALSE(graph.curveShown);
        EXPECT_FALSE(graph.bands.nuAvailable);
        EXPECT_EQ(graph.bands.totalAbs, 0);
        EXPECT_EQ(graph.ratios.lfhf + graph.ratios.ccvLf + graph.ratios.ccvHf, "");
    }
    EXPECT_EQ(FftResultsState().graphs[2].mean, 0);  // SP is 0: no CCV either
}

}  // namespace
}  // namespace zelt
