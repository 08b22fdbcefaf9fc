// The band walk, the n.u. reference, smoothing, ratios and band-table cells on small spectra
// whose areas can be added up by hand.
#include "spectral/BandPowers.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

// Points 0.0, 0.1, ..., 0.9 Hz.
std::vector<double> TenthsOfHertz(int n) {
    // n points at i / 10 Hz, from 0 up to (n − 1) / 10.
    std::vector<double> f(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) f[static_cast<std::size_t>(i)] = i / 10.0;
    return f;
}

// LastInside ends at the last point at or below the maximum, and FirstAbove adds one more point.
// Points are −1 when none lies in the band. peakFound is false when every counted value is 0.
TEST(WalkBand, CountsFromTheFirstPointAtTheLowerLimitAndStopsAtTheLastBin) {
    const std::vector<double> f = TenthsOfHertz(10);
    const std::vector<double> v = {0, 1, 3, 3, 1, 0, 2, 0, 0, 4};
    // The third field, 0.1, is the width used for each trapezoid.
    const SpectrumPoints points{f, v, 0.1};
    struct Case {
        double min, max;
        BandWalkEnd end;
        int first, last;
        double area, peakFrequency;
        bool peakFound;
    };
    const Case cases[] = {
        // 0.1 .. 0.4: trapezoids 0.2 + 0.3 + 0.2 = 0.7; of two equal maxima the first wins.
        {0.1, 0.4, BandWalkEnd::LastInside, 1, 4, 0.7, 0.2, true},
        // Limits between points: from the first point at or above 0.15 to the last at or
        // below 0.35.
        {0.15, 0.35, BandWalkEnd::LastInside, 2, 3, 0.3, 0.2, true},
        // The autoregressive walk takes the first point above the upper limit too.
        {0.15, 0.35, BandWalkEnd::FirstAbove, 2, 4, 0.5, 0.2, true},
        // One point: area 0.
        {0.55, 0.65, BandWalkEnd::LastInside, 6, 6, 0.0, 0.6, true},
        // Upper limit beyond the spectrum: the walk ends at the last bin, both walks alike.
        {0.75, 5.0, BandWalkEnd::LastInside, 8, 9, 0.2, 0.9, true},
        {0.75, 5.0, BandWalkEnd::FirstAbove, 8, 9, 0.2, 0.9, true},
        // No point inside, or only zeros: nothing counted / no peak.
        {0.42, 0.48, BandWalkEnd::LastInside, -1, -1, 0.0, 0.0, false},
        {0.7, 0.8, BandWalkEnd::LastInside, 7, 8, 0.0, 0.0, false},
    };
    for (const Case& c : cases) {
        const BandWalk walk = WalkBand(points, c.min, c.max, c.end);
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        EXPECT_EQ(walk.firstPoint, c.first);
        EXPECT_EQ(walk.lastPoint, c.last);
        EXPECT_NEAR(walk.area, c.area, 1e-12);
        EXPECT_EQ(walk.peakFound, c.peakFound);
        if (c.peakFound) EXPECT_DOUBLE_EQ(walk.peakFrequency, c.peakFrequency);
    }
}

// The values are summed above, or at or above, the limit, times the 0.5 resolution, divided by
// 100. With limit 0.2 and Above that is (3 + 4) × 0.5 / 100 = 0.035, and the 7 at 0 Hz never
// counts. PlotDivisor returns the reference only in normalised mode with a nonzero reference, and
// 1 otherwise.
TEST(NuReference, SumsAboveTheLimitAndIsZeroWhenNothingLiesThere) {
    const std::vector<double> f = TenthsOfHertz(5);
    const std::vector<double> v = {7, 1, 2, 3, 4};
    const SpectrumPoints points{f, v, 0.5};
    EXPECT_DOUBLE_EQ(NuReference(points, 0.2, ReferenceFloor::Above), (3 + 4) * 0.5 / 100);
    EXPECT_DOUBLE_EQ(NuReference(points, 0.2, ReferenceFloor::AtOrAbove), (2 + 3 + 4) * 0.5 / 100);
    EXPECT_EQ(NuReference(points, 0.4, ReferenceFloor::Above), 0);
    EXPECT_EQ(NuReference(points, 5.0, ReferenceFloor::AtOrAbove), 0);
    EXPECT_EQ(PlotDivisor(true, 0), 1.0);
    EXPECT_EQ(PlotDivisor(true, 0.25), 0.25);
    EXPECT_EQ(PlotDivisor(false, 0.25), 1.0);
}

// Fills and enables bands from index 1 in the given order. Bands past the list keep BandLimits'
// defaults, and the test below expects band 5 to stay disabled.
BandLimits Limits(std::initializer_list<std::array<double, 2>> bands) {
    BandLimits limits;
    int b = 1;
    for (const auto& [min, max] : bands) {
        limits.min[b] = min;
        limits.max[b] = max;
        limits.enabled[b] = true;
        ++b;
    }
    return limits;
}

// The reference is 14 × 0.1 / 100 = 0.014. Absolute powers are area × 100, the last argument. The
// n.u. power is area / reference, so LF is 0.7 / 0.014 = 50. The normalised run receives values
// already divided by the reference and must still yield the same numbers.
TEST(ComputeBandPowers, SameAbsoluteAndNuPowersInBothModes) {
    const std::vector<double> f = TenthsOfHertz(10);
    const std::vector<double> v = {0, 1, 3, 3, 1, 0, 2, 0, 0, 4};
    BandLimits limits = Limits({{0.0, 0.05}, {0.1, 0.4}, {0.5, 0.7}, {0.75, 5.0}});
    const double reference = NuReference({f, v, 0.1}, 0.05, ReferenceFloor::Above);

    BandPowers absolute;
    ComputeBandPowers({{f, v, 0.1}, BandWalkEnd::LastInside, reference, false, 100}, limits,
                      absolute);

    std::vector<double> divided(v);
    for (double& x : divided) x /= reference;
    BandPowers normalised;
    ComputeBandPowers({{f, divided, 0.1}, BandWalkEnd::LastInside, reference, true, 100}, limits,
                      normalised);

    for (const BandPowers* p : {&absolute, &normalised}) {
        EXPECT_TRUE(p->nuAvailable);
        EXPECT_NEAR(p->bands[2].abs, 0.7 * 100, 1e-9);
        EXPECT_NEAR(p->bands[2].nu, 0.7 / reference, 1e-9);
        EXPECT_NEAR(p->bands[3].abs, 0.2 * 100, 1e-9);
        EXPECT_NEAR(p->totalAbs, (0 + 0.7 + 0.2 + 0.2) * 100, 1e-9);
        // The reference adds whole points above the limit (14 × 0.1), the bands trapezoids.
        EXPECT_NEAR(p->totalNu, 100 * 1.1 / 1.4, 1e-9);
        EXPECT_FALSE(p->bands[5].enabled);
        EXPECT_EQ(p->bands[5].abs, 0);
    }
}

TEST(ComputeBandPowers, ZeroReferenceGivesNoNuValuesAndKeepsOldPeaks) {
    const std::vector<double> f = TenthsOfHertz(4);
    const std::vector<double> v = {0, 0, 0, 0};
    BandPowers powers;
    powers.bands[1].peakFrequency = 0.3;  // from an earlier computation
    ComputeBandPowers({{f, v, 0.1}, BandWalkEnd::LastInside, 0, false, 100},
                      Limits({{0.0, 0.2}, {0.2, 0.3}}), powers);
    EXPECT_FALSE(powers.nuAvailable);
    EXPECT_EQ(powers.bands[1].nu, 0);
    EXPECT_EQ(powers.totalAbs, 0);
    EXPECT_EQ(powers.bands[1].peakFrequency, 0.3);
    EXPECT_FALSE(BandPercent(powers, 1).has_value());
}

TEST(SmoothSpectrum, TriangularWeightsAndNothingWhenTooShort) {
    const std::vector<double> v = {0, 0, 9, 0, 0, 3, 6};
    // L = 2: weights 1/4 × (1, 2, 1) around each point H = 2 .. 4.
    EXPECT_EQ(SmoothSpectrum(v, 2, 1.0), (std::vector<double>{4.5, 2.25, 0.75}));
    // The third argument divides the smoothed values, so 0.5 doubles them.
    EXPECT_EQ(SmoothSpectrum(v, 2, 0.5), (std::vector<double>{9, 4.5, 1.5}));
    // L = 1 leaves the values as they are.
    EXPECT_EQ(SmoothSpectrum(v, 1, 1.0), (std::vector<double>{0, 9, 0, 0, 3}));
    EXPECT_TRUE(SmoothSpectrum(v, 4, 1.0).empty());  // n - 1 - L < L
    // L = 3 leaves only H = 3, since 7 − 1 − 3 = 3.
    EXPECT_EQ(SmoothSpectrum(v, 3, 1.0).size(), 1u);
    EXPECT_TRUE(SmoothSpectrum(v, 0, 1.0).empty());
}

// LF/HF has 4 decimals and the shares 3. CCV is √power / mean × 100 with 4 decimals: √300 / 50 ×
// 100 = 34.6410 and √100 / 50 × 100 = 20.0000. Per the cases, a zero HF empties the ratios and CCV
// HF, a zero LF empties everything, and a zero mean empties only the CCV texts.
TEST(BandRatios, EmptyWhereADivisorOrAPowerIsZero) {
    struct Case {
        double lf, hf, mean;
        BandRatioTexts expected;
    };
    const Case cases[] = {
        {300, 100, 50, {"3.0000", "0.750", "0.250", "34.6410", "20.0000"}},
        {300, 0, 50, {"", "", "", "34.6410", ""}},
        {0, 100, 50, {"", "", "", "", ""}},
        {300, 100, 0, {"3.0000", "0.750", "0.250", "", ""}},
    };
    for (const Case& c : cases) {
        const BandRatioTexts r = BandRatios(c.lf, c.hf, c.mean);
        SCOPED_TRACE(testing::Message() << c.lf << ' ' << c.hf << ' ' << c.mean);
        EXPECT_EQ(r.lfhf, c.expected.lfhf);
        EXPECT_EQ(r.lfShare, c.expected.lfShare);
        EXPECT_EQ(r.hfShare, c.expected.hfShare);
        EXPECT_EQ(r.ccvLf, c.expected.ccvLf);
        EXPECT_EQ(r.ccvHf, c.expected.ccvHf);
    }
    const std::vector<float> beats = {1, 2, 3, 4};
    // 2.5 is the mean of 2 and 3, the elements at zero-based indices 1 and 2. A count of 0 gives
    // 0.
    EXPECT_EQ(BeatMean(beats, 1, 2), 2.5);
    EXPECT_EQ(BeatMean(beats, 4, 0), 0);
}

// Disabled band 1 is skipped, so rows[1] is band 2, labelled VLF. The cells show the range with
// three decimals, the peak 0.0125 as 0.013, abs with six decimals, n.u. with three, and percent
// abs / total with two (25 / 100 → 25.00). Clearing nuAvailable blanks only the n.u. cell. A zero
// total blanks every cell except the name.
TEST(BandTableCells, ValueCellsOnlyWithATotalAndNuCellsOnlyWithAReference) {
    BandLimits limits = Limits({{0.0, 0.0033}, {0.0033, 0.04}, {0.04, 0.15}});
    limits.enabled[1] = false;
    BandPowers powers;
    powers.nuAvailable = true;
    powers.bands[2] = {true, 25, 40, 0.0125};
    powers.bands[3] = {true, 75, 60, 0.1};
    powers.totalAbs = 100;
    powers.totalNu = 100;
    const auto rows = BandTableCells(powers, limits, " Power (abs.u.)");
    ASSERT_EQ(rows.size(), 4u);  // header, VLF, LF, Total
    EXPECT_EQ(rows[0], (BandTableRow{"", "  Range (Hz) ", " max Freq. (Hz)", " Power (abs.u.)",
                                     " Power (n.u.) ", "      %       "}));
    EXPECT_EQ(rows[1],
              (BandTableRow{"VLF", "0.003-0.040", "0.013", "25.000000", "40.000", "25.00"}));
    EXPECT_EQ(rows[3], (BandTableRow{"Total", "", "", "100.000000", "100.000", "100"}));

    powers.nuAvailable = false;
    EXPECT_EQ(BandTableCells(powers, limits, "")[2][4], "");
    powers.totalAbs = 0;
    const auto cleared = BandTableCells(powers, limits, "");
    EXPECT_EQ(cleared[2], (BandTableRow{" LF", "", "", "", "", ""}));
    EXPECT_EQ(cleared[3], (BandTableRow{"Total", "", "", "", "", ""}));
}

}  // namespace
}  // namespace zelt
