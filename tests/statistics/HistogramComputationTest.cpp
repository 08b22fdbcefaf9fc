/*
 * Tests the histogram computations as plain functions of their inputs. These are the width limits,
 * RealPower, the moments of a series, the class grid built from a width and a value range, and the
 * class counts. They also include the graph result with its bars, Gauss curve, mode, peak and
 * marks, and the cursor read-out. ComputeHistogramGraph combines the grid from BuildClassGrid, the
 * counts from CountClasses and precomputed moments. Two slow reference rules, CentresBySums and
 * CountByScanning, spell out what the grid and the counts must equal exactly.
 */
#include "statistics/HistogramComputation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace zelt {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Widths from 0.001 to 100 inclusive are kept. Anything else, including zero, negative, NaN and
// infinite widths, counts as 1.
TEST(HistogramClassWidth, AWidthOutsideItsLimitsCountsAsOne) {
    struct Case {
        double width, effective;
    };
    for (const Case c : {Case{0.0005, 1}, Case{0.001, 0.001}, Case{2.5, 2.5}, Case{100, 100},
                         Case{150, 1}, Case{0, 1}, Case{-5, 1}, Case{kNaN, 1}, Case{kInf, 1}})
        EXPECT_EQ(EffectiveClassWidth(c.width), c.effective) << c.width;
}

// Whole exponents are multiplied out, so 2^10 and 2^-2 come out exact. A fractional exponent, and
// also the whole but huge -1e12, are expected to equal exp(y·ln x).
TEST(HistogramPower, WholeExponentsMultiplyOthersGoThroughTheLogarithm) {
    EXPECT_EQ(RealPower(2.7182, 0), 1.0);
    EXPECT_EQ(RealPower(2, 10), 1024.0);
    EXPECT_EQ(RealPower(2, -2), 0.25);
    EXPECT_EQ(RealPower(2.7182, -3), 1 / (2.7182 * 2.7182 * 2.7182));
    EXPECT_EQ(RealPower(4, 0.5), std::exp(0.5 * std::log(4.0)));
    EXPECT_EQ(RealPower(2.7182, -1e12), std::exp(-1e12 * std::log(2.7182)));
}

TEST(HistogramMoments, MatchTheClosedForms) {
    // Deviations from the mean 5: -3 -1 -1 -1 0 0 2 4.
    const std::vector<float> x = {2, 4, 4, 4, 5, 5, 7, 9};
    // Squared deviations sum to 32, so the sample SD is sqrt(32 / 7). Cubes sum to 42 and fourth
    // powers to 356. Each is divided by n = 8 and then by the population variance 4 raised to 1.5
    // or 2, and 3 is taken off the kurtosis.
    const auto m = ComputeHistogramMoments(x);
    ASSERT_TRUE(m);
    const double sd = std::sqrt(32.0 / 7);
    EXPECT_DOUBLE_EQ(m->mean, 5);
    EXPECT_DOUBLE_EQ(m->sd, sd);
    EXPECT_DOUBLE_EQ(m->sem, sd / std::sqrt(8.0));
    EXPECT_DOUBLE_EQ(m->uncertainty, 2 * sd / std::sqrt(8.0));
    EXPECT_DOUBLE_EQ(*m->dispersion, sd / 5);
    EXPECT_DOUBLE_EQ(*m->skewness, (42.0 / 8) / 8);  // v = 32 / 8 = 4, v^1.5 = 8
    EXPECT_DOUBLE_EQ(*m->kurtosis, (356.0 / 8) / 16 - 3);
}

// Fewer than two values give no moments at all.
TEST(HistogramMoments, ASeriesThatCannotBeComputedHasNone) {
    EXPECT_FALSE(ComputeHistogramMoments(std::vector<float>{}));
    EXPECT_FALSE(ComputeHistogramMoments(std::vector<float>{3}));
    // A zero mean leaves only the dispersion empty.
    const auto m = ComputeHistogramMoments(std::vector<float>{-1, 1});
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->dispersion);
    EXPECT_DOUBLE_EQ(m->sd, std::sqrt(2.0));
}

// A constant series must give its own value back exactly as the mean, even over 187201 values, so
// no rounding residue from the sums may remain. It must also give exact zeros for SD, SEM and
// uncertainty. Skewness and kurtosis would divide by a zero variance and stay empty.
TEST(HistogramMoments, AConstantSeriesHasItsDefinedValuesAndNoShape) {
    struct Case {
        std::vector<float> values;
        std::optional<double> dispersion;
    };
    const Case cases[] = {
        {{4, 4, 4}, 0.0},
        {{5.3f, 5.3f}, 0.0},
        {std::vector<float>(187201, 812.5f), 0.0},
        {{-2.5f, -2.5f, -2.5f}, 0.0},
        {{0, 0, 0}, std::nullopt},  // SD / mean is 0 / 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.values.front() << " x" << c.values.size());
        const auto m = ComputeHistogramMoments(c.values);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->mean, static_cast<double>(c.values.front()));
        EXPECT_EQ(m->sd, 0.0);
        EXPECT_EQ(m->sem, 0.0);
        EXPECT_EQ(m->uncertainty, 0.0);
        EXPECT_EQ(m->dispersion, c.dispersion);
        EXPECT_FALSE(m->skewness);
        EXPECT_FALSE(m->kurtosis);
    }
}

// Low and high are the first and last centres, and count is the number of classes. The count comes
// out negative for a minimum above the maximum.
struct GridCase {
    const char* name;
    double width, xMin, xMax;
    double low, high;
    int64_t count;
};

class HistogramGrid : public ::testing::TestWithParam<GridCase> {};

// ClassCountOf must agree with the grid. Only a count from 1 to MaxHistClasses builds centres,
// count + 1 of them running from low to high; any other count leaves the grid without classes.
TEST_P(HistogramGrid, LowAndHighAreMultiplesAroundTheRange) {
    const GridCase& c = GetParam();
    const ClassGrid grid = BuildClassGrid(c.width, c.xMin, c.xMax);
    EXPECT_DOUBLE_EQ(grid.low, c.low);
    EXPECT_DOUBLE_EQ(grid.high, c.high);
    EXPECT_EQ(grid.count, c.count);
    EXPECT_EQ(ClassCountOf(c.width, c.xMin, c.xMax), c.count);
    if (c.count >= 1 && c.count <= MaxHistClasses) {
        ASSERT_EQ(grid.ClassCount(), c.count);
        ASSERT_EQ(grid.centres.size(), static_cast<size_t>(c.count) + 1);
        EXPECT_DOUBLE_EQ(grid.centres.front(), c.low);
        EXPECT_DOUBLE_EQ(grid.centres.back(), c.high);
    } else {
        EXPECT_EQ(grid.ClassCount(), 0);
    }
}

// Sums of w start at 0, so for a negative limit the first sum above it is 0. For -50..-20 by 10,
// low is therefore 0 - 10 and high is 0. For 47.3..112.8, low is 40 and high is 120, giving (120 -
// 40) / 10 = 8 classes. For EmptyScan, low 1e7 and high 10 give (10 - 1e7) / 10 = -999999.
INSTANTIATE_TEST_SUITE_P(
    Ranges, HistogramGrid,
    ::testing::Values(
        // Centres 40 .. 120; classes [35, 45) .. [105, 115).
        GridCase{"Positive", 10, 47.3, 112.8, 40, 120, 8},
        // A minimum on a multiple keeps it; a maximum on one goes to the next.
        GridCase{"OnMultiples", 10, 40, 120, 40, 130, 9},
        GridCase{"NegativeMinimum", 10, -5, 30, -10, 40, 5},
        GridCase{"AllNegative", 10, -50, -20, -10, 0, 1},
        // A constant range has the one class that holds its value: [5, 7) for 6.5, [7, 9)
        // for 7, whose sums put it on the limit between the classes centred on 6 and 8.
        GridCase{"ConstantInTheLowerHalf", 2, 6.5, 6.5, 6, 8, 1},
        GridCase{"ConstantOnTheMiddle", 2, 7, 7, 8, 10, 1},
        GridCase{"ConstantInTheUpperHalf", 2, 7.5, 7.5, 8, 10, 1},
        GridCase{"LastAllowed", 0.5, 0, 2499.9, 0, 2500, 5000},
        GridCase{"TooManyClasses", 0.5, 0, 2500, 0, 2500.5, 5001},
        // No resampled values: the scan leaves the minimum at 1E7 and the maximum at 0.
        GridCase{"EmptyScan", 10, 1e7, 0, 1e7, 10, -999999}),
    [](const auto& info) { return info.param.name; });

// The grid rule in its plain form, one sum after another: low is the last sum not above xMin
// less w, high the first sum above xMax, each centre the one before plus w. Past 2^24 sums the
// exact multiples continue.
std::vector<double> CentresBySums(double w, double xMin, double xMax) {
    // Returns the first of the running sums 0, w, 2w, ... that lies above the limit. Each sum adds
    // w to the one before, so rounding builds up along the way. After 2^24 sums it steps up from
    // the multiple just above limit / w instead.
    auto firstSumAbove = [w](double limit) {
        double sum = -w;
        for (int64_t k = 0; k < (int64_t{1} << 24); ++k)
            if ((sum += w) > limit) return sum;
        double multiple = (std::floor(limit / w) + 1) * w;
        while (multiple <= limit) multiple += w;
        return multiple;
    };
    // Low is the last sum not above xMin, one w below the first sum above it.
    const double low = firstSumAbove(xMin) - w, high = firstSumAbove(xMax);
    std::vector<double> centres{low};
    // The number of steps is (high - low) / w rounded. Each centre adds w to the previous one
    // rather than multiplying k by w, so the list keeps the rounding of the sums.
    for (double n = std::nearbyint((high - low) / w); n > 0; --n)
        centres.push_back(centres.back() + w);
    return centres;
}

// Whole vectors are compared with ==, so BuildClassGrid must repeat the rounding of the sums
// exactly. The last case needs about 2e7 sums of 0.001 to reach 20000. That is more than 2^24 =
// 16777216, so it exercises the switch to multiples.
TEST(HistogramGrid, GridsUpToTheCapacityAreTheRepeatedSumsExactly) {
    struct Case {
        double width, xMin, xMax;
    };
    for (const Case c : {Case{0.1, 0.25, 0.75}, Case{0.2, 3.1, 7.9}, Case{0.05, 0.37, 1.91},
                         Case{0.007, 2.2, 30.1}, Case{0.3, -4, 19}, Case{20, 573, 1187},
                         Case{2.5, 40, 260}, Case{0.001, 0, 4.9}, Case{0.5, 0, 2499.9},
                         // Beyond 2^24 sums: the multiples carry on where the sums stopped.
                         Case{0.001, 20000, 20002.5}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " " << c.xMin << ".." << c.xMax);
        const ClassGrid grid = BuildClassGrid(c.width, c.xMin, c.xMax);
        ASSERT_FALSE(grid.tooManyClasses);
        EXPECT_EQ(grid.centres, CentresBySums(c.width, c.xMin, c.xMax));
        EXPECT_EQ(grid.low, grid.centres.front());
    }
}

// Whether refused or not, low and high stay finite and the class count never passes
// MaxHistClasses. A constant at 2^52 widths is refused, but one at 2^51 is not. A minimum above
// the maximum, a NaN or infinite limit and a NaN width are not refused here.
TEST(HistogramGrid, AnyLimitEndsAtOnceAndAHugeGridIsRefused) {
    struct Case {
        const char* name;
        double width, xMin, xMax;
        bool refused;
    };
    const Case cases[] = {
        {"LastAllowed", 0.5, 0, 2499.9, false},
        {"OneClassTooMany", 0.5, 0, 2500, true},
        {"OneBeatOf1e16", 1, 0, 1e16, true},
        {"OneBeatOf1e30", 2, 100, 1e30, true},
        {"FixedScaleTo1e300", 0.001, 0, 1e300, true},
        {"FromMinus1e300", 100, -1e300, 1e300, true},
        {"SpanBeyondTheDoubles", 0.001, -1.7e308, 1.7e308, true},
        // Constant far from 0: the sums of w could never pass it.
        {"Constant1e30", 1, 1e30, 1e30, true},
        {"ConstantAt2e52Widths", 1, 0x1p52, 0x1p52, true},
        {"ConstantBelow2e52Widths", 1, 0x1p51, 0x1p51, false},
        {"AllNegativeHuge", 1, -1e30, -1e29, false},
        {"MinimumAboveMaximum", 1, 1e30, 0, false},
        {"InfiniteMaximum", 1, 0, kInf, false},
        {"InfiniteMinimum", 1, -kInf, 10, false},
        {"NaNMinimum", 1, kNaN, 10, false},
        {"NaNMaximum", 1, 0, kNaN, false},
        {"NaNWidth", kNaN, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClassGrid grid = BuildClassGrid(c.width, c.xMin, c.xMax);
        EXPECT_EQ(grid.tooManyClasses, c.refused);
        EXPECT_EQ(ClassCountOf(c.width, c.xMin, c.xMax) > MaxHistClasses, c.refused);
        if (c.refused) EXPECT_EQ(grid.ClassCount(), 0);
        EXPECT_TRUE(std::isfinite(grid.low) && std::isfinite(grid.high));
        EXPECT_LE(grid.ClassCount(), MaxHistClasses);
    }
}

TEST(HistogramGrid, AnUnfiniteRangeBuildsNothing) {
    EXPECT_EQ(BuildClassGrid(1, kNaN, 10).ClassCount(), 0);
    EXPECT_EQ(BuildClassGrid(1, 0, kInf).ClassCount(), 0);
}

// In the first case, the classes run from [35, 45) to [105, 115). 35 and 44.99 fall in the first
// class, 45 in the second and 104.99 in [95, 105). 105 and 114.99 fall in the top class, while 115
// and 34.99 lie outside. In the last case, 1..2 by 0.5 gives centres 1, 1.5 and 2, so 2.25 lies
// above the top class and is not counted.
TEST(HistogramCounts, ClassLimitsAsTable) {
    struct Case {
        double width, xMin, xMax;
        std::vector<float> values;
        std::vector<double> counts;
    };
    const std::vector<Case> cases = {
        // Lower limit in its class, upper limit in the next one, the top class, both outsides.
        {10,
         47.3,
         112.8,
         {35, 44.99f, 45, 104.99f, 105, 114.99f, 115, 34.99f},
         {2, 1, 0, 0, 0, 0, 1, 2}},
        // Classes [-15, -5), [-5, 5), ..: negative values count below 0.
        {10, -5, 30, {-15, -5, -5.01f, 4.99f, -15.01f}, {2, 2, 0, 0, 0}},
        // A beat exactly on a limit of the 0.5 classes belongs to the upper class.
        {0.5, 1, 2, {1.25f, 1.75f, 2.25f}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        const ClassGrid grid = BuildClassGrid(c.width, c.xMin, c.xMax);
        EXPECT_EQ(CountClasses(grid, c.values), c.counts) << c.width << " " << c.xMin;
    }
}

// The plain rule the fast count must match: every class tested for every beat.
std::vector<double> CountByScanning(const ClassGrid& grid, const std::vector<float>& values) {
    // Class j holds [centre - w/2, centre + w/2), and each value is widened to double before it is
    // compared.
    std::vector<double> counts(static_cast<size_t>(grid.ClassCount()), 0.0);
    for (int j = 0; j < grid.ClassCount(); ++j)
        for (float v : values) {
            const double x = v;
            if (grid.centres[j] - grid.width / 2 <= x && x < grid.centres[j] + grid.width / 2)
                counts[static_cast<size_t>(j)] += 1;
        }
    return counts;
}

// The seed is fixed, and values spread three widths past either end, so some fall outside. Each
// class limit, including the top one, is added together with its float neighbours below and above.
// A count that rounds differently from the scan would misplace exactly these values.
TEST(HistogramCounts, MatchTheScanOfEveryClassForAwkwardWidths) {
    std::mt19937 random(11);
    for (double width : {0.1, 0.3, 0.05, 0.007, 1.1, 2.5, 20.0}) {
        const double xMin = 0.3, xMax = xMin + 300 * width;
        const ClassGrid grid = BuildClassGrid(width, xMin, xMax);
        std::uniform_real_distribution<float> spread(static_cast<float>(xMin - 3 * width),
                                                     static_cast<float>(xMax + 3 * width));
        std::vector<float> values;
        for (int i = 0; i < 4000; ++i) values.push_back(spread(random));
        // Values on or next to every class limit.
        for (int j = 0; j <= grid.ClassCount(); ++j) {
            const auto limit = static_cast<float>(grid.centres[j] - width / 2);
            values.insert(values.end(),
                          {limit, std::nextafter(limit, -1e9f), std::nextafter(limit, 1e9f)});
        }
        EXPECT_EQ(CountClasses(grid, values), CountByScanning(grid, values)) << width;
    }
}

// The moments come from the same beats. The median stays unset unless a test sets it.
HistogramGraphInput InputOf(const std::vector<float>& beats, double width, double xMin, double xMax,
                            int32_t samples) {
    HistogramGraphInput input;
    input.classWidth = width;
    input.sampleCount = samples;
    input.xMin = xMin;
    input.xMax = xMax;
    input.beats = beats;
    input.moments = ComputeHistogramMoments(beats);
    return input;
}

TEST(HistogramGraph, BarsSumToTheSampleCountAndTheLowestHighestClassIsTheMode) {
    // Classes of width 1 centred on 1, 2, 3; the first two share the highest count.
    const std::vector<float> beats = {1, 2, 1, 2, 3, 0.6f, 2};
    // The range 1.2..3.4 by 1 gives centres 1, 2 and 3, and high 4. 0.6, 1 and 1 fall in [0.5,
    // 1.5), the three 2s in the next class and 3 in the last. Each bar is its share of the 7 beats
    // times the 20 samples, so the bars sum to 20. Each step starts half a width to the right of
    // its centre.
    HistogramGraphInput input = InputOf(beats, 1, 1.2, 3.4, 20);
    input.median = 2;
    const HistogramGraphResult g = ComputeHistogramGraph(input);

    ASSERT_EQ(g.grid.ClassCount(), 3);
    EXPECT_EQ(g.counts, (std::vector<double>{3, 3, 1}));
    ASSERT_TRUE(g.frequencies);
    EXPECT_DOUBLE_EQ((*g.frequencies)[0], 3.0 / 7);
    double heights = 0;
    for (const CurvePoint& bar : g.bars) heights += bar.y;
    EXPECT_DOUBLE_EQ(heights, 20);
    EXPECT_DOUBLE_EQ(g.bars[0].x, 1);
    EXPECT_DOUBLE_EQ(g.steps[0].x, 1.5);
    EXPECT_DOUBLE_EQ(g.steps[0].y, g.bars[0].y);
    // Classes 1 and 2 tie at 3 beats, and the lower centre is taken as the mode.
    EXPECT_EQ(g.mode, 1.0);
    EXPECT_DOUBLE_EQ(g.ClassInterval(), 1);

    const double sd = input.moments->sd;
    // The Gauss peak is samples times width over sqrt(2π)·SD, with π taken as 3.14159265359. The
    // peak is the larger of that and the tallest bar. The variability index divides the samples by
    // that peak.
    const double gaussPeak = 20 * 1 / (std::sqrt(2 * 3.14159265359) * sd);
    EXPECT_DOUBLE_EQ(*g.gaussPeak, gaussPeak);
    const double peak = std::max(gaussPeak, 20 * 3.0 / 7);
    EXPECT_DOUBLE_EQ(g.peak, peak);
    EXPECT_DOUBLE_EQ(*g.variabilityIndex, 20 / peak);

    // 200 curve points step by (high - low) / 200 = 0.015 from low, so the first lies at 1.015 and
    // the last on high.
    ASSERT_EQ(g.gauss.size(), 200u);
    EXPECT_DOUBLE_EQ(g.gauss.back().x, g.grid.high);
    EXPECT_DOUBLE_EQ(g.gauss.front().x, 1 + 3.0 / 200);

    const double mean = input.moments->mean;
    // The marks stand at multiples of the peak: the mean at 1.18 in black, mean ± SD at 1.0, the
    // mode at 1.06 and the median at 1.12 in green.
    const std::vector<HistogramMark> marks = {{"Mean", mean, 1.18 * peak, kMarkBlack},
                                              {"-STd. Dev.", mean - sd, peak, kMarkGreen},
                                              {"+STd. Dev.", mean + sd, peak, kMarkGreen},
                                              {"Mode", 1, 1.06 * peak, kMarkGreen},
                                              {"Median", 2, 1.12 * peak, kMarkGreen}};
    EXPECT_EQ(g.marks, marks);
}

TEST(HistogramGraph, TheCurveUsesTheProgramsConstants) {
    const std::vector<float> beats = {4, 6};
    const HistogramGraphResult g = ComputeHistogramGraph(InputOf(beats, 1, 0, 9, 2));
    const double sd = std::sqrt(2.0);
    const double x = g.gauss[10].x;
    // Each point is samples × width × 2.7182^(-(x - mean)² / (2·SD²)) / (sqrt(2π)·SD). Beats 4 and
    // 6 give mean 5 and SD √2, so 2·SD² = 4.
    EXPECT_DOUBLE_EQ(g.gauss[10].y, 2 * 1 * std::exp(-((x - 5) * (x - 5)) / 4 * std::log(2.7182)) /
                                        (std::sqrt(2 * 3.14159265359) * sd));
}

TEST(HistogramGraph, TheCurveIsTheSampleCountTimesTheClassWidthTimesTheNormalDensity) {
    // 25 classes from 0 to 25·w: the curve's step is w/8, so its point 96 lies on the mean 12·w.
    // The SD is 3 whatever the width, so the height grows with w alone.
    const double sqrtTwoPi = std::sqrt(2 * 3.14159265359);
    for (const double w : {0.5, 2.5, 20.0}) {
        const auto m = static_cast<float>(12 * w);
        const std::vector<float> beats = {m - 3, m, m + 3};
        const HistogramGraphResult g =
            ComputeHistogramGraph(InputOf(beats, w, 0.4 * w, 24.9 * w, 40));
        ASSERT_EQ(g.grid.ClassCount(), 25) << w;
        ASSERT_EQ(g.gauss.size(), 200u) << w;
        const double height = 40 * w / (sqrtTwoPi * 3);
        EXPECT_DOUBLE_EQ(*g.gaussPeak, height) << w;
        // Point 95 is the 96th step of w/8 from 0, exactly 12·w.
        EXPECT_EQ(g.gauss[95].x, 12 * w) << w;
        EXPECT_DOUBLE_EQ(g.gauss[95].y, height) << w;
        // One class width from the mean: e^(-w² / (2·3²)) of the height, with e = 2.7182.
        EXPECT_EQ(g.gauss[103].x, 13 * w) << w;
        // Point 103 is the 104th step, 13·w, one width from the mean.
        EXPECT_NEAR(g.gauss[103].y / height, std::pow(2.7182, -w * w / 18), 1e-12) << w;
    }
}

TEST(HistogramGraph, NoCountedBeatLeavesModeFrequenciesAndIndexEmpty) {
    const std::vector<float> beats = {500, 510, 520};
    // The beats at 500..520 lie outside 0..100, whose grid runs to 110 in 11 classes. No bar gets
    // any height. With no mode and no median set, only the mean and the two SD marks remain.
    const HistogramGraphResult g = ComputeHistogramGraph(InputOf(beats, 10, 0, 100, 6));
    EXPECT_EQ(g.grid.ClassCount(), 11);
    EXPECT_FALSE(g.frequencies);
    EXPECT_FALSE(g.mode);
    EXPECT_FALSE(g.variabilityIndex);
    for (const CurvePoint& bar : g.bars) EXPECT_EQ(bar.y, 0);
    // The curve and its marks still show where the beats lie.
    EXPECT_TRUE(g.gaussPeak);
    EXPECT_EQ(g.marks.size(), 3u);
}

TEST(HistogramGraph, AConstantSeriesFillsTheOneClassThatHoldsItAndHasNoCurve) {
    struct Case {
        float value;
        double width;
        std::optional<std::pair<double, double>> fixedScale;  // none: the value's own range
    };
    const Case cases[] = {
        {5.0f, 0.2, std::nullopt},  // the sums of 0.2 pass 5 by a rounding error
        {5.7f, 1, std::nullopt},      {7, 2, std::nullopt},       {120, 2, std::nullopt},
        {0.35f, 0.1, std::nullopt},   {812.5f, 20, std::nullopt}, {1e-3f, 0.001, std::nullopt},
        {7, 1, std::pair{0.0, 10.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " by " << c.width);
        const std::vector<float> beats(9, c.value);
        const auto [xMin, xMax] = c.fixedScale.value_or(std::pair{c.value, c.value});
        HistogramGraphInput input = InputOf(beats, c.width, xMin, xMax, 17);
        input.median = c.value;
        // Only the value's one class holds beats. The mode is its centre, and its bar carries all
        // 17 samples, so the peak is 17 and the variability index 1. With an SD of 0 there is no
        // curve, and both SD marks sit on the value.
        const HistogramGraphResult g = ComputeHistogramGraph(input);

        if (!c.fixedScale) EXPECT_EQ(g.grid.ClassCount(), 1);
        ASSERT_TRUE(g.mode);
        // Finds the mode among the centres by exact equality. A j below ClassCount shows that the
        // mode is a class centre, not the closing high value.
        const int j =
            static_cast<int>(std::find(g.grid.centres.begin(), g.grid.centres.end(), *g.mode) -
                             g.grid.centres.begin());
        ASSERT_LT(j, g.grid.ClassCount());
        EXPECT_LE(g.grid.LowerLimit(j), c.value);
        EXPECT_LT(c.value, g.grid.UpperLimit(j));
        EXPECT_EQ(g.counts[static_cast<size_t>(j)], 9);
        EXPECT_EQ(g.bars[static_cast<size_t>(j)].y, 17);
        EXPECT_DOUBLE_EQ(g.peak, 17);
        EXPECT_DOUBLE_EQ(*g.variabilityIndex, 1);
        EXPECT_FALSE(g.gaussPeak);
        EXPECT_TRUE(g.gauss.empty());
        const std::vector<HistogramMark> marks = {{"Mean", c.value, 1.18 * 17, kMarkBlack},
                                                  {"-STd. Dev.", c.value, 17, kMarkGreen},
                                                  {"+STd. Dev.", c.value, 17, kMarkGreen},
                                                  {"Mode", *g.mode, 1.06 * 17, kMarkGreen},
                                                  {"Median", c.value, 1.12 * 17, kMarkGreen}};
        EXPECT_EQ(g.marks, marks);
    }
}

TEST(HistogramGraph, TooManyClassesBuildNoBars) {
    const std::vector<float> beats = {1, 2, 3};
    // 0..1000 by 0.001 would need about 1e6 classes, far above the limit. The grid is refused, but
    // ClassInterval still reports the entered width.
    const HistogramGraphResult g = ComputeHistogramGraph(InputOf(beats, 0.001, 0, 1000, 3));
    EXPECT_TRUE(g.grid.tooManyClasses);
    EXPECT_TRUE(g.bars.empty());
    EXPECT_TRUE(g.gauss.empty());
    EXPECT_FALSE(g.mode);
    EXPECT_FALSE(g.variabilityIndex);
    EXPECT_DOUBLE_EQ(g.ClassInterval(), 0.001);
}

// Without a quantity to show (no class formed, or no height above 0) the marks stand on a unit
// height, whatever the Gauss peak (some 1E-25 beside a value of 1E30): the quantity axis then
// spans 0 to 1.2 rather than a range too small for its labels.
TEST(HistogramGraph, WithoutAQuantityTheMarksStandOnAUnitHeight) {
    struct Case {
        const char* name;
        std::vector<float> beats;
        double width, xMin, xMax;
    };
    const Case cases[] = {
        {"a value of 1E30, refused", {100, 120, 1e30f, 110}, 1, 100, 1e30},
        {"too many classes", {1, 2, 3}, 0.001, 0, 1000},
        {"a constant series outside the scale", {500, 500, 500}, 10, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistogramGraphInput input = InputOf(c.beats, c.width, c.xMin, c.xMax, 8);
        input.median = c.beats[0];
        const HistogramGraphResult g = ComputeHistogramGraph(input);
        EXPECT_DOUBLE_EQ(g.peak, 1);
        ASSERT_FALSE(g.marks.empty());
        EXPECT_DOUBLE_EQ(g.marks.front().height, 1.18);
        EXPECT_DOUBLE_EQ(g.marks.back().height, 1.12);
        EXPECT_FALSE(g.variabilityIndex);
    }
}

TEST(HistogramCursor, MidValueAndQuantityInsideAndOutsideTheBars) {
    const std::vector<float> beats = {1, 2, 1, 2, 3, 1};
    // The centres are 1, 2 and 3 at width 1. Counts of 3, 2 and 1 out of six beats, scaled to 12
    // samples, give heights 6, 4 and 2.
    const HistogramGraphResult g = ComputeHistogramGraph(InputOf(beats, 1, 1.2, 3.4, 12));
    struct Case {
        double x;
        double midValue;
        std::optional<double> quantity;
    };
    for (const Case c :
         {Case{0.5, 1, 6}, Case{1.49, 1, 6}, Case{1.5, 2, 4}, Case{3.49, 3, 2},
          Case{3.5, 4, std::nullopt}, Case{0.4, 0, std::nullopt}, Case{-3, -3, std::nullopt}}) {
        // midValue is the centre of the class the cursor falls in, placed on the grid even outside
        // the bars: 0.4 gives 0 and -3 stays -3. quantity exists only from 0.5 up to, but not
        // including, 3.5.
        const HistogramCursorValues v = CursorValues(g, c.x);
        EXPECT_DOUBLE_EQ(v.midValue, c.midValue) << c.x;
        ASSERT_EQ(v.quantity.has_value(), c.quantity.has_value()) << c.x;
        if (c.quantity) EXPECT_DOUBLE_EQ(*v.quantity, *c.quantity) << c.x;
    }
}

}  // namespace
}  // namespace zelt
