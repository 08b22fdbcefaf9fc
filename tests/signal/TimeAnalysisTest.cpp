/*
 * Tests TTimeAnalysis, which takes the time signal of its main measuring point, and of a second
 * point for cross-correlation. It can remove the mean, scale and window that signal, applies the
 * chosen transform and leaves the outcome in ResultData. Each test loads samples with Load, sets
 * the transform and its parameters, calls AnalyzeData and compares the result with direct sums or
 * hand-worked values. Later tests search the result for extremes and zero crossings, destroy the
 * analysis and its points in either order, and check the ranges its setters keep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "common/Errors.h"
#include "signal/MeasuringPoint.h"
#include "signal/SignalErrors.h"
#include "signal/TimeAnalysis.h"

namespace zelt {
namespace {

constexpr double kPi = std::numbers::pi;
using Complex = std::complex<double>;

// With complex false, each sample takes one draw and the imaginary part stays 0, so the same seed
// gives different real parts in the two modes.
std::vector<Complex> RandomSamples(int n, unsigned seed, bool complex) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<Complex> samples(n);
    for (Complex& z : samples) z = {value(generator), complex ? value(generator) : 0.0};
    return samples;
}

// Sets a point to the samples, `duration` seconds long.
void Load(TSpectrumPoint& point, const std::vector<Complex>& samples, bool complex,
          double duration) {
    point.SetComplex(complex);
    point.SetLength(static_cast<int>(samples.size()));
    // The duration becomes the point's sample time, the length of the whole record.
    point.SetSampleTime(duration);
    for (size_t j = 0; j < samples.size(); ++j) {
        point.TimeSignal().Re()[j] = samples[j].real();
        if (complex) point.TimeSignal().Im()[j] = samples[j].imag();
    }
}

Complex ResultAt(const TTimeSignal& result, int i) {
    // A real result has no Im to read, so its imaginary part counts as 0.
    return {result.Re()[i], result.Complex() ? result.Im()[i] : 0.0};
}

// sum_j conj(a_j) b_(j+k) over the overlap.
Complex DirectCorrelation(const std::vector<Complex>& a, const std::vector<Complex>& b, int k) {
    Complex sum;
    // Products with j + k outside b are left out, so a lag beyond both records sums to 0.
    for (int j = 0; j < static_cast<int>(a.size()); ++j)
        if (j + k >= 0 && j + k < static_cast<int>(b.size())) sum += std::conj(a[j]) * b[j + k];
    return sum;
}

class TimeAnalysisFixture : public testing::Test {
  protected:
    void SetUp() override { analysis_.SetMPoint(&point_); }

    TSpectrumPoint point_;
    TTimeAnalysis analysis_;
};

TEST_F(TimeAnalysisFixture, WindowedCopyIsScaledWeightedAndTimedInMilliseconds) {
    const auto x = RandomSamples(64, 1, false);
    Load(point_, x, false, 32);
    analysis_.SetScaleFactor(2);
    // By default there is no mean removal and no weighting, so the result is the samples times the
    // scale factor 2.
    analysis_.AnalyzeData();
    const TTimeSignal& result = analysis_.ResultData();
    ASSERT_EQ(result.Length(), 64);
    EXPECT_DOUBLE_EQ(result.SampleTime(), 32);
    // TimeSpan is in milliseconds by default, so 32 s reads as 32000.
    EXPECT_DOUBLE_EQ(result.TimeSpan(), 32000);
    for (int j = 0; j < 64; ++j) EXPECT_DOUBLE_EQ(result.Re()[j], 2 * x[j].real());

    // The mean goes first; the window weights in time order.
    analysis_.SetRemoveDC(true);
    analysis_.SetScaleFactor(1);
    analysis_.SetWindow(TTimeWindow::wtHanning);
    analysis_.SetmSecs(false);
    analysis_.AnalyzeData();
    double mean = 0;
    for (const Complex& z : x) mean += z.real() / 64;
    for (int j = 0; j < 64; ++j) {
        // Hann weight with period 64: 0 at j = 0 and 1 at j = 32.
        const double w = 0.5 * (1 - std::cos(2 * kPi * j / 64));
        EXPECT_NEAR(result.Re()[j], (x[j].real() - mean) * w, 1e-12) << j;
    }
    EXPECT_DOUBLE_EQ(result.TimeSpan(), 32);
}

TEST_F(TimeAnalysisFixture, AutocorrelationMatchesTheDirectSumForEveryType) {
    for (bool complex : {false, true}) {
        const auto x = RandomSamples(128, 7, complex);
        Load(point_, x, complex, 64);
        analysis_.SetTransform(TTimeTransform::ttAutoCorr);
        analysis_.SetCorrTaps1(20);
        for (TAutoCorrType type :
             {TAutoCorrType::ctNormal, TAutoCorrType::ctBiased, TAutoCorrType::ctUnbiased}) {
            analysis_.SetAutoCorrType(type);
            analysis_.AnalyzeData();
            const TTimeSignal& result = analysis_.ResultData();
            ASSERT_EQ(result.Length(), 20);
            EXPECT_EQ(result.Complex(), complex);
            // The result's sample time covers the lags: 20 lags at 64 / 128 = 0.5 s apart give 10
            // s.
            EXPECT_DOUBLE_EQ(result.SampleTime(), 20 * 64.0 / 128);
            for (int k = 0; k < 20; ++k) {
                Complex expected = DirectCorrelation(x, x, k);
                if (type == TAutoCorrType::ctBiased) expected /= 128.0;
                // Unbiased mode divides lag k by the 128 - k products that overlap.
                if (type == TAutoCorrType::ctUnbiased) expected /= 128.0 - k;
                EXPECT_NEAR(std::abs(ResultAt(result, k) - expected), 0, 1e-12)
                    << complex << " type " << static_cast<int>(type) << " lag " << k;
            }
        }
    }
    // More lags than samples: the lags are cut to the record.
    Load(point_, RandomSamples(8, 9, false), false, 8);
    // Eight samples allow only lags 0 to 7, so CorrTaps1 itself is cut to 8, not just the output.
    analysis_.SetCorrTaps1(100);
    analysis_.AnalyzeData();
    EXPECT_EQ(analysis_.CorrTaps1(), 8);
    EXPECT_EQ(analysis_.ResultData().Length(), 8);
}

TEST_F(TimeAnalysisFixture, CrossCorrelationMatchesTheDirectSumOverItsLags) {
    TSpectrumPoint second;
    analysis_.SetSPoint(&second);
    analysis_.SetTransform(TTimeTransform::ttCrossCorr);
    for (bool complex : {false, true}) {
        const auto a = RandomSamples(64, 11, complex);
        const auto b = RandomSamples(32, 12, complex);
        Load(point_, a, complex, 64);
        Load(second, b, complex, 32);
        // CorrTaps1 is the highest lag and CorrTaps2 the lowest, so the result holds lags 3 to 10,
        // with lag k at index k - 3.
        analysis_.SetCorrTaps1(10);
        analysis_.SetCorrTaps2(3);
        analysis_.AnalyzeData();
        const TTimeSignal& result = analysis_.ResultData();
        ASSERT_EQ(result.Length(), 8);  // lags 3..10
        for (int k = 3; k <= 10; ++k)
            EXPECT_NEAR(std::abs(ResultAt(result, k - 3) - DirectCorrelation(a, b, k)), 0, 1e-12)
                << complex << " lag " << k;
    }

    // Lags beyond the records are cut to their lengths.
    Load(point_, RandomSamples(16, 13, false), false, 16);
    Load(second, RandomSamples(4, 14, false), false, 4);
    analysis_.SetCorrTaps1(50);
    analysis_.SetCorrTaps2(40);
    analysis_.AnalyzeData();
    // CorrTaps1 is cut to the main record of 16 and CorrTaps2 to the second record of 4, which
    // leaves 16 - 4 + 1 = 13 lags.
    EXPECT_EQ(analysis_.CorrTaps1(), 16);
    EXPECT_EQ(analysis_.CorrTaps2(), 4);
    EXPECT_EQ(analysis_.ResultData().Length(), 13);
}

TEST_F(TimeAnalysisFixture, CrossCorrelationRefusesMissingOrMismatchedPoints) {
    Load(point_, RandomSamples(16, 3, false), false, 16);
    analysis_.SetTransform(TTimeTransform::ttCrossCorr);
    struct Case {
        bool secondComplex;
        bool mainComplex;
        const char* message;
    };
    // The failures come in order: no second point, then an empty second point, then real and
    // complex points mixed either way round.
    try {
        analysis_.AnalyzeData();
        FAIL() << "no exception";
    } catch (const EMPointIsNil& error) {
        EXPECT_STREQ(error.what(), "SPoint = nil, no channel is attached!");
    }
    TSpectrumPoint second;
    analysis_.SetSPoint(&second);
    // A second point that was never loaded has length 0.
    EXPECT_THROW(analysis_.AnalyzeData(), EDataLengthIsZero);
    for (const Case& c : {Case{true, false, "MPoint <> Complex, SPoint = Complex"},
                          Case{false, true, "MPoint = Complex, SPoint <> Complex"}}) {
        Load(point_, RandomSamples(16, 3, c.mainComplex), c.mainComplex, 16);
        Load(second, RandomSamples(16, 4, c.secondComplex), c.secondComplex, 16);
        try {
            analysis_.AnalyzeData();
            FAIL() << "no exception for " << c.message;
        } catch (const EInvalidParameter& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(TimeAnalysisFixture, CosineTransformAndItsInverse) {
    const auto x = RandomSamples(32, 21, false);
    Load(point_, x, false, 32);
    analysis_.SetTransform(TTimeTransform::ttDct);
    analysis_.AnalyzeData();
    const TTimeSignal& result = analysis_.ResultData();
    EXPECT_EQ(result.Re()[0], 0);  // the mean term is dropped
    // The other coefficients follow the orthonormal DCT-II: sqrt(2 / 32) times the cosine sum with
    // angle pi (2j + 1) k / 64.
    for (int k = 1; k < 32; ++k) {
        double sum = 0;
        for (int j = 0; j < 32; ++j) sum += x[j].real() * std::cos(kPi * (2 * j + 1) * k / 64);
        EXPECT_NEAR(result.Re()[k], std::sqrt(2.0 / 32) * sum, 1e-12) << k;
    }

    // The inverse of the coefficients gives the samples back, less the dropped mean.
    std::vector<Complex> coefficients(32);
    for (int k = 0; k < 32; ++k) coefficients[k] = result.Re()[k];
    // The coefficients become the input of the next AnalyzeData. result still refers to
    // ResultData, so it shows the new output.
    Load(point_, coefficients, false, 32);
    analysis_.SetTransform(TTimeTransform::ttInverseDct);
    analysis_.AnalyzeData();
    double mean = 0;
    for (const Complex& z : x) mean += z.real() / 32;
    for (int j = 0; j < 32; ++j) EXPECT_NEAR(result.Re()[j], x[j].real() - mean, 1e-12) << j;
}

TEST_F(TimeAnalysisFixture, CepstrumShowsTheDelayOfAnEcho) {
    // Noise plus half of itself 37 samples later: the log spectrum ripples with period 37.
    const int n = 4096;
    const auto s = RandomSamples(n, 31, false);
    std::vector<Complex> x(n);
    // The echo starts only at j = 37, so the first 37 samples hold the noise alone.
    for (int j = 0; j < n; ++j) x[j] = s[j] + (j >= 37 ? 0.5 * s[j - 37] : 0.0);
    Load(point_, x, false, n);
    analysis_.SetTransform(TTimeTransform::ttCepstrum);
    analysis_.SetWindow(TTimeWindow::wtHanning);
    analysis_.AnalyzeData();
    const TTimeSignal& result = analysis_.ResultData();
    // The cepstrum keeps n / 2 values, and the first two are set to 0. The peak search therefore
    // starts at index 2, and the largest value should sit at the 37-sample delay.
    ASSERT_EQ(result.Length(), n / 2);
    EXPECT_EQ(result.Re()[0], 0);
    EXPECT_EQ(result.Re()[1], 0);
    const double* peak = std::max_element(result.Re() + 2, result.Re() + n / 2);
    EXPECT_EQ(peak - result.Re(), 37);
    EXPECT_EQ(analysis_.Averages(), 1);
}

TEST_F(TimeAnalysisFixture, ExtremesAndZeroCrossingsOfTheResult) {
    // Samples 0.1 s apart: -1, -0.5, 1, 2, 1, 0.5, -1, -2, -1, 3.
    const std::vector<double> y = {-1, -0.5, 1, 2, 1, 0.5, -1, -2, -1, 3};
    std::vector<Complex> samples(16, Complex(3));
    std::copy(y.begin(), y.end(), samples.begin());
    // Sixteen samples over 1.6 s give the 0.1 s spacing. Samples 10 to 15 hold 3, so the record is
    // flat from sample 9 on.
    Load(point_, samples, false, 1.6);
    analysis_.SetmSecs(false);
    analysis_.AnalyzeData();

    double t = 0.2;
    // Maximum moves t from 0.2 to the peak of 2 at 0.3, and Minimum moves 0.5 to the trough of -2
    // at 0.7.
    analysis_.Maximum(t);
    EXPECT_NEAR(t, 0.3, 1e-12);
    t = 0.5;
    analysis_.Minimum(t);
    EXPECT_NEAR(t, 0.7, 1e-12);

    struct Case {
        double from;
        double expected;  // NaN: nothing found, t stays
    };
    const double none = std::nan("");
    // Crossings are placed by linear interpolation. From -0.5 at 0.1 s to 1 at 0.2 s, the zero
    // lies a third of the step on, at 0.1 + 0.1 / 3. From -1 to 3 it lies a quarter of the step
    // on.
    const Case cases[] = {
        {0.0, 0.1 + 0.1 / 3},  // rising ahead: between -0.5 and 1
        {0.4, 0.5 + 0.1 / 3},  // falling ahead: between 0.5 and -1
        {0.2, 0.1 + 0.1 / 3},  // rising above 0: back to where it crossed
        {0.6, 0.5 + 0.1 / 3},  // falling below 0: back to where it crossed
        {-5, 0.1 + 0.1 / 3},   // a negative time starts at 0
        {0.8, 0.8 + 0.1 / 4},  // rising through the last pair: between -1 and 3
        {1.2, none},           // flat from here on: nothing found
    };
    for (const Case& c : cases) {
        t = c.from;
        double v = -99;
        analysis_.ZeroCrossing(t, v);
        if (std::isnan(c.expected)) {
            // With no crossing, t stays and v gets the sample value at t, which is 3 here.
            EXPECT_DOUBLE_EQ(t, c.from);
            EXPECT_EQ(v, 3);
        } else {
            EXPECT_NEAR(t, c.expected, 1e-12) << c.from;
            EXPECT_NEAR(v, 0, 1e-12) << c.from;
        }
    }

    // A time that is not a number names no sample.
    t = none;
    double v = 0;
    EXPECT_THROW(analysis_.ZeroCrossing(t, v), EInvalidOp);
    EXPECT_THROW(analysis_.Maximum(t), EInvalidOp);

    TTimeAnalysis empty;
    // An analysis that never ran AnalyzeData has no result to search, so it throws
    // EDataLengthIsZero.
    EXPECT_THROW(empty.ZeroCrossing(t, v), EDataLengthIsZero);
}

TEST_F(TimeAnalysisFixture, ZeroCrossingSearchStopsAtTheLastPair) {
    // Falling all the way without a crossing: the search must not read past the record.
    std::vector<Complex> samples(8);
    // The values run from 10 down to 3 with no sign change, so the search runs up to the final
    // pair, samples 6 and 7.
    for (int j = 0; j < 8; ++j) samples[j] = 10.0 - j;
    Load(point_, samples, false, 8);
    analysis_.AnalyzeData();
    double t = 1;
    double v = 0;
    analysis_.ZeroCrossing(t, v);
    EXPECT_DOUBLE_EQ(t, 1);
    // Nothing is found: t stays at 1 s and v holds sample 1, which is 9.
    EXPECT_DOUBLE_EQ(v, 9);
}

TEST(TimeAnalysis, PointsThatAreDestroyedAreLetGo) {
    TTimeAnalysis analysis;
    {
        TSpectrumPoint main;
        auto second = std::make_unique<TSpectrumPoint>();
        analysis.SetMPoint(&main);
        analysis.SetSPoint(second.get());
        // Destroying the second point clears the analysis's SPoint, while MPoint still names main.
        second.reset();
        EXPECT_EQ(analysis.SPoint(), nullptr);
        EXPECT_EQ(analysis.MPoint(), &main);
        // One point in both roles, then moved off one of them: it still reports its end.
        analysis.SetSPoint(&main);
        TSpectrumPoint other;
        analysis.SetMPoint(&other);
        // When main leaves scope it is still the second point, so SPoint must be cleared again,
        // even though main was replaced and then dropped as MPoint.
        analysis.SetMPoint(nullptr);
    }
    EXPECT_EQ(analysis.SPoint(), nullptr);

    // An analysis that goes first unregisters from both points.
    TSpectrumPoint main, second;
    {
        // The analysis is destroyed first here, and the points it registered with are destroyed
        // later, at the end of the test.
        TTimeAnalysis shortLived;
        shortLived.SetMPoint(&main);
        shortLived.SetSPoint(&second);
    }
}

TEST(TimeAnalysis, SettersKeepTheirRanges) {
    TTimeAnalysis analysis;
    // Without a main point, the first tap count is ignored and keeps its default of 100.
    analysis.SetCorrTaps1(5);  // no point: ignored
    EXPECT_EQ(analysis.CorrTaps1(), 100);
    TSpectrumPoint main, second;
    analysis.SetMPoint(&main);
    analysis.SetCorrTaps2(50);  // no second point: ignored
    EXPECT_EQ(analysis.CorrTaps2(), 0);
    analysis.SetSPoint(&second);
    analysis.SetCorrTaps1(1);
    // CorrTaps1 is at least 2, and CorrTaps2 stays below CorrTaps1: 7 becomes 1 while CorrTaps1 is
    // 2.
    EXPECT_EQ(analysis.CorrTaps1(), 2);
    analysis.SetCorrTaps2(7);
    EXPECT_EQ(analysis.CorrTaps2(), 1);
    analysis.SetCorrTaps1(20);
    analysis.SetCorrTaps2(15);
    analysis.SetCorrTaps1(10);
    // Lowering CorrTaps1 to 10 pulls CorrTaps2 down from 15 to 9.
    EXPECT_EQ(analysis.CorrTaps2(), 9);
    analysis.SetCorrTaps2(-4);
    EXPECT_EQ(analysis.CorrTaps2(), 0);

    analysis.SetAverages(5);
    // Out-of-range values do not stand: 5 averages reads back 0, window size 3 reads 8, and
    // sidelobe attenuation 500 reads 300.
    EXPECT_EQ(analysis.Averages(), 0);
    analysis.SetWindowSize(3);
    EXPECT_EQ(analysis.WindowSize(), 8);
    analysis.SetSidelobeAtt(500);
    EXPECT_EQ(analysis.SidelobeAtt(), 300);
    // KaiserBeta follows the attenuation that was kept: 0.12438 × (300 + 6.3).
    EXPECT_NEAR(analysis.KaiserBeta(), 0.12438 * 306.3, 1e-9);
}

}  // namespace
}  // namespace zelt
