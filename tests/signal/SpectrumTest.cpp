/*
 * Tests TSpectrum: its frequency axis, ReducePhase, decibel scaling, integration and
 * differentiation, Assign against CopyData, and the out-of-memory path. It also covers the
 * conversions between complex, amplitude-and-phase and power bins. Bins are written straight into
 * Re and Im after SetBins sizes the spectrum, and each conversion overwrites them in place. After
 * a polar conversion, Re holds the magnitude and Im the phase in degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "signal/MemoryLimit.h"
#include "signal/SignalMemory.h"
#include "signal/Spectrum.h"
#include "signal/SpectrumMath.h"

namespace zelt {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN expected means NaN found; any other value is expected within the tolerance.
void ExpectNear(double actual, double expected, double tolerance, const std::string& label) {
    // A NaN expectation is checked with isnan, because EXPECT_NEAR fails whenever a NaN is
    // involved.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << label << ": " << actual;
    else
        EXPECT_NEAR(actual, expected, tolerance) << label;
}

void SetBins(TSpectrum& spectrum, const std::vector<double>& re, const std::vector<double>& im) {
    // The length follows re, and im must hold at least as many values.
    spectrum.SetLength(static_cast<int>(re.size()));
    for (size_t i = 0; i < re.size(); ++i) {
        spectrum.Re()[i] = re[i];
        spectrum.Im()[i] = im[i];
    }
}

TEST(Spectrum, FrequencyAxisFollowsLengthAndSampleTime) {
    TSpectrum spectrum;
    EXPECT_EQ(spectrum.PeakWidth(), 8);
    spectrum.SetLength(512);
    // Length 512 over 256 s gives a span of 512 / 256 = 2 Hz, a sample rate of twice the span and
    // a bin width of 1 / 256 Hz.
    spectrum.SetSampleTime(256);
    EXPECT_DOUBLE_EQ(spectrum.Span(), 2);
    EXPECT_DOUBLE_EQ(spectrum.SampleRate(), 4);
    EXPECT_DOUBLE_EQ(spectrum.BinWidth(), 1.0 / 256);

    spectrum.SetLength(1024);  // the bin width stays
    // The sample time doubles with the length to 512, so the span stays 2 Hz.
    EXPECT_DOUBLE_EQ(spectrum.SampleTime(), 512);
    EXPECT_DOUBLE_EQ(spectrum.BinWidth(), 1.0 / 512 * 1);

    // A sample time of 0 gives zeros for all three values rather than a division by zero.
    spectrum.SetSampleTime(0);
    EXPECT_EQ(spectrum.Span(), 0);
    EXPECT_EQ(spectrum.BinWidth(), 0);
    EXPECT_EQ(spectrum.SampleRate(), 0);

    // The peak width is clamped to the range 2 to 100.
    spectrum.SetPeakWidth(1);
    EXPECT_EQ(spectrum.PeakWidth(), 2);
    spectrum.SetPeakWidth(101);
    EXPECT_EQ(spectrum.PeakWidth(), 100);
}

TEST(Spectrum, ComplexToAmplitudeReportsThePhaseOfASine) {
    struct Case {
        double re, im;
        double amplitude, phase;
    };
    // Bin 0 of a spectrum: the phase is 450 minus the angle of re + i im, within one turn.
    const Case cases[] = {
        {0, 0, 0, 90},
        {1, 0, 1, 90},
        {0, 1, 1, 0},
        {-2, 0, 2, 270},
        {0, -1, 1, 180},
        {1, 1, std::sqrt(2.0), 45},
        {-1, 1, std::sqrt(2.0), 315},
        {1, -1, std::sqrt(2.0), 135},
        // A sample that was not a number has neither amplitude nor phase.
        {kNaN, 1, kNaN, kNaN},
    };
    // Worked cases: 1 + i has the angle 45, and 450 - 45 = 405, which is 45 after one turn. For -1
    // + i, 450 - 135 = 315. For 0 the angle counts as 0 and the phase is 90.
    for (const Case& c : cases) {
        TSpectrum spectrum;
        SetBins(spectrum, {c.re}, {c.im});
        spectrum.ComplexToAmplitude();
        const std::string label = std::to_string(c.re) + " " + std::to_string(c.im);
        ExpectNear(spectrum.Re()[0], c.amplitude, 1e-12, label);
        ExpectNear(spectrum.Im()[0], c.phase, 1e-9, label);
    }

    // Bin i adds 360 i / (2 Length) degrees.
    TSpectrum spectrum;
    SetBins(spectrum, {1, 1, 1, 1}, {0, 0, 0, 0});
    spectrum.ComplexToPower();
    // With length 4, bin 3 adds 360 × 3 / 8 = 135 degrees to the 90 of a real value, and the power
    // of a magnitude of 1 stays 1.
    EXPECT_NEAR(spectrum.Im()[3], 90 + 135, 1e-9);
    EXPECT_EQ(spectrum.Re()[3], 1);
}

TEST(Spectrum, ReducePhaseBringsEveryFinitePhaseIntoOneTurn) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double phase, reduced;
    };
    const Case cases[] = {
        {0, 0},
        {359.75, 359.75},
        {360, 0},
        {725, 5},
        {-90, 270},
        {-720, 0},
        // More whole turns than a 64-bit integer counts: 1e20 = 280 + 360 k.
        {1e20, 280},
        {-1e20, 80},
        // No angle at all.
        {kNaN, kNaN},
        {infinity, kNaN},
        {-infinity, kNaN},
    };
    for (const Case& c : cases) {
        const double reduced = ReducePhase(c.phase);
        ExpectNear(reduced, c.reduced, 1e-9, std::to_string(c.phase));
        if (!std::isnan(c.reduced)) EXPECT_FALSE(std::signbit(reduced)) << c.phase;  // no -0
    }
}

TEST(Spectrum, PolarAndComplexConvertBothWays) {
    TSpectrum spectrum;
    SetBins(spectrum, {2, 4}, {90, 180});
    // Here the phase is the plain angle of re + i im: 2 at 90 degrees gives 2i, and 4 at 180 gives
    // -4.
    spectrum.AmplitudeToComplex();
    EXPECT_NEAR(spectrum.Re()[0], 0, 1e-12);
    EXPECT_NEAR(spectrum.Im()[0], 2, 1e-12);
    EXPECT_NEAR(spectrum.Re()[1], -4, 1e-12);

    SetBins(spectrum, {4, 9}, {0, 0});
    // A power of 9 gives magnitude 3 at phase 0.
    spectrum.PowerToComplex();
    EXPECT_NEAR(spectrum.Re()[1], 3, 1e-12);

    SetBins(spectrum, {-1, 4}, {0, 0});
    // A negative power has no square root, so both calls throw EInvalidOp.
    EXPECT_THROW(spectrum.PowerToComplex(), EInvalidOp);
    EXPECT_THROW(spectrum.SquareRoot(), EInvalidOp);
    EXPECT_EQ(spectrum.Re()[1], 4);  // refused before anything changed
}

TEST(Spectrum, ToDecibelGivesTheFloorForEveryValueWithoutALogarithm) {
    struct Case {
        bool absolute;
        double maximum;
        std::vector<double> values;
        std::vector<double> decibels;
    };
    const Case cases[] = {
        {true, 1, {1, 0.1, 0, 1e-9}, {0, -20, -120, -120}},
        {true, 10, {10, 1, -1, 0}, {0, -20, -120, -120}},
        {false, 10, {10, 1, -5, 1e-7}, {20, 0, -100, -100}},
        // Without a positive maximum the floor is -range, in both modes.
        {true, 0, {0, 0}, {-120, -120}},
        {false, -1, {-1, -2}, {-120, -120}},
    };
    // With the first argument true, values are decibels below MaxValue, 20 log10 of the ratio.
    // With false, they are 20 log10 of the value itself. The floor is the top level less the
    // range: 0 - 120 = -120, or 20 - 120 = -100 for maximum 10 in the second mode. Zero, negative
    // values and values below the floor all land on it.
    for (const Case& c : cases) {
        TSpectrum spectrum;
        SetBins(spectrum, c.values, std::vector<double>(c.values.size()));
        spectrum.CalcMinMax();
        ASSERT_EQ(spectrum.MaxValue(), c.maximum);
        spectrum.ToDecibel(c.absolute, 10, 120);
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(spectrum.Re()[i], c.decibels[i], 1e-9)
                << (c.absolute ? "absolute " : "relative ") << c.values[i];
    }

    TSpectrum spectrum;
    SetBins(spectrum, {1}, {0});
    EXPECT_THROW(spectrum.ToDecibel(true, 1, 120), EZeroDivide);
    EXPECT_THROW(spectrum.ToDecibel(true, 0, 120), EInvalidOp);
}

TEST(Spectrum, IntegrateAndDifferentiateByAngularFrequency) {
    TSpectrum spectrum;
    SetBins(spectrum, {5, 1, 1, 1}, {7, 7, 7, 7});
    spectrum.SetSampleTime(2);  // span 2 Hz: bins at 0, 0.5, 1, 1.5 Hz
    // Integrate divides each bin's Re by 2 pi f and leaves bin 0 alone, so bin 2 at 1 Hz becomes 1
    // / (2 pi).
    spectrum.Integrate();
    EXPECT_EQ(spectrum.Re()[0], 5);
    EXPECT_NEAR(spectrum.Re()[2], 1 / (2 * std::numbers::pi), 1e-15);
    spectrum.Differentiate();
    // Two differentiations multiply by (2 pi f)^2. Bin 3 at 1.5 Hz goes from 1 / (3 pi) to 3 pi,
    // while Im keeps its 7.
    spectrum.Differentiate();
    EXPECT_NEAR(spectrum.Re()[3], 3 * std::numbers::pi, 1e-12);
    EXPECT_EQ(spectrum.Im()[3], 7);
}

TEST(Spectrum, AssignCopiesTheDescriptionNotTheValues) {
    TSpectrum source;
    SetBins(source, {3, 4}, {0, 0});
    source.SetSampleTime(2);
    source.CalcMinMax();
    source.MarkList(2).Add(TMark{1, 2, 3, 4, 5, 6});
    TSpectrum target;
    // Assign takes the length, sample time, extremes and marks, giving a span of 2 / 2 = 1 Hz, but
    // the bins stay 0 until CopyData.
    target.Assign(source);
    EXPECT_EQ(target.Length(), 2);
    EXPECT_EQ(target.Span(), 1);
    EXPECT_EQ(target.MaxValue(), 4);
    EXPECT_EQ(target.MarkList(2).Count(), 1);
    EXPECT_EQ(target.Re()[0], 0);
    target.CopyData(source);
    EXPECT_EQ(target.Re()[1], 4);
}

TEST(SpectrumDeathTest, OutOfMemoryShowsTheMessageAndEndsTheProgram) {
    if (!test::kAddressSpaceCapUsable) GTEST_SKIP() << test::kAddressSpaceCapSkipReason;
    // The threadsafe style runs the child in a freshly started process, so the address-space cap
    // never reaches the test runner.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The text must reach stderr through the installed notifier. Reaching _Exit(0) means no
    // allocation failed, which the expected EXIT_FAILURE rejects.
    EXPECT_EXIT(
        {
            InstallOutOfMemoryNotifier([](const std::string& text) { std::cerr << text; });
            TSpectrum spectrum;
            test::LimitAddressSpace(1ul << 30);
            spectrum.SetLength(200000000);
            std::_Exit(0);
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "Out of memory! Attempted to allocate 800000000 bytes. The application will terminate!");
}

}  // namespace
}  // namespace zelt
