// The autoregressive window's computation over a recording: the grid, the bands walked over it,
// both display modes, the correction factor, the order limit, a constant parameter, and the
// read-out and foot texts.
#include "spectral/ArSpectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "spectral/ArFixture.h"
#include "spectral/ArTexts.h"

namespace zelt {
namespace {

using namespace ar_testing;

// 300 samples at 0.5 s give a 2 Hz rate, so the grid ends at 1 Hz. At 100 points per Hz that is
// 100 grid points plus point 0, giving 101 entries with frequencies[i] = i / 100. Point 0 is held
// at 0 and every other point is positive. The foot prints the resolution 1 / 100 with four
// decimals.
TEST(ArSpectrum, GridRunsFromTheFirstPointToHalfTheSamplingRate) {
    LoadArRecording(300);
    ComputeArBothGraphs();
    const ArResults& r = ArResultsState();
    EXPECT_EQ(r.points, 256);  // the first 256 of 300 samples
    EXPECT_EQ(r.gridPoints, 100);
    const ArGraph& g = r.graphs[1];
    ASSERT_EQ(g.density.size(), 101u);
    EXPECT_EQ(g.density[0], 0);
    EXPECT_DOUBLE_EQ(g.frequencies[1], 0.01);
    EXPECT_DOUBLE_EQ(g.frequencies[100], 1.0);
    for (std::size_t i = 1; i <= 100; ++i) EXPECT_GT(g.density[i], 0) << i;
    EXPECT_EQ(ArChartFoot(r), "(256 data points,   order = 10   res.=0.0100 Hz)");
}

// RR oscillates at 0.1 Hz and SP at 0.3 Hz (t = i × 0.5 s), over a little noise.
void LoadTwoOscillations(int samples) {
    // The standard recording is overwritten in series 1 and 3. All resampled series are then
    // copied into BeatSeries so that beat-based values match the new data.
    LoadArRecording(samples);
    for (int i = 0; i < samples; ++i) {
        const double t = i * 0.5;
        Var.ResampledSeries[1][static_cast<std::size_t>(i)] =
            static_cast<float>(800 + 30 * std::sin(2 * kPi * 0.1 * t) + Noise(i));
        Var.ResampledSeries[3][static_cast<std::size_t>(i)] =
            static_cast<float>(120 + 3 * std::sin(2 * kPi * 0.3 * t) + 0.1 * Noise(i + 7919));
    }
    Var.BeatSeries = Var.ResampledSeries;
}

// Skips index 0, the 0 Hz point. max_element returns the first of equal maxima, so ties resolve to
// the lower frequency.
std::size_t LargestPoint(const std::vector<double>& density) {
    return static_cast<std::size_t>(std::max_element(density.begin() + 1, density.end()) -
                                    density.begin());
}

// gridPoints equals pointsPerHz because half the 2 Hz rate is 1 Hz. A peak at f Hz lands on index
// f × pointsPerHz, for example at 40 per Hz 0.1 → 4 and 0.3 → 12.
TEST(ArSpectrum, EachOscillationPeaksAtItsOwnFrequencyOnEveryGrid) {
    struct Case {
        int32_t pointsPerHz;
        std::size_t rrPeak, spPeak;  // the grid points of 0.1 and 0.3 Hz
    };
    for (const Case& c : {Case{100, 10, 30}, Case{40, 4, 12}, Case{20, 2, 6}}) {
        // The loader resets PointsPerHz to 100, so the case's grid must be set after it.
        LoadTwoOscillations(512);
        Var.PointsPerHz = c.pointsPerHz;
        ComputeArBothGraphs();
        const ArResults& r = ArResultsState();
        EXPECT_EQ(r.gridPoints, c.pointsPerHz) << c.pointsPerHz;
        for (const ArGraph* g : {&r.graphs[1], &r.graphs[2]}) {
            ASSERT_EQ(g->frequencies.size(), static_cast<std::size_t>(c.pointsPerHz) + 1);
            EXPECT_DOUBLE_EQ(g->frequencies.back(), 1.0) << c.pointsPerHz;
        }
        EXPECT_EQ(LargestPoint(r.graphs[1].density), c.rrPeak) << c.pointsPerHz;
        EXPECT_EQ(LargestPoint(r.graphs[2].density), c.spPeak) << c.pointsPerHz;
        EXPECT_DOUBLE_EQ(r.graphs[1].frequencies[c.rrPeak], 0.1) << c.pointsPerHz;
        EXPECT_DOUBLE_EQ(r.graphs[2].frequencies[c.spPeak], 0.3) << c.pointsPerHz;
    }
}

TEST(ArSpectrum, TheMeanOfTheAnalysedSamplesIsRemovedBeforeTheFit) {
    // Samples in eighths, so that every sum, mean and difference below is exact: the fit sees
    // the same demeaned samples whatever offset they carry, and so gives the same density.
    auto load = [](float offset, float offsetPastTheAnalysedSamples) {
        LoadArRecording(300);  // 256 of the 300 samples are analysed
        for (std::size_t i = 0; i < 300; ++i) {
            float& x = Var.ResampledSeries[1][i];
            // Only indices 256 to 299 get offsetPastTheAnalysedSamples, and they lie outside the
            // analysed first 256.
            x = std::round(x * 8) / 8 + offset + (i >= 256 ? offsetPastTheAnalysedSamples : 0);
        }
        ComputeArBothGraphs();
        return ArResultsState().graphs[1].density;
    };
    const std::vector<double> plain = load(0, 0);
    struct Case {
        const char* name;
        float offset, offsetPast;
    };
    for (const Case& c : {Case{"Raised", 4000, 0}, Case{"Lowered", -700, 0},
                          Case{"SamplesPastTheAnalysedOnes", 0, 1000}}) {
        // The exact vector equality holds only if the offset vanishes before the fit. In the third
        // case, a mean taken over all 300 samples would leave a constant in the analysed ones and
        // change the density.
        EXPECT_EQ(load(c.offset, c.offsetPast), plain) << c.name;
    }
}

TEST(ArSpectrum, TheNuReferenceSumsTheGridPointsFromTheLimitOnIncludingAPointOnIt) {
    struct Case {
        double limit;
        std::size_t first;  // the first grid point the reference sums
    };
    for (const Case& c : {Case{0.04, 4}, Case{0.045, 5}, Case{0.0, 1}, Case{1.0, 100}}) {
        for (bool normalized : {false, true}) {
            LoadArRecording();
            ArState().nuLowLimit = c.limit;
            ArState().normalized = normalized;
            ComputeArBothGraphs();
            for (int graph = 1; graph <= 2; ++graph) {
                const ArGraph& g = ArResultsState().graphs[static_cast<std::size_t>(graph)];
                double sum = 0, plotted = 0;
                for (std::size_t i = c.first; i < g.density.size(); ++i) {
                    sum += g.density[i];
                    plotted += g.plotted[i];
                }
                // The tolerance is relative to the reference, which can be far below 1.
                EXPECT_NEAR(g.reference, sum * 0.01 / 100, 1e-12 * g.reference) << c.limit;
                // In n.u. the plotted values from the limit on integrate to 100.
                if (normalized) EXPECT_NEAR(plotted * 0.01, 100, 1e-9) << c.limit;
            }
        }
    }
}

// The graphs are computed on a 1001-point grid and then on a 101-point grid, and compared with a
// fresh 100-per-Hz computation from cleared results. Any value left over from the finer grid, in
// the density or in the far-reaching VHF band, would break the equality. The VHF walk must stop at
// point 100.
TEST(ArSpectrum, BandsStopAtTheLastGridPointAndKeepNoValuesOfAFinerGrid) {
    LoadArRecording();
    Var.BandMax[5] = 5.0;  // VHF reaches far past 1 Hz
    Var.PointsPerHz = 1000;
    ComputeArBothGraphs();
    Var.PointsPerHz = 100;
    ComputeArBothGraphs();
    const ArResults afterFiner = ArResultsState();
    ArResultsState() = ArResults{};
    ComputeArBothGraphs();
    const ArGraph& g = ArResultsState().graphs[1];
    EXPECT_EQ(g.bands.bands[5].lastPoint, 100);
    EXPECT_EQ(afterFiner.graphs[1].density, g.density);
    EXPECT_EQ(afterFiner.graphs[1].bands.bands[5].abs, g.bands.bands[5].abs);
}

// The autoregressive walk adds the first point above the upper limit, so LF 0.04 to 0.15 spans
// points 4 to 16. Band 4's first point at or above 0.153 is 16 (0.16 Hz), which is already above
// 0.157. That makes it a single point with area 0 and peak 0.16.
TEST(ArSpectrum, BandWalkIncludesTheFirstPointAboveTheUpperLimit) {
    LoadArRecording();
    Var.BandMin[3] = 0.04;
    Var.BandMax[3] = 0.15;
    Var.BandMin[4] = 0.153;  // both limits between 0.15 and 0.16 Hz
    Var.BandMax[4] = 0.157;
    ComputeArBothGraphs();
    const ArGraph& g = ArResultsState().graphs[1];
    EXPECT_EQ(g.bands.bands[3].firstPoint, 4);
    EXPECT_EQ(g.bands.bands[3].lastPoint, 16);
    EXPECT_EQ(g.bands.bands[4].firstPoint, 16);
    EXPECT_EQ(g.bands.bands[4].lastPoint, 16);
    EXPECT_EQ(g.bands.bands[4].abs, 0);
    EXPECT_DOUBLE_EQ(g.bands.bands[4].peakFrequency, 0.16);
    // The LF area is the trapezoid sum over points 4 .. 16.
    double area = 0;
    // Each step adds the trapezoid between points i − 1 and i, 0.01 Hz wide: 12 trapezoids
    // covering points 4 to 16.
    for (std::size_t i = 5; i <= 16; ++i) area += (g.density[i - 1] + g.density[i]) * 0.01 / 2;
    EXPECT_NEAR(g.bands.bands[3].abs, area, 1e-9 * area);
}

// Normalised mode divides only the plotted curve by the reference, while absolute mode uses a
// divisor of 1. The band powers agree within 1e-9 of the totals, so they do not depend on the
// display mode.
TEST(ArSpectrum, AbsoluteAndNormalisedModesGiveTheSameBandPowers) {
    LoadArRecording();
    ComputeArBothGraphs();
    const ArResults absolute = ArResultsState();
    ArState().normalized = true;
    ComputeArBothGraphs();
    const ArResults& normalised = ArResultsState();
    for (int g = 1; g <= 2; ++g) {
        const ArGraph& a = absolute.graphs[g];
        const ArGraph& n = normalised.graphs[g];
        EXPECT_EQ(a.divisor, 1);
        EXPECT_EQ(n.divisor, n.reference);
        EXPECT_DOUBLE_EQ(n.plotted[20], a.density[20] / n.reference);
        for (int b = 1; b <= 5; ++b) {
            EXPECT_NEAR(n.bands.bands[b].abs, a.bands.bands[b].abs, 1e-9 * a.bands.totalAbs) << b;
            EXPECT_NEAR(n.bands.bands[b].nu, a.bands.bands[b].nu, 1e-9 * a.bands.totalNu) << b;
        }
        EXPECT_EQ(n.ratios.lfhf, a.ratios.lfhf);
    }
}

// A correction factor of 10 in slot FormatIndex(1, 1) scales the plotted density by 100. The total
// band power and the CCV text stay unchanged.
TEST(ArSpectrum, CorrectionScalesThePlottedDensityButNotTheBandPowers) {
    LoadArRecording();
    ComputeArBothGraphs();
    const ArResults plain = ArResultsState();
    Var.ARCorrection[FormatIndex(1, 1)] = 10;
    ComputeArBothGraphs();
    const ArGraph& scaled = ArResultsState().graphs[1];
    EXPECT_NEAR(scaled.density[30] / plain.graphs[1].density[30], 100, 1e-6);
    EXPECT_NEAR(scaled.bands.totalAbs / plain.graphs[1].bands.totalAbs, 1, 1e-9);
    EXPECT_EQ(scaled.ratios.ccvLf, plain.graphs[1].ratios.ccvLf);
}

// The requested order 100 exceeds the 64 samples, so the fit uses 63, which is points − 1. The
// stored choice keeps 100 and the density must stay finite.
TEST(ArSpectrum, OrderIsKeptBelowTheSampleCount) {
    LoadArRecording(64);
    ArState().modelOrder = 100;
    ComputeArBothGraphs();
    const ArResults& r = ArResultsState();
    EXPECT_EQ(r.points, 64);
    EXPECT_EQ(r.order, 63);
    EXPECT_EQ(ArState().modelOrder, 100);  // the choice stays
    for (double v : r.graphs[1].density) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(ArChartFoot(r), "(64 data points,   order = 63   res.=0.0100 Hz)");
}

// Graph 2's beat series is made constant too, so both its inputs are flat. In n.u. there is no
// reference to divide by, so the curve is shown only in absolute mode. Every value cell of the
// band table, rows 1 onward and columns 1 to 5, must be blank.
TEST(ArSpectrum, AConstantParameterGivesAZeroSpectrumAndEmptyRatios) {
    for (bool normalized : {false, true}) {
        LoadArRecording();
        Var.ResampledSeries[3].assign(Var.ResampledSeries[3].size(), 120.0f);
        Var.BeatSeries[3] = Var.ResampledSeries[3];
        ArState().normalized = normalized;
        ComputeArBothGraphs();
        const ArGraph& g = ArResultsState().graphs[2];
        for (double v : g.density) EXPECT_EQ(v, 0);
        EXPECT_EQ(g.reference, 0);
        EXPECT_EQ(g.curveShown, !normalized);
        EXPECT_EQ(g.bands.totalAbs, 0);
        // The concatenation equals "" only if each of the five texts is empty.
        EXPECT_EQ(
            g.ratios.lfhf + g.ratios.lfShare + g.ratios.hfShare + g.ratios.ccvLf + g.ratios.ccvHf,
            "");
        const auto rows = BandTableCells(g.bands, BandLimitsOf(Var), " Power (abs.u.)");
        for (std::size_t r = 1; r < rows.size(); ++r)
            for (std::size_t c = 1; c < 6; ++c) EXPECT_EQ(rows[r][c], "") << r << " " << c;
        EXPECT_GT(ArResultsState().graphs[1].bands.totalAbs, 0);  // the other graph is unharmed
    }
}

// The cases fit truncating x × 100 to a point and accepting points 1 to 100. For example 0.0199 →
// 1, 1.0099 → 100 and 1.01 → 101, which is refused. 0.005 gives the 0 Hz point, which is refused
// too. The frequency text is filled in every case.
TEST(ArSpectrum, CursorReadoutOnlyWithinTheComputedGrid) {
    LoadArRecording();
    ComputeArBothGraphs();
    const ArResults& r = ArResultsState();
    struct Case {
        double x;
        int point;  // 0: no value
    };
    for (const Case& c : {Case{-0.2, 0},
                          {0.005, 0},
                          {0.01, 1},
                          {0.0199, 1},
                          {0.5, 50},
                          {1.0, 100},
                          {1.0099, 100},
                          {1.01, 0},
                          {3.0, 0}}) {
        const ArReadout readout = ArCursorReadout(r, c.x);
        EXPECT_FALSE(readout.frequency.empty());
        if (c.point == 0) {
            EXPECT_EQ(readout.value1, "") << c.x;
            EXPECT_EQ(readout.value2, "") << c.x;
        } else {
            EXPECT_NE(readout.value1, "") << c.x;
            // The printed value must parse back to graph 1's plotted point within 5e-7.
            EXPECT_NEAR(std::stod(readout.value1), r.graphs[1].plotted[c.point], 5e-7) << c.x;
        }
    }
}

}  // namespace
}  // namespace zelt
