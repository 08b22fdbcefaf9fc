/*
 * Drives TFFTAnalysis through its public setters on fixture records and checks the spectra, marks,
 * averaging state and errors it produces. Each fixture test fills a TSpectrumPoint, binds it with
 * SetMPoint, adjusts the window, spectrum type, padding, averaging or scaling, then calls
 * AnalyzeData and reads ResultSpectrum, whose Re holds the bin value and Im the phase in degrees.
 * Settings stay on analysis_ between AnalyzeData calls within one test, so each case in a loop
 * inherits what earlier iterations set. The last tests cover setter clamping, window tables that
 * cannot be computed, and the exception class and text of each failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "common/Errors.h"
#include "signal/FFTAnalysis.h"
#include "signal/MeasuringPoint.h"
#include "signal/SignalErrors.h"

namespace zelt {
namespace {

constexpr double kPi = std::numbers::pi;

// A point of n samples, one second apart, filled from x(j).
class AnalysisFixture : public testing::Test {
  protected:
    // SetLength must come first because it sizes the time signal the loop writes into.
    // SetSampleTime(n) makes the record last n seconds, so bin k sits at k/n Hz. The point is
    // bound only after its samples are written.
    void Fill(int n, const std::function<double(int)>& x) {
        point_.SetLength(n);
        point_.SetSampleTime(n);
        for (int j = 0; j < n; ++j) point_.TimeSignal().Re()[j] = x(j);
        analysis_.SetMPoint(&point_);
    }
    // Reads bin k of the result in whatever type and scale are set. PhaseBin reads Im, which these
    // tests compare against degrees.
    double Bin(int k) const { return analysis_.ResultSpectrum().Re()[k]; }
    double PhaseBin(int k) const { return analysis_.ResultSpectrum().Im()[k]; }

    TSpectrumPoint point_;
    TFFTAnalysis analysis_;
};

// 3 sin(2 pi 8 j / 128 + 30 deg) + 1.5 cos(2 pi 20 j / 128) + 4.
double TwoSines(int j) {
    // With the rectangular window, bin 8 holds 3 and bin 20 holds 1.5. The constant 4 is removed
    // by the default DC dump, so bin 0 stays 0.
    return 3 * std::sin(2 * kPi * 8 * j / 128 + kPi / 6) + 1.5 * std::cos(2 * kPi * 20 * j / 128) +
           4;
}

TEST_F(AnalysisFixture, TwoSinesShowTheirAmplitudesForEachSpectrumType) {
    Fill(128, TwoSines);
    struct Case {
        TTimeWindow window;
        TSpectrumType type;
        std::vector<std::pair<int, double>> amplitudeBins;  // all other bins are 0
    };
    const std::vector<std::pair<int, double>> rectangular = {{8, 3}, {20, 1.5}};
    // Hanning leaks half of each peak into both neighbours: 3 at bin 8 leaves 1.5 at bins 7 and 9.
    // The centre bin still reads the true amplitude, so the window's gain is corrected.
    const std::vector<std::pair<int, double>> hanning = {{7, 1.5},   {8, 3},    {9, 1.5},
                                                         {19, 0.75}, {20, 1.5}, {21, 0.75}};
    const Case cases[] = {
        {TTimeWindow::wtRectangular, TSpectrumType::stAmplt, rectangular},
        {TTimeWindow::wtRectangular, TSpectrumType::stRMS, rectangular},
        {TTimeWindow::wtRectangular, TSpectrumType::stPower, rectangular},
        {TTimeWindow::wtHanning, TSpectrumType::stAmplt, hanning},
        {TTimeWindow::wtHanning, TSpectrumType::stRMS, hanning},
        {TTimeWindow::wtHanning, TSpectrumType::stPower, hanning},
    };
    for (const Case& c : cases) {
        analysis_.SetWindow(c.window);
        analysis_.SetSpectrumType(c.type);
        analysis_.AnalyzeData();
        // 128 real samples give 64 bins, each 1/128 Hz wide.
        ASSERT_EQ(analysis_.ResultSpectrum().Length(), 64);
        EXPECT_DOUBLE_EQ(analysis_.ResultSpectrum().BinWidth(), 1.0 / 128);
        std::vector<double> expected(64, 0.0);
        for (const auto& [bin, amplitude] : c.amplitudeBins) expected[bin] = amplitude;
        for (int k = 0; k < 64; ++k) {
            double value = expected[k];
            // Only one of these two branches applies per case. RMS multiplies the amplitude by
            // 1/sqrt(2), so 3 becomes about 2.1213. Power squares the amplitude itself, so 3
            // becomes 9.
            if (c.type == TSpectrumType::stRMS) value *= 0.707106781;
            if (c.type == TSpectrumType::stPower) value *= value;
            EXPECT_NEAR(Bin(k), value, 1e-6) << "window " << static_cast<int>(c.window) << " type "
                                             << static_cast<int>(c.type) << " bin " << k;
        }
    }
}

// The fixture's defaults apply here, including the rectangular window. A sine that starts at +30
// degrees therefore reads 30 at its own bin.
TEST_F(AnalysisFixture, PhaseIsThatOfASineAtTheFirstSample) {
    Fill(128, TwoSines);
    analysis_.AnalyzeData();
    EXPECT_NEAR(PhaseBin(8), 30, 1e-9);
    EXPECT_NEAR(PhaseBin(20), 90, 1e-9);  // a cosine is a sine at 90 degrees
}

TEST_F(AnalysisFixture, WindowWeightsTheSamplesInTheirOwnTimeOrder) {
    struct Case {
        TTimeWindow window;
        int impulseAt;
        double weight;  // w[impulseAt]
        double gain;
    };
    // The last Hanning weight is not 0 because the cosine runs over 128 steps, not 127. The
    // exponent cases weight the first sample 1 and the last 0.01.
    const double hannLast = 0.5 * (1 - std::cos(2 * kPi * 127 / 128));
    const Case cases[] = {
        {TTimeWindow::wtExponent, 0, 1, 2.55832615},
        {TTimeWindow::wtExponent, 127, 0.01, 2.55832615},
        {TTimeWindow::wtHanning, 0, 0, 2},
        {TTimeWindow::wtHanning, 127, hannLast, 2},
    };
    // DC dump is off because removing the impulse's mean of 1/128 would shift every sample and
    // spoil the flat spectrum.
    analysis_.SetDCDump(false);
    for (const Case& c : cases) {
        Fill(128, [&c](int j) { return j == c.impulseAt ? 1.0 : 0.0; });
        analysis_.SetWindow(c.window);
        analysis_.AnalyzeData();
        // An impulse has a flat spectrum: every bin holds 2 G w / N.
        for (int k : {0, 1, 31, 63}) EXPECT_NEAR(Bin(k), 2 * c.gain * c.weight / 128, 1e-12);
    }
}

TEST_F(AnalysisFixture, MeanRemovalLeavesNothingOfAConstant) {
    // With DC dump on, the mean 5 is subtracted and every bin vanishes.
    Fill(64, [](int) { return 5.0; });
    analysis_.AnalyzeData();
    for (int k = 0; k < 32; ++k) EXPECT_NEAR(Bin(k), 0, 1e-12) << k;

    analysis_.SetDCDump(false);
    analysis_.AnalyzeData();
    // With DC dump off, bin 0 reads 2 * 5 = 10. It gets the same 2/N factor as the other bins, not
    // 1/N.
    EXPECT_NEAR(Bin(0), 10, 1e-12);  // bin 0 is scaled like every other bin
    for (int k = 1; k < 32; ++k) EXPECT_NEAR(Bin(k), 0, 1e-12) << k;
}

TEST_F(AnalysisFixture, HanningSpreadsABinSineOverItsNeighbours) {
    // The sine sits exactly on bin 8 of 512 samples, so Hanning leakage reaches only bins 7 and 9.
    Fill(512, [](int j) { return 3 * std::sin(2 * kPi * 8 * j / 512); });
    analysis_.SetWindow(TTimeWindow::wtHanning);
    analysis_.AnalyzeData();
    EXPECT_NEAR(Bin(8), 3, 1e-9);
    EXPECT_NEAR(Bin(7), 1.5, 1e-9);
    EXPECT_NEAR(Bin(9), 1.5, 1e-9);
}

TEST_F(AnalysisFixture, ZeroPaddingRefinesTheBinsAndKeepsTheAmplitude) {
    // Padding by 4 appends 3072 zeros to the 1024 samples, so index 3071 lies in the padding. The
    // work length of 4096 yields 2048 bins of width 1/4096 Hz. The sine moves from bin 16 to bin
    // 64, and its amplitude of 2 is kept.
    Fill(1024, [](int j) { return 2 * std::sin(2 * kPi * 16 * j / 1024); });
    analysis_.SetZeroPadding(4);
    analysis_.AnalyzeData();
    EXPECT_EQ(analysis_.WorkLength(), 4096);
    EXPECT_EQ(analysis_.WorkSignal().Re()[3071], 0);
    EXPECT_EQ(analysis_.ResultSpectrum().Length(), 2048);
    EXPECT_DOUBLE_EQ(analysis_.ResultSpectrum().BinWidth(), 1.0 / (4 * 1024));
    EXPECT_NEAR(Bin(64), 2, 1e-9);
}

// Decibels are 20 log10 relative to the largest bin. Bin 8 (3) reads 0 dB and bin 20 (1.5) about
// -6.02 dB. The test expects no bin below -120 dB.
TEST_F(AnalysisFixture, DecibelsAreCountedFromTheLargestBin) {
    Fill(128, TwoSines);
    analysis_.SetWindow(TTimeWindow::wtHanning);
    analysis_.SetLogarithmic(true);
    analysis_.AnalyzeData();
    const TSpectrum& spectrum = analysis_.ResultSpectrum();
    EXPECT_NEAR(spectrum.MaxValue(), 0, 1e-12);
    EXPECT_GE(spectrum.MinValue(), -120);
    EXPECT_NEAR(Bin(20), 20 * std::log10(0.5), 1e-6);
    std::vector<double> amplitude(spectrum.Re(), spectrum.Re() + 64);

    // Power in dB matches amplitude in dB, because 10 log10 of a squared ratio equals 20 log10 of
    // the ratio.
    analysis_.SetSpectrumType(TSpectrumType::stPower);
    analysis_.AnalyzeData();
    for (int k = 0; k < 64; ++k) EXPECT_NEAR(Bin(k), amplitude[k], 1e-5) << k;

    // Switching back to linear restores the values without a new transform.
    analysis_.SetLogarithmic(false);
    // The power of bin 8 is 3 squared.
    EXPECT_NEAR(Bin(8), 9, 1e-5);
}

TEST_F(AnalysisFixture, MarksFollowTheSpectrumAndTheExactFrequency) {
    Fill(128, TwoSines);
    // A mark on list 1 at bin 8's frequency. AnalyzeData fills in its amplitude and phase from the
    // result.
    analysis_.ResultSpectrum().MarkList(1).Add(TMark{8.0 / 128, 0, 0, 0, 0, 0});
    analysis_.AnalyzeData();
    TMark mark;
    analysis_.ResultSpectrum().MarkList(1).GetMark(0, mark);
    EXPECT_NEAR(mark.Amplitude, 3, 1e-9);
    EXPECT_NEAR(mark.Phase, 30, 1e-9);
    // The test expects a peak width of 6 for the default window.
    EXPECT_EQ(analysis_.ResultSpectrum().PeakWidth(), 6);

    // With an interpolation the value comes from the work signal at exactly that frequency.
    analysis_.SetInterpolation(TInterpolation::itQuadratic);
    analysis_.AnalyzeData();
    analysis_.ResultSpectrum().MarkList(1).GetMark(0, mark);
    EXPECT_NEAR(mark.Amplitude, 3, 1e-9);
    EXPECT_NEAR(mark.Phase, 30, 1e-9);
    // Amplt evaluates a single frequency. With interpolation set, 20/128 Hz returns the cosine's
    // 1.5.
    EXPECT_NEAR(analysis_.Amplt(20.0 / 128), 1.5, 1e-9);
}

TEST_F(AnalysisFixture, PeakWidthGrowsWithTheAttenuationOfKaiserAndChebyshev) {
    Fill(64, TwoSines);
    analysis_.SetWindow(TTimeWindow::wtKaiser);
    analysis_.SetSidelobeAtt(120);
    analysis_.AnalyzeData();
    // Kaiser at 120 dB attenuation widens the peak to 12 bins, while Hamming stays at 6.
    EXPECT_EQ(analysis_.ResultSpectrum().PeakWidth(), 12);
    analysis_.SetWindow(TTimeWindow::wtHamming);
    analysis_.AnalyzeData();
    EXPECT_EQ(analysis_.ResultSpectrum().PeakWidth(), 6);
}

TEST_F(AnalysisFixture, AveragingKeepsMeanAndStandardDeviation) {
    analysis_.SetDCDump(false);
    analysis_.SetAveraging(TAveraging::avInfiniteLinear);
    analysis_.SetStandardDeviation(true);
    // Bin 0 values of 2, 4 and 6 have a mean of 4. Their sample deviation uses n - 1: squared
    // deviations sum to 8, 8 / 2 = 4, and the root is 2.
    for (double level : {1.0, 2.0, 3.0}) {  // bin 0 holds 2, 4, 6
        Fill(16, [level](int) { return level; });
        analysis_.AnalyzeData();
    }
    EXPECT_EQ(analysis_.Averaged(), 3u);
    EXPECT_NEAR(analysis_.Accumulator().Re()[0], 4, 1e-12);
    EXPECT_NEAR(Bin(0), 4, 1e-12);
    EXPECT_NEAR(analysis_.StdDevSpectrum().Re()[0], 2, 1e-12);
    EXPECT_EQ(analysis_.ResultSpectrum().AveragedCount(), 3);

    // The result switches to the deviation without another AnalyzeData.
    analysis_.SetGetStandardDeviation(true);
    EXPECT_NEAR(Bin(0), 2, 1e-12);

    // A run that ended with a deviation of NaN (a sample that was not a number) leaves
    // nothing behind in the next one.
    analysis_.SetGetStandardDeviation(false);
    // ResetAveraging starts a new run. The NaN record makes bin 0's deviation NaN.
    analysis_.ResetAveraging();
    for (double level : {0.0, std::nan("")}) {
        Fill(16, [level](int) { return level; });
        analysis_.AnalyzeData();
    }
    EXPECT_TRUE(std::isnan(analysis_.StdDevSpectrum().Re()[0]));
    analysis_.ResetAveraging();
    for (double level : {1.0, 2.0}) {  // bin 0 holds 2, 4
        Fill(16, [level](int) { return level; });
        analysis_.AnalyzeData();
    }
    // Values 2 and 4 give squared deviations summing to 2, divided by n - 1 = 1, so the deviation
    // is sqrt(2). Nothing of the NaN run remains.
    EXPECT_NEAR(analysis_.StdDevSpectrum().Re()[0], std::sqrt(2.0), 1e-12);
}

TEST_F(AnalysisFixture, FiniteAveragingStopsAtItsTarget) {
    analysis_.SetDCDump(false);
    analysis_.SetAveraging(TAveraging::avFiniteLinear);
    analysis_.SetAverages(2);
    // A target of 2 keeps levels 1 and 2 (bins 2 and 4, mean 3) and ignores the third record at
    // 30.
    for (double level : {1.0, 2.0, 30.0}) {
        Fill(16, [level](int) { return level; });
        analysis_.AnalyzeData();
    }
    EXPECT_EQ(analysis_.Averaged(), 2u);
    EXPECT_NEAR(Bin(0), 3, 1e-12);

    // A target of 0 takes one spectrum.
    analysis_.SetAverages(0);
    analysis_.ResetAveraging();
    for (double level : {1.0, 2.0}) {
        Fill(16, [level](int) { return level; });
        analysis_.AnalyzeData();
    }
    EXPECT_EQ(analysis_.Averaged(), 1u);
    // Only the first record, at level 1, is kept.
    EXPECT_NEAR(Bin(0), 2, 1e-12);

    // Peak hold keeps the larger of 4 and 2 in each bin.
    analysis_.SetAveraging(TAveraging::avPeakHold);
    analysis_.SetAverages(5);
    for (double level : {2.0, 1.0}) {
        Fill(16, [level](int) { return level; });
        analysis_.AnalyzeData();
    }
    EXPECT_NEAR(Bin(0), 4, 1e-12);
}

TEST_F(AnalysisFixture, ComplexRecordIsTransformedInReverseOrder) {
    // SetComplex comes before SetLength, so the time signal gets an imaginary part and the
    // spectrum has 64 bins rather than 32.
    point_.SetComplex(true);
    point_.SetLength(64);
    point_.SetSampleTime(64);
    for (int j = 0; j < 64; ++j) {
        point_.TimeSignal().Re()[j] = std::cos(2 * kPi * 5 * j / 64);
        point_.TimeSignal().Im()[j] = std::sin(2 * kPi * 5 * j / 64);
    }
    analysis_.SetMPoint(&point_);
    analysis_.SetDCDump(false);
    analysis_.AnalyzeData();
    ASSERT_EQ(analysis_.ResultSpectrum().Length(), 64);
    // The reversal mirrors the frequency of a complex record: +5 lands in bin 64 - 5.
    for (int k = 0; k < 64; ++k) EXPECT_NEAR(Bin(k), k == 59 ? 1 : 0, 1e-12) << k;

    // Real and complex records of one length take turns: each transform is prepared for
    // its own kind.
    point_.SetComplex(false);
    point_.SetLength(64);
    for (int j = 0; j < 64; ++j) point_.TimeSignal().Re()[j] = std::cos(2 * kPi * 5 * j / 64);
    analysis_.AnalyzeData();
    // PreparedLength reports, for each kind, the length its transform was set up for.
    EXPECT_EQ(analysis_.PreparedLength(false), 64);
    EXPECT_EQ(analysis_.PreparedLength(true), 64);
    for (int k = 0; k < 32; ++k) EXPECT_NEAR(Bin(k), k == 5 ? 1 : 0, 1e-12) << k;
}

TEST(FFTAnalysis, SettersKeepTheirRanges) {
    TFFTAnalysis analysis;
    EXPECT_TRUE(analysis.DCDump());
    // A fresh analysis has DC dump on and a Kaiser beta of about 5.4816 at the default
    // attenuation.
    EXPECT_NEAR(analysis.KaiserBeta(), 5.4816, 1e-4);
    struct Attenuation {
        double set, stored, beta;
    };
    for (const Attenuation& a :
         {Attenuation{500, 300, 0.12438 * 306.3}, Attenuation{5, 13, 0},
          Attenuation{60, 60, 8.1622}, Attenuation{61, 61, 0.12438 * 67.3}}) {
        analysis.SetSidelobeAtt(a.set);
        EXPECT_EQ(analysis.SidelobeAtt(), a.stored);
        EXPECT_NEAR(analysis.KaiserBeta(), a.beta, 1e-4);
    }
    // Zero padding rounds up to a power of two, so 3 becomes 4, and 0 becomes 1. A negative value
    // throws EInvalidOp.
    for (const auto& [set, stored] : {std::pair{3, 4}, {0, 1}, {16, 16}, {1, 1}}) {
        analysis.SetZeroPadding(set);
        EXPECT_EQ(analysis.ZeroPadding(), stored);
    }
    EXPECT_THROW(analysis.SetZeroPadding(-2), EInvalidOp);
    analysis.SetLogSpan(TLogSpan::ls200);
    EXPECT_EQ(analysis.LogSpanDB(), 200);
    // Fewer than 2 THD harmonics is raised to 2. The trace interval is capped at 100, and an
    // exponential decay of 0 is raised to 1.
    analysis.SetTHDHarmonics(1);
    EXPECT_EQ(analysis.THDHarmonics(), 2);
    analysis.SetTraceInterval(150);
    EXPECT_EQ(analysis.TraceInterval(), 100);
    analysis.SetExponentialDecay(0);
    EXPECT_EQ(analysis.ExponentialDecay(), 1);
    // Changing the spectrum type clears the averaged count that SetAveraged stored.
    analysis.SetAveraged(4);
    analysis.SetSpectrumType(TSpectrumType::stRMS);
    EXPECT_EQ(analysis.Averaged(), 0u);
}

TEST_F(AnalysisFixture, WindowNeedsAPointAndAComputableTable) {
    TFFTAnalysis unbound;
    // With no point bound, SetWindow leaves the window rectangular. Binding an 8-sample point
    // afterwards does not apply the earlier request.
    unbound.SetWindow(TTimeWindow::wtHanning);
    EXPECT_EQ(unbound.Window(), TTimeWindow::wtRectangular);
    TSpectrumPoint point;
    point.SetLength(8);
    unbound.SetMPoint(&point);
    EXPECT_EQ(unbound.Window(), TTimeWindow::wtRectangular);

    struct Case {
        TTimeWindow window;
        int length;
    };
    // Chebyshev at 4 samples and Kaiser and exponent at 1 sample cannot be computed, so SetWindow
    // throws EFloatingPointErr.
    for (const Case& c : {Case{TTimeWindow::wtChebyshev, 4}, Case{TTimeWindow::wtKaiser, 1},
                          Case{TTimeWindow::wtExponent, 1}}) {
        TSpectrumPoint small;
        small.SetLength(c.length);
        TFFTAnalysis analysis;
        analysis.SetMPoint(&small);
        analysis.SetWindow(TTimeWindow::wtHamming);
        try {
            analysis.SetWindow(c.window);
            FAIL() << "no exception for window " << static_cast<int>(c.window);
        } catch (const EFloatingPointErr& error) {
            EXPECT_STREQ(error.what(), "AmpltAnalysis.SetTimeWindow");
        }
        EXPECT_EQ(analysis.Window(), TTimeWindow::wtHamming);  // the old table stays in use
    }
}

TEST_F(AnalysisFixture, FailuresRaiseTheirClassesAndTexts) {
    TFFTAnalysis unbound;
    try {
        // Analysing without a bound point throws EMPointIsNil.
        unbound.AnalyzeData();
        FAIL() << "no exception";
    } catch (const EMPointIsNil& error) {
        EXPECT_STREQ(error.what(), "MPoint = nil");
    }

    Fill(8, [](int j) { return j; });
    analysis_.SetInterpolation(TInterpolation::itNumeric);
    try {
        // Amplt with numeric interpolation before any AnalyzeData throws ENotInitialized.
        analysis_.Amplt(0.25);
        FAIL() << "no exception";
    } catch (const ENotInitialized& error) {
        EXPECT_STREQ(error.what(), "Goertz not initalized!");
    }

    // A real record of one sample has no bins; the transform order would be log2(0).
    TSpectrumPoint single;
    single.SetLength(1);
    single.SetSampleTime(1);
    single.TimeSignal().Re()[0] = 1;
    TFFTAnalysis analysis;
    analysis.SetMPoint(&single);
    EXPECT_THROW(analysis.AnalyzeData(), EZeroDivide);

    // An inactive point or analysis changes nothing.
    point_.SetActive(false);
    analysis_.AnalyzeData();
    // No analysis has run on this fixture, so the Goertzel state for real records is still not
    // ready.
    EXPECT_FALSE(analysis_.GoertzelReadyReal());
}

}  // namespace
}  // namespace zelt
