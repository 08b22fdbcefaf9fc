#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "common/Errors.h"
#include "signal/FFTAnalysis.h"
#include "signal/MeasuringPoint.h"
#include "signal/SignalErrors.h"

namespace zelt {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

// A real point of n samples, one second apart.
class PeakFixture : public testing::Test {
  protected:
    void Fill(int n, const std::function<double(int)>& x) {
        point_.SetLength(n);
        point_.SetSampleTime(n);
        for (int j = 0; j < n; ++j) point_.TimeSignal().Re()[j] = x(j);
        analysis_.SetMPoint(&point_);
        analysis_.SetDCDump(false);
    }
    std::vector<TMark> Marks() {
        std::vector<TMark> marks(analysis_.ResultSpectrum().Marks().Count());
        for (int i = 0; i < static_cast<int>(marks.size()); ++i)
            analysis_.ResultSpectrum().Marks().GetMark(i, marks[i]);
        return marks;
    }

    TSpectrumPoint point_;
    TFFTAnalysis analysis_;
};

// 2 sin(2 pi f j + 40 deg) with f 100.3 bins of a 1024-sample record.
constexpr double kBetweenBins = 100.3 / 1024;
double SineBetweenBins(int j) {
    return 2 * std::sin(2 * kPi * kBetweenBins * j + 40 * kDegree);
}

TEST_F(PeakFixture, EachInterpolationRecoversASineBetweenBinsWithinItsAccuracy) {
    // The estimators on bin magnitudes suit a tapered window, Quinn's and Jain's the
    // rectangular one; the numeric search is limited only by its step. The bin estimators
    // start from the local maximum of the bins, the numeric search from the frequency given.
    struct Case {
        TInterpolation method;
        TTimeWindow window;
        double binError;  // frequency, in bins
        double amplitudeError;
    };
    const Case cases[] = {
        {TInterpolation::itNumeric, TTimeWindow::wtHanning, 1e-6, 1e-6},
        {TInterpolation::itQuadratic, TTimeWindow::wtHanning, 0.08, 0.01},
        {TInterpolation::itBarycentric, TTimeWindow::wtHanning, 0.1, 0.02},
        {TInterpolation::itQuinnFirst, TTimeWindow::wtRectangular, 2e-3, 5e-3},
        {TInterpolation::itQuinnSecond, TTimeWindow::wtRectangular, 2e-3, 5e-3},
        {TInterpolation::itJain, TTimeWindow::wtRectangular, 2e-3, 5e-3},
    };
    Fill(1024, SineBetweenBins);
    for (const Case& c : cases) {
        analysis_.SetWindow(c.window);
        analysis_.SetInterpolation(c.method);
        analysis_.AnalyzeData();
        const double start = c.method == TInterpolation::itNumeric ? 99.8 : 98.0;
        const double estimate = analysis_.PeakApproximate(start / 1024);
        const auto method = static_cast<int>(c.method);
        EXPECT_NEAR(estimate * 1024, kBetweenBins * 1024, c.binError) << method;
        EXPECT_NEAR(analysis_.Amplt(estimate), 2, c.amplitudeError) << method;
        // The phase is that of the sine at the first sample; a frequency error of e bins
        // turns it by about 180 e degrees over the record.
        EXPECT_NEAR(analysis_.Phase(estimate), 40, 200 * c.binError + 0.3) << method;
    }

    // Without an interpolation the estimate is the largest bin and its value.
    analysis_.SetInterpolation(TInterpolation::itNone);
    analysis_.AnalyzeData();
    EXPECT_DOUBLE_EQ(analysis_.PeakApproximate(97.0 / 1024), 100.0 / 1024);
}

TEST_F(PeakFixture, EstimatorsOnTheComplexBinsFindAPeakBelowTheLargestBin) {
    // 100.7 bins: the largest bin is 101, the peak lies 0.3 bins below it, which takes the
    // other branch of the estimators that choose between the bins below and above.
    constexpr double kBelowBin = 100.7 / 1024;
    Fill(1024, [](int j) { return std::sin(2 * kPi * kBelowBin * j); });
    analysis_.SetWindow(TTimeWindow::wtRectangular);
    for (const TInterpolation method :
         {TInterpolation::itQuinnFirst, TInterpolation::itQuinnSecond, TInterpolation::itJain}) {
        analysis_.SetInterpolation(method);
        analysis_.AnalyzeData();
        EXPECT_NEAR(analysis_.PeakApproximate(101.0 / 1024) * 1024, 100.7, 2e-3)
            << static_cast<int>(method);
    }
}

TEST_F(PeakFixture, EstimatesThatDivideByZeroFailAsTheArithmeticWould) {
    // A silent record gives three equal bins around every mark: the quadratic estimate is
    // 0 / 0, and the averaged spectrum is then read at the frequency estimated.
    Fill(64, [](int) { return 0.0; });
    analysis_.SetAveraging(TAveraging::avInfiniteLinear);
    analysis_.SetInterpolation(TInterpolation::itQuadratic);
    analysis_.SetPeakTrace(TPeakTrace::ptCurrent);
    analysis_.ResultSpectrum().Marks().Add(TMark{10.0 / 64});
    EXPECT_THROW(analysis_.AnalyzeData(), EInvalidOp);
    EXPECT_THROW(analysis_.Amplt(std::nan("")), EInvalidOp);
}

TEST_F(PeakFixture, FilterPeakRemovesTheMarkedSine) {
    // A sine between bins over a smaller one that must stay.
    const auto other = [](int j) { return 0.5 * std::sin(2 * kPi * 300 * j / 1024.0); };
    Fill(1024, [&](int j) { return SineBetweenBins(j) + other(j); });
    analysis_.SetWindow(TTimeWindow::wtHanning);
    analysis_.SetInterpolation(TInterpolation::itNumeric);
    analysis_.SetPeakTrace(TPeakTrace::ptLargest);
    analysis_.SetLogarithmic(true);  // the filter reads linear amplitudes whatever is shown
    analysis_.AnalyzeData();
    ASSERT_EQ(analysis_.ResultSpectrum().Marks().Count(), 1);

    analysis_.FilterPeak(0);
    EXPECT_TRUE(analysis_.Logarithmic());
    double squares = 0;
    for (int j = 0; j < 1024; ++j) {
        const double residual = point_.TimeSignal().Re()[j] - other(j);
        squares += residual * residual;
    }
    EXPECT_LT(std::sqrt(squares / 1024), 1e-4);

    try {
        analysis_.FilterPeak(1);
        FAIL() << "no exception";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Mark index out of range!");
    }
}

TEST_F(PeakFixture, InverseRebuildsTheWindowedRecordFromEachSpectrumType) {
    // Sines on and between bins; nothing at half the sampling rate, which the spectrum lacks.
    const auto x = [](int j) {
        return 1.5 + 3 * std::sin(2 * kPi * 8 * j / 256 + 0.5) +
               std::cos(2 * kPi * 30.4 * j / 256) - 0.7 * std::sin(2 * kPi * 127 * j / 256);
    };
    struct Case {
        TSpectrumType type;
        TTimeWindow window;
        double tolerance;
    };
    const Case cases[] = {
        {TSpectrumType::stAmplt, TTimeWindow::wtRectangular, 1e-12},
        {TSpectrumType::stRMS, TTimeWindow::wtRectangular, 1e-6},    // 1.4142136 for sqrt 2
        {TSpectrumType::stPower, TTimeWindow::wtRectangular, 1e-6},  // single precision
        {TSpectrumType::stPhase, TTimeWindow::wtRectangular, 1e-12},
        {TSpectrumType::stComplex, TTimeWindow::wtRectangular, 1e-12},
        {TSpectrumType::stAmplt, TTimeWindow::wtHanning, 1e-12},
        {TSpectrumType::stAmplt, TTimeWindow::wtBlackman, 1e-12},
    };
    for (const Case& c : cases) {
        Fill(256, x);
        analysis_.SetWindow(c.window);
        analysis_.SetSpectrumType(c.type);
        analysis_.AnalyzeData();
        point_.Spectrum().CopyData(analysis_.ResultSpectrum());
        analysis_.Inverse();
        // The spectrum is scaled for the window's gain G: the record comes back as y = G w x,
        // less its component at half the sampling rate, which the spectrum does not hold.
        const double gain = analysis_.WindowGain();
        const TTimeSignal& table = analysis_.WindowTable();
        std::vector<double> y(256);
        double nyquist = 0;
        for (int j = 0; j < 256; ++j) {
            const double w = c.window == TTimeWindow::wtRectangular ? 1 : table.Re()[j];
            y[j] = gain * w * x(j);
            nyquist += (j % 2 ? -y[j] : y[j]) / 256;
        }
        ASSERT_EQ(point_.TimeSignal().Length(), 256);
        for (int j = 0; j < 256; ++j)
            EXPECT_NEAR(point_.TimeSignal().Re()[j], y[j] - (j % 2 ? -nyquist : nyquist),
                        c.tolerance)
                << static_cast<int>(c.type) << " window " << static_cast<int>(c.window)
                << " sample " << j;
    }
}

TEST(FFTAnalysisComplex, InverseAndExactValuesFollowTheBinsOfAComplexRecord) {
    TSpectrumPoint point;
    point.SetComplex(true);
    point.SetLength(64);
    point.SetSampleTime(64);
    const auto z = [](int j) {
        return 2.0 * std::polar(1.0, 2 * kPi * 5 * j / 64 + 0.3) +
               std::complex<double>(0.5, -0.25) * std::polar(1.0, -2 * kPi * 12.5 * j / 64);
    };
    for (int j = 0; j < 64; ++j) {
        point.TimeSignal().Re()[j] = z(j).real();
        point.TimeSignal().Im()[j] = z(j).imag();
    }
    TFFTAnalysis analysis;
    analysis.SetMPoint(&point);
    analysis.SetDCDump(false);
    analysis.SetInterpolation(TInterpolation::itQuadratic);
    analysis.AnalyzeData();
    const TSpectrum& spectrum = analysis.ResultSpectrum();
    // The evaluation at a bin's frequency gives that bin's amplitude and phase.
    for (int k : {0, 7, 59, 63}) {
        const double f = k * spectrum.BinWidth();
        EXPECT_NEAR(analysis.Amplt(f), spectrum.Re()[k], 1e-12) << k;
        EXPECT_NEAR(analysis.Phase(f), spectrum.Im()[k], 1e-9) << k;
    }

    point.Spectrum().CopyData(analysis.ResultSpectrum());
    analysis.Inverse();
    for (int j = 0; j < 64; ++j) {
        EXPECT_NEAR(point.TimeSignal().Re()[j], z(j).real(), 1e-12) << j;
        EXPECT_NEAR(point.TimeSignal().Im()[j], z(j).imag(), 1e-12) << j;
    }
}

TEST(FFTAnalysisComplex, FilterPeakRemovesTheMarkedComponentOfAComplexRecord) {
    TSpectrumPoint point;
    point.SetComplex(true);
    point.SetLength(64);
    point.SetSampleTime(64);
    const auto marked = [](int j) { return 2.0 * std::polar(1.0, 2 * kPi * 5.3 * j / 64 + 0.7); };
    const auto other = [](int j) { return 0.5 * std::polar(1.0, -2 * kPi * 20 * j / 64 - 1.1); };
    for (int j = 0; j < 64; ++j) {
        const std::complex<double> z = marked(j) + other(j);
        point.TimeSignal().Re()[j] = z.real();
        point.TimeSignal().Im()[j] = z.imag();
    }
    TFFTAnalysis analysis;
    analysis.SetMPoint(&point);
    analysis.SetDCDump(false);
    analysis.SetWindow(TTimeWindow::wtHanning);
    analysis.SetInterpolation(TInterpolation::itNumeric);
    analysis.SetPeakTrace(TPeakTrace::ptLargest);
    analysis.AnalyzeData();
    ASSERT_EQ(analysis.ResultSpectrum().Marks().Count(), 1);

    analysis.FilterPeak(0);
    for (int j = 0; j < 64; ++j) {
        EXPECT_NEAR(point.TimeSignal().Re()[j], other(j).real(), 1e-4) << j;
        EXPECT_NEAR(point.TimeSignal().Im()[j], other(j).imag(), 1e-4) << j;
    }
}

TEST_F(PeakFixture, LargestPeaksAreKeptSmallestFirstAndTracedMarksFollowTheirPeak) {
    Fill(256, [](int j) {
        return 5 * std::sin(2 * kPi * 20 * j / 256) + 3 * std::sin(2 * kPi * 50 * j / 256) +
               std::sin(2 * kPi * 90 * j / 256);
    });
    analysis_.SetLargestPeaks(2);
    analysis_.SetPeakTrace(TPeakTrace::ptLargest);
    analysis_.AnalyzeData();
    auto marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_DOUBLE_EQ(marks[0].Frequency, 50.0 / 256);
    EXPECT_NEAR(marks[0].Amplitude, 3, 1e-9);
    EXPECT_DOUBLE_EQ(marks[1].Frequency, 20.0 / 256);
    EXPECT_NEAR(marks[1].Amplitude, 5, 1e-9);

    // Tracing: a mark two bins off moves onto the largest bin within the trace interval.
    double f = 88.0 / 256;
    analysis_.FindPeak(f);
    EXPECT_DOUBLE_EQ(f, 88.0 / 256);  // no trace interval: it stays
    TMarkList& list = analysis_.ResultSpectrum().Marks();
    list.Clear();
    list.Add(TMark{88.0 / 256});
    analysis_.SetPeakTrace(TPeakTrace::ptCurrent);
    analysis_.SetTraceInterval(5);  // 5 % of the span is 3.2 bins each way
    analysis_.AnalyzeData();
    EXPECT_DOUBLE_EQ(Marks()[0].Frequency, 90.0 / 256);
    EXPECT_NEAR(Marks()[0].Amplitude, 1, 1e-9);
}

TEST_F(PeakFixture, DistortionMeasuresOfAToneWithHarmonicsAndNoise) {
    std::mt19937 generator(5);
    std::normal_distribution<double> noise(0, 0.001);
    std::vector<double> noiseSamples(1024);
    for (double& v : noiseSamples) v = noise(generator);
    Fill(1024, [&](int j) {
        const double t = 2 * kPi * j / 1024;
        return std::sin(32 * t) + 0.1 * std::sin(64 * t + 1) + 0.05 * std::sin(96 * t + 2) +
               noiseSamples[j];
    });
    analysis_.SetLargestPeaks(3);
    analysis_.SetPeakTrace(TPeakTrace::ptLargest);
    analysis_.SetTHD(true);
    analysis_.SetTHDNoise(true);
    analysis_.SetSNR(true);
    analysis_.SetSINAD(true);
    analysis_.SetSFDR(true);
    analysis_.SetNF(true);
    analysis_.AnalyzeData();
    const TSpectrum& spectrum = analysis_.ResultSpectrum();
    ASSERT_EQ(spectrum.PeakWidth(), 6);  // each peak spans 3 bins either side

    EXPECT_NEAR(spectrum.THDValue(), 100 * std::sqrt(0.01 + 0.0025), 0.02);
    EXPECT_NEAR(spectrum.SFDRValue(), 20, 0.02);

    // The noise is read from the bins outside each peak, the peak bounds themselves included
    // for THD+N and SNR, left out for SINAD.
    const double* re = spectrum.Re();
    auto sum = [&](std::initializer_list<std::pair<int, int>> ranges, bool squares) {
        double total = 0;
        for (const auto& [first, last] : ranges)
            for (int i = first; i <= last; ++i) total += squares ? re[i] * re[i] : std::abs(re[i]);
        return total;
    };
    const double a0 = re[32], a1 = re[64], a2 = re[96];
    const double noisePower = sum({{0, 28}, {35, 61}, {67, 93}, {99, 511}}, true);
    EXPECT_NEAR(spectrum.THDNoiseValue(), 100 * std::sqrt(noisePower + a1 * a1 + a2 * a2) / a0,
                1e-9);
    const double noiseSum = sum({{0, 28}, {35, 61}, {67, 93}, {99, 511}}, false);
    EXPECT_NEAR(spectrum.SNRValue(), 20 * std::log10((a0 + a1 + a2) / noiseSum), 1e-9);
    const double innerSum = sum({{0, 28}, {36, 60}, {68, 92}, {100, 511}}, false);
    EXPECT_NEAR(spectrum.SINADValue(), 20 * std::log10(a0 / (innerSum + a1 + a2)), 1e-9);
    // NF: the noise against the largest amplitude times L + a - b - 1 = 512 + 81 - 99 - 1,
    // a being lo of the first peak grown by the gaps between peaks, b hi of the last.
    const double nfNoise = sum({{0, 29}, {35, 61}, {67, 93}, {99, 511}}, false);
    EXPECT_NEAR(spectrum.NFValue(), 20 * std::log10(nfNoise / (a0 * 493)), 1e-9);
}

TEST(SpectrumDistortion, MeasuresThatCannotBeComputedGiveZero) {
    TSpectrum spectrum;
    spectrum.SetLength(64);
    spectrum.SetSampleTime(1);  // bins 1 Hz apart
    for (int i = 0; i < 64; ++i) spectrum.Re()[i] = 0.01;
    auto measureAll = [&spectrum] {
        spectrum.CalcTHD(5);
        spectrum.CalcNoise();
        spectrum.CalcSNR();
        spectrum.CalcSINAD();
        spectrum.CalcSFDR();
        spectrum.CalcNF();
        return std::vector<double>{spectrum.THDValue(),  spectrum.THDNoiseValue(),
                                   spectrum.SNRValue(),  spectrum.SINADValue(),
                                   spectrum.SFDRValue(), spectrum.NFValue()};
    };
    const std::vector<double> zeros(6, 0.0);
    EXPECT_EQ(measureAll(), zeros);  // no marks

    spectrum.Marks().Add(TMark{10, 0});  // a fundamental of amplitude 0
    EXPECT_EQ(measureAll(), zeros);
    spectrum.Marks().Clear();
    spectrum.Marks().Add(TMark{std::nan(""), 1});  // a mark at no frequency
    EXPECT_EQ(measureAll(), zeros);

    // One mark: no harmonics and no second peak; SNR from the noise bins alone.
    spectrum.Marks().Clear();
    spectrum.Marks().Add(TMark{10, 1});
    const auto single = measureAll();
    EXPECT_EQ(single[0], 0);
    EXPECT_EQ(single[4], 0);
    // Peak width 8: noise in the bins 0..5 and 14..63.
    EXPECT_NEAR(single[2], 20 * std::log10(1 / (0.01 * (6 + 50))), 1e-9);
}

TEST_F(PeakFixture, InitPeakAnalysisPreparesExactValuesWithoutATransform) {
    Fill(1024, SineBetweenBins);
    analysis_.SetInterpolation(TInterpolation::itNumeric);
    EXPECT_THROW(analysis_.Amplt(kBetweenBins), ENotInitialized);
    point_.Spectrum().SetLength(512);
    analysis_.InitPeakAnalysis();
    EXPECT_EQ(analysis_.ResultSpectrum().Length(), 512);
    EXPECT_NEAR(analysis_.Amplt(kBetweenBins), 2, 5e-3);

    TFFTAnalysis unbound;
    EXPECT_THROW(unbound.InitPeakAnalysis(), EMPointIsNil);
    EXPECT_THROW(unbound.Inverse(), EMPointIsNil);
}

TEST_F(PeakFixture, AnalyzeData1UnpacksTheLastTransformAgain) {
    Fill(64, [](int j) { return std::sin(2 * kPi * 3 * j / 64); });
    analysis_.SetSpectrumType(TSpectrumType::stComplex);
    analysis_.AnalyzeData();
    analysis_.AnalyzeData1();
    const TTimeSignal& packed = analysis_.FFTOutput();
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(analysis_.ResultSpectrum().Re()[k], packed.Re()[2 * k]) << k;
        EXPECT_EQ(analysis_.ResultSpectrum().Im()[k], packed.Re()[2 * k + 1]) << k;
    }
}

}  // namespace
}  // namespace zelt
