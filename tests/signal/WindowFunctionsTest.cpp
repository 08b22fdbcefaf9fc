#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "common/Errors.h"
#include "model/ParameterCatalogue.h"
#include "signal/WindowFunctions.h"

namespace zelt {
namespace {

constexpr double kPi = std::numbers::pi;

double SumGain(const std::vector<double>& w) {
    return w.size() / std::accumulate(w.begin(), w.end(), 0.0);
}

TEST(WindowFunctions, CosineWindowsArePeriodicWithDenominatorN) {
    for (int n : {8, 9, 64}) {
        const auto hann = BuildWindowTable(TTimeWindow::wtHanning, n, 0, 40).values;
        EXPECT_EQ(hann[0], 0);
        // Periodic: the last sample is not 0 but one step before the next period.
        EXPECT_NEAR(hann[n - 1], 0.5 * (1 - std::cos(2 * kPi * (n - 1) / n)), 1e-15);
        EXPECT_GT(hann[n - 1], 0);
        const auto bartlett = BuildWindowTable(TTimeWindow::wtBartlet, n, 0, 40).values;
        EXPECT_NEAR(bartlett[1], 1 - std::abs(2.0 - n) / n, 1e-15);
    }
    const auto flatTop = BuildWindowTable(TTimeWindow::wtFlatTop, 4, 0, 40).values;
    EXPECT_NEAR(flatTop[2], 0.2810639 + 0.5208972 + 0.1980399, 1e-15);
}

TEST(WindowFunctions, FixedGainsRestoreTheAmplitude) {
    // For the periodic cosine windows and the triangle N / sum(w) is the fixed gain.
    const TTimeWindow windows[] = {TTimeWindow::wtHanning,      TTimeWindow::wtHamming,
                                   TTimeWindow::wtFlatTop,      TTimeWindow::wtBartlet,
                                   TTimeWindow::wtBlackman,     TTimeWindow::wtBlackmanHarris,
                                   TTimeWindow::wtBlackmanExact};
    for (TTimeWindow window : windows) {
        const auto table = BuildWindowTable(window, 256, 0, 40);
        EXPECT_NEAR(table.gain, SumGain(table.values), 2e-6) << static_cast<int>(window);
    }
    // The exponential window keeps its fixed gain although its own N / sum(w) is near 4.65.
    const auto exponent = BuildWindowTable(TTimeWindow::wtExponent, 256, 0, 40);
    EXPECT_EQ(exponent.gain, 2.55832615);
    EXPECT_NEAR(SumGain(exponent.values), 4.65, 0.05);
    EXPECT_EQ(exponent.values[0], 1);
    EXPECT_NEAR(exponent.values[255], 0.01, 1e-15);
}

TEST(WindowFunctions, CosineTaperFollowsTheFullLengthCosine) {
    const auto table = BuildWindowTable(TTimeWindow::wtCosineTappered, 50, 0, 40);
    // Five samples taper at each end.
    EXPECT_NEAR(table.values[4], 0.5 * (1 - std::cos(2 * kPi * 4 / 50)), 1e-15);
    EXPECT_EQ(table.values[5], 1);
    EXPECT_EQ(table.values[44], 1);
    EXPECT_NEAR(table.values[45], 0.5 * (1 - std::cos(2 * kPi * 45 / 50)), 1e-15);
    EXPECT_DOUBLE_EQ(table.gain, SumGain(table.values));
}

TEST(WindowFunctions, KaiserMatchesTheBesselFormula) {
    const double beta = KaiserBetaFor(40);
    for (int n : {2, 5, 8}) {
        const auto table = BuildWindowTable(TTimeWindow::wtKaiser, n, beta, 40);
        const double half = (n - 1) / 2.0;
        for (int j = 0; j < n; ++j) {
            const double r = (j - half) / half;
            const double expected =
                std::cyl_bessel_i(0.0, beta * std::sqrt(1 - r * r)) / std::cyl_bessel_i(0.0, beta);
            EXPECT_NEAR(table.values[j], expected, 1e-13) << n << " " << j;
        }
        EXPECT_DOUBLE_EQ(table.gain, SumGain(table.values));
    }
    EXPECT_NEAR(BesselI0(3), std::cyl_bessel_i(0.0, 3.0), 1e-12);
}

TEST(WindowFunctions, SidelobeAttenuationGivesTheKaiserBeta) {
    EXPECT_EQ(ClampSidelobeAtt(500), 300);
    EXPECT_EQ(ClampSidelobeAtt(5), 13);
    EXPECT_EQ(KaiserBetaFor(13), 0);
    EXPECT_NEAR(KaiserBetaFor(40), 5.4816, 1e-4);
    EXPECT_NEAR(KaiserBetaFor(60), 8.1622, 1e-4);
    EXPECT_DOUBLE_EQ(KaiserBetaFor(61), 0.12438 * 67.3);
}

// Taps of the Chebyshev recurrence: the coefficients of T_2M(x0 cos(t / 2)) as a cosine series,
// M = (N - 1) div 2, x0 = 1 / cos(pi x / 2), normalised to the centre tap.
std::vector<double> ChebyshevByFourierSeries(int n, double x) {
    const int m = (n - 1) / 2;
    const double x0 = 1 / std::cos(kPi * x / 2);
    const int samples = 4 * n;
    std::vector<double> taps(2 * m + 1);
    for (int k = -m; k <= m; ++k) {
        double sum = 0;
        for (int s = 0; s < samples; ++s) {
            const double t = 2 * kPi * s / samples;
            const double y = x0 * std::cos(t / 2);
            const double chebyshev = std::abs(y) <= 1 ? std::cos(2 * m * std::acos(y))
                                                      : std::cosh(2 * m * std::acosh(std::abs(y)));
            sum += chebyshev * std::cos(k * t);
        }
        taps[k + m] = sum;
    }
    const double centre = taps[m];
    for (double& tap : taps) tap /= centre;
    return taps;
}

TEST(WindowFunctions, ChebyshevMatchesItsPolynomial) {
    // N = 5 by hand: the taps of T2((b - 1) + b (z + 1/z) / 2).
    const double x5 = 40.0 / 60;
    const double c = std::cos(kPi * x5 / 2);
    const double b = 1 / (c * c);
    const double centre = 2 * (b - 1) * (b - 1) + b * b - 1;
    const std::vector<double> byHand = {b * b / 2 / centre, 2 * b * (b - 1) / centre, 1,
                                        2 * b * (b - 1) / centre, b * b / 2 / centre};
    const auto five = ChebyshevWindow(5, x5);
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(five.values[j], byHand[j], 1e-12) << j;

    for (int n : {6, 9, 64, 65}) {
        const double x = 40.0 / (12 * n);
        const auto table = BuildWindowTable(TTimeWindow::wtChebyshev, n, 0, 40);
        const auto expected = ChebyshevByFourierSeries(n, x);
        for (size_t j = 0; j < expected.size(); ++j)
            EXPECT_NEAR(table.values[j], expected[j], 1e-9) << n << " " << j;
        // An even length has one tap fewer; the last value is 0.
        if (n % 2 == 0) EXPECT_EQ(table.values[n - 1], 0);
        EXPECT_DOUBLE_EQ(table.gain, SumGain(table.values));
    }
}

// The Chebyshev taps by the polynomial recurrence in z: T_k+1(y) = 2 y T_k(y) - T_k-1(y) with
// y = (b - 1) + b (z + 1/z) / 2, b = 1 / cos^2(pi x / 2), run up to degree M = (N - 1) div 2 and
// normalised to the centre tap. O(N^2): the reference the window is checked against.
std::vector<double> ChebyshevByRecurrence(int n, double x) {
    const double cosine = std::cos(kPi * x / 2);
    const double b = 1 / (cosine * cosine);
    const int centre = (n - 1) / 2 + 1;
    std::vector<double> prev(n + 2), cur(n + 2), next(n + 2);
    prev[centre] = 1;
    cur[centre - 1] = b / 2;
    cur[centre] = b - 1;
    cur[centre + 1] = b / 2;
    for (int step = 1; step <= (n - 1) / 2 - 1; ++step) {
        for (int j = 1; j <= n; ++j)
            next[j] = 2 * (b - 1) * cur[j] + b * (cur[j - 1] + cur[j + 1]) - prev[j];
        prev.swap(cur);
        cur.swap(next);
    }
    std::vector<double> taps(n);
    for (int j = 0; j < n; ++j) taps[j] = cur[j + 1] / cur[centre];
    return taps;
}

TEST(WindowFunctions, ChebyshevAgreesWithTheRecurrence) {
    struct Case {
        int n;
        double attenuation;
    };
    // The smallest lengths, odd and even ones, powers of two and their neighbours (the
    // transform length steps there), and the whole attenuation range.
    const Case cases[] = {{5, 40},    {6, 40},     {7, 40},    {8, 40},    {9, 40},     {5, 13},
                          {6, 300},   {7, 300},    {10, 100},  {11, 13},   {16, 40},    {17, 40},
                          {31, 60},   {32, 300},   {33, 40},   {64, 40},   {65, 13},    {100, 40},
                          {127, 40},  {128, 40},   {129, 300}, {255, 40},  {256, 13},   {257, 40},
                          {1000, 40}, {1023, 300}, {1024, 40}, {1025, 40}, {2047, 40},  {2048, 100},
                          {2049, 40}, {3001, 200}, {4095, 40}, {4096, 40}, {4096, 300}, {4096, 13}};
    for (const Case& c : cases) {
        const auto table = BuildWindowTable(TTimeWindow::wtChebyshev, c.n, 0, c.attenuation);
        const auto expected = ChebyshevByRecurrence(c.n, c.attenuation / (12.0 * c.n));
        ASSERT_EQ(table.values.size(), expected.size());
        double worst = 0, peak = 0;
        for (std::size_t j = 0; j < expected.size(); ++j) {
            worst = std::max(worst, std::abs(table.values[j] - expected[j]));
            peak = std::max(peak, std::abs(expected[j]));
        }
        // The centre tap is 1; at low attenuations the end taps are far larger (about 1000 at
        // 13 dB and 4096 samples), and the recurrence's own rounding grows with them.
        EXPECT_LE(worst, 1e-9 * peak) << c.n << " samples, " << c.attenuation << " dB";
        EXPECT_EQ(table.values[static_cast<std::size_t>((c.n - 1) / 2)], 1) << c.n;
        if (c.n % 2 == 0) EXPECT_EQ(table.values.back(), 0) << c.n;
        EXPECT_NEAR(table.gain, SumGain(expected), 1e-9 * table.gain) << c.n;
    }
}

TEST(WindowFunctions, TablesThatCannotBeComputedThrow) {
    for (int n : {0, 1, 2, 3, 4})
        EXPECT_THROW(BuildWindowTable(TTimeWindow::wtChebyshev, n, 0, 40), EMathError) << n;
    EXPECT_THROW(BuildWindowTable(TTimeWindow::wtKaiser, 1, 5, 40), EMathError);
    EXPECT_THROW(BuildWindowTable(TTimeWindow::wtExponent, 1, 0, 40), EMathError);
    EXPECT_THROW(BuildWindowTable(TTimeWindow::wtCosineTappered, 0, 0, 40), EMathError);
    EXPECT_NO_THROW(BuildWindowTable(TTimeWindow::wtHanning, 0, 0, 40));
}

TEST(WindowFunctions, ListIndexFollowsTheWindowNames) {
    const TTimeWindow expected[] = {
        TTimeWindow::wtRectangular, TTimeWindow::wtHanning,        TTimeWindow::wtHamming,
        TTimeWindow::wtFlatTop,     TTimeWindow::wtBartlet,        TTimeWindow::wtBlackman,
        TTimeWindow::wtExponent,    TTimeWindow::wtBlackmanExact,  TTimeWindow::wtBlackmanHarris,
        TTimeWindow::wtChebyshev,   TTimeWindow::wtCosineTappered, TTimeWindow::wtKaiser};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(WindowFromListIndex(i), expected[i]) << WindowNames[i];
    EXPECT_STREQ(WindowNames[6], "Exponent");
    EXPECT_STREQ(WindowNames[8], "Blackman Harris");
}

}  // namespace
}  // namespace zelt
