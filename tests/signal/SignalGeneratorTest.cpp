/*
 * Checks the signal generator against closed forms. Each test binds a TSignal to a TSpectrumPoint
 * with SetMPoint, sets parameters, calls ProcessData and reads the samples that land in the
 * point's time signal. The fixture's point holds 1024 samples over 1.024 s, so the expected
 * functions take t = j / 1000 for sample j. Further tests cover the real-time time axis, the
 * moments of both noise types and the failures of ProcessData, after which ParameterError and
 * Dirty are expected to stay set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "signal/MeasuringPoint.h"
#include "signal/SignalErrors.h"
#include "signal/SignalGenerator.h"

namespace zelt {
namespace {

constexpr double kPi = std::numbers::pi;

// A point of 1024 samples over 1.024 s: sample j lies at j ms.
class GeneratorFixture : public testing::Test {
  protected:
    void SetUp() override {
        // The sample time is set after the length, so the point ends at 1.024 s whatever SetLength
        // does to the time axis.
        point_.SetLength(1024);
        point_.SetSampleTime(1.024);
        generator_.SetMPoint(&point_);
    }
    // Reads the real part of sample j from the point, where ProcessData of the bound generator
    // writes its output.
    double X(int j) const { return point_.TimeSignal().Re()[j]; }

    TSpectrumPoint point_;
    TSignal generator_;
};

// Unit triangle wave with a period of 360 degrees. The floor brings any angle, negative ones too,
// into [0, 360); the wave then rises to 1 at 90, falls to -1 at 270 and climbs back to 0. For -100
// degrees, phi is 260 and the value is 2 - 260 / 90, about -0.889.
double Triangle(double degrees) {
    const double phi = degrees - 360 * std::floor(degrees / 360);
    if (phi < 90) return phi / 90;
    if (phi < 270) return 2 - phi / 90;
    return phi / 90 - 4;
}

TEST_F(GeneratorFixture, OutputsFollowTheirClosedForms) {
    struct Case {
        const char* name;
        std::function<void(TSignal&)> set;
        std::function<double(double)> x;  // at t seconds, j = t * 1000
    };
    // Sine of f Hz at t seconds, with the phase in degrees as the SP setters take it here.
    const auto sine = [](double f, double t, double degrees = 0) {
        return std::sin(2 * kPi * f * t + degrees * kPi / 180);
    };
    const Case cases[] = {
        {"defaults: a unit sine of 1 Hz", [](TSignal&) {}, [&](double t) { return sine(1, t); }},
        {"three components with offsets",
         [](TSignal& g) {
             // The DC offsets of all three components add up: 1 - 0.25 + 0.5 gives the 1.25 in the
             // expected sum.
             g.SetSF(1, 2), g.SetSP(1, 30), g.SetSA(1, 3), g.SetDC(1, 1);
             g.SetSF(2, 5), g.SetSA(2, 0.5), g.SetDC(2, -0.25);
             g.SetSF(3, 7), g.SetSP(3, -90), g.SetSA(3, 2), g.SetDC(3, 0.5);
         },
         [&](double t) {
             return 3 * sine(2, t, 30) + 0.5 * sine(5, t) + 2 * sine(7, t, -90) + 1.25;
         }},
        {"frequency divider", [](TSignal& g) { g.SetSF(1, 4), g.SetFDV(2); },
         [&](double t) { return sine(2, t); }},
        {"harmonics of SF1",
         [](TSignal& g) {
             // With harmonics on, components 2 and 3 run at 2 and 3 times SF1, which is 6 and 9
             // Hz, so the 100 Hz given to SF2 does not show in the expected output.
             g.SetHarmonic(true), g.SetSF(1, 3), g.SetSF(2, 100), g.SetSA(2, 0.5);
             g.SetSP(3, 45), g.SetSA(3, 0.25);
         },
         [&](double t) { return sine(3, t) + 0.5 * sine(6, t) + 0.25 * sine(9, t, 45); }},
        {"square wave", [](TSignal& g) { g.SetSignalType(TSignalType::stSquare), g.SetDC(1, 0.5); },
         [](double t) { return std::fmod(t, 1.0) < 0.5 ? 1.5 : -0.5; }},
        {"triangle with a negative phase",
         [](TSignal& g) {
             g.SetSignalType(TSignalType::stTriangle), g.SetSF(1, 3), g.SetSP(1, -100);
             g.SetSA(1, 2);
         },
         [](double t) { return 2 * Triangle(360 * 3 * t - 100); }},
        {"linear chirp from 5 to 50 Hz",
         [](TSignal& g) {
             // SF1 and SF2 give the start and end of the sweep, SA1 and SA2 the amplitude at both
             // ends, and DC1 the offset.
             g.SetSignalType(TSignalType::stChirp), g.SetSF(1, 5), g.SetSF(2, 50);
             g.SetSA(1, 1), g.SetSA(2, 3), g.SetDC(1, 0.1);
         },
         [](double t) {
             // Phase 2 pi (5 t + 45 t^2 / (2 T)), amplitude from 1 to 3 over T = 1.024 s.
             const double duration = 1.024;
             // The instantaneous frequency 5 + 45 t / T is the derivative of the bracket, and it
             // reaches 50 Hz at t = T.
             return std::sin(2 * kPi * (5 * t + 45 * t * t / (2 * duration))) *
                        (1 + 2 * t / duration) +
                    0.1;
         }},
        {"product of two sines",
         [](TSignal& g) {
             // Component 1 keeps its defaults of 1 Hz and amplitude 1, so the expected output is
             // the product of the two sines plus each of them.
             g.SetSignalType(TSignalType::stMultiply), g.SetSF(2, 20), g.SetSA(2, 2);
         },
         [&](double t) { return 2 * sine(1, t) * sine(20, t) + sine(1, t) + 2 * sine(20, t); }},
        {"sinc impulses",
         [](TSignal& g) { g.SetSignalType(TSignalType::stImpuls), g.SetSF(1, 10), g.SetSA(1, 2); },
         [&](double t) {
             // Components 2 and 3 get 1 Hz and amplitude 0.
             return t == 0 ? 0 : 2 * sine(10, t) / (2 * kPi * 10 * t);
         }},
        {"delta", [](TSignal& g) { g.SetSignalType(TSignalType::stDelta), g.SetSA(1, 2); },
         [](double t) { return t == 0 ? 1024.0 : 0.0; }},
        {"centred delta",
         [](TSignal& g) { g.SetSignalType(TSignalType::stCenteredDelta), g.SetSA(1, 0.5); },
         [](double t) { return std::abs(t - 0.512) < 1e-9 ? 256.0 : 0.0; }},
    };
    // Each case gets a fresh generator, so no setting from an earlier case carries over.
    for (const Case& c : cases) {
        TSignal generator;
        generator.SetMPoint(&point_);
        c.set(generator);
        generator.ProcessData();
        EXPECT_FALSE(generator.ParameterError()) << c.name;
        // ASSERT stops a case at its first bad sample, so a failing case reports one sample rather
        // than 1024.
        for (int j = 0; j < 1024; ++j)
            ASSERT_NEAR(X(j), c.x(j / 1000.0), 1e-9) << c.name << " sample " << j;
    }
}

TEST_F(GeneratorFixture, RealTimeContinuesTheTimeAxisAcrossBlocks) {
    // In real-time mode the time axis does not restart at each call. SampleCounter advances by the
    // block length, so the second block covers t = 1.024 s to 2.047 s.
    generator_.SetRealTime(true);
    generator_.ProcessData();
    EXPECT_EQ(generator_.SampleCounter(), 1024);
    generator_.ProcessData();
    for (int j : {0, 100, 1023})
        EXPECT_NEAR(X(j), std::sin(2 * kPi * (1024 + j) / 1000.0), 1e-9) << j;
    generator_.SetRealTime(false);  // a change starts again at sample 0
    EXPECT_EQ(generator_.SampleCounter(), 0);

    // The counter is back at 0 after the reset above. With adjust phase on, sample 512 is expected
    // to sit 0.001 above the plain 1 Hz sine.
    generator_.SetAdjustPhase(true);
    generator_.ProcessData();
    EXPECT_NEAR(X(512), std::sin(2 * kPi * 0.512) + 0.001, 1e-12);
}

TEST_F(GeneratorFixture, NoiseHasItsMomentsAndNeedsParametersThatMakeNoise) {
    // The point is enlarged to 65536 samples over 65.536 s so that the sample moments settle; the
    // spacing stays 1 ms.
    point_.SetLength(65536);
    point_.SetSampleTime(65.536);
    const int n = 65536;
    auto moments = [this, n] {
        double sum = 0, squares = 0;
        for (int j = 0; j < n; ++j) sum += X(j);
        const double mean = sum / n;
        for (int j = 0; j < n; ++j) squares += (X(j) - mean) * (X(j) - mean);
        return std::pair{mean, std::sqrt(squares / (n - 1))};
    };
    // Bounds of about six standard errors.
    generator_.SetSignalType(TSignalType::stRandomNoise);
    // For uniform noise DC1 and DC2 are the bounds: the values lie in [2, 4], with mean 3 and
    // deviation 2 / sqrt(12), about 0.577.
    generator_.SetDC(1, 2);
    generator_.SetDC(2, 4);
    generator_.ProcessData();
    const auto [uniformMean, uniformSd] = moments();
    // Six standard errors: 6 × 0.577 / 256, about 0.0135.
    EXPECT_NEAR(uniformMean, 3, 6 * (2 / std::sqrt(12.0)) / std::sqrt(n));
    EXPECT_NEAR(uniformSd, 2 / std::sqrt(12.0), 0.01);
    EXPECT_GE(*std::min_element(point_.TimeSignal().Re(), point_.TimeSignal().Re() + n), 2);
    EXPECT_LE(*std::max_element(point_.TimeSignal().Re(), point_.TimeSignal().Re() + n), 4);

    generator_.SetSignalType(TSignalType::stGaussNoise);
    // For Gaussian noise DC1 is the mean and DC2 the deviation.
    generator_.SetDC(1, -1);
    generator_.SetDC(2, 0.5);
    generator_.ProcessData();
    const auto [gaussMean, gaussSd] = moments();
    EXPECT_NEAR(gaussMean, -1, 6 * 0.5 / std::sqrt(n));
    EXPECT_NEAR(gaussSd, 0.5, 0.01);

    // Equal bounds make no uniform noise: the samples stay, and only seeding reports it.
    generator_.SetSignalType(TSignalType::stRandomNoise);
    // DC1 is still -1 from the Gaussian run, so both bounds are now -1.
    generator_.SetDC(2, -1);
    const double before = X(7);
    generator_.Initialize();
    EXPECT_TRUE(generator_.ParameterError());
    generator_.ProcessData();
    EXPECT_EQ(X(7), before);
    EXPECT_FALSE(generator_.ParameterError());
}

// Each failure below is expected as an exception from ProcessData, and the generator's flags must
// stay set afterwards.
TEST(SignalGenerator, FailuresLeaveParameterErrorAndDirtySet) {
    struct Case {
        int length;
        double sampleTime;
        const char* message;
    };
    TSignal unbound;
    try {
        unbound.ProcessData();
        FAIL() << "no exception";
    } catch (const EEntryInvalid& error) {
        EXPECT_STREQ(error.what(), "TimeSignal = nil!");
    }
    EXPECT_TRUE(unbound.ParameterError());
    EXPECT_TRUE(unbound.Dirty());

    for (const Case& c :
         {Case{8, 0, "Sample time is zero!"}, Case{0, 1, "Time signal length is zero!"}}) {
        TSpectrumPoint point;
        point.SetLength(c.length);
        point.SetSampleTime(c.sampleTime);
        TSignal generator;
        generator.SetMPoint(&point);
        try {
            generator.ProcessData();
            FAIL() << "no exception for " << c.message;
        } catch (const EEntryInvalid& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_TRUE(generator.ParameterError());
    }

    // A chirp whose sweep spans no whole number of samples.
    TSpectrumPoint point;
    point.SetLength(8);
    point.SetSampleTime(1);
    for (const double sweep : {std::nan(""), 1e300, 0.01}) {
        TSignal chirp;
        chirp.SetMPoint(&point);
        chirp.SetSignalType(TSignalType::stChirp);
        // SA3 is the setting these cases vary; the other chirp parameters keep their defaults.
        chirp.SetSA(3, sweep);
        EXPECT_THROW(chirp.ProcessData(), EMathError) << sweep;
        EXPECT_TRUE(chirp.ParameterError());
        EXPECT_TRUE(chirp.Dirty());
    }

    TSignal generator;
    // A divisor of 0 is not kept: FDV reads back 1.
    generator.SetFDV(0);
    EXPECT_EQ(generator.FDV(), 1.0);
}

}  // namespace
}  // namespace zelt
