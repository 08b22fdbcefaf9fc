/*
 * Checks the resampler. ResampleBeatSeries fits splines over overlapping windows of beats and
 * samples one slot on a 0.5 s grid into ResampledSeries. Hand-worked numbers pin the lower pieces
 * ComputeSplineCoefficients, EvaluateSpline, EvaluateCubic and SolveTridiagonal. ReferenceSpline
 * rebuilds the spline of a chosen run of beats, so a resampled value can be compared bit for bit
 * with the window that should own its grid time. A line is reproduced exactly by any window, which
 * lets grid positions be checked with exact equality.
 */
#include "import/Resampler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "import/ImportError.h"

namespace zelt {
namespace {

// The one slot filled; 0.5 s is the grid step passed to ResampleBeatSeries.
constexpr int kSlot = 3;
constexpr double kStep = 0.5;

// Beat times from `from` up to `to` (inclusive) in steps of `step`.
void AppendBeats(std::vector<float>& times, double from, double to, double step) {
    // Each time is from + i·step rather than a running sum, so no error builds up. The 1e-9 slack
    // keeps `to` itself when rounding puts it just past.
    for (int i = 0; from + i * step <= to + 1e-9; ++i)
        times.push_back(static_cast<float>(from + i * step));
}

std::vector<float> Beats(std::initializer_list<float> times) {
    return times;
}

template <typename F>
std::vector<float> ValuesAt(const std::vector<float>& times, F f) {
    std::vector<float> values;
    for (float t : times) values.push_back(static_cast<float>(f(t)));
    return values;
}

Recording MakeRecording(const std::vector<float>& times, const std::vector<float>& values) {
    Recording rec;
    rec.BeatTime = times;
    rec.BeatSeries[kSlot] = values;
    // Only kSlot is marked present.
    rec.LastBeatIndex = static_cast<int32_t>(times.size()) - 1;
    rec.SlotColumns[kSlot] = 1;
    return rec;
}

std::vector<float> Resample(const std::vector<float>& times, const std::vector<float>& values) {
    Recording rec = MakeRecording(times, values);
    ResampleBeatSeries(rec, kSlot, kStep);
    // The count must match the stored samples.
    EXPECT_EQ(rec.ResampledCount, static_cast<int32_t>(rec.ResampledSeries[kSlot].size()));
    return rec.ResampledSeries[kSlot];
}

// Index of grid time t in a series whose first sample lies at t0.
size_t IndexOf(double t, double t0) {
    // Rounding rather than truncating absorbs float error in (t - t0) / step.
    return static_cast<size_t>(std::lround((t - t0) / kStep));
}

// Grid times from t0 up to, not including, the last beat time.
size_t GridCount(double t0, double lastBeat) {
    // The grid stops before the first grid time at or after the last beat. With t0 = 1, a last
    // beat at 100 gives index 198, so the samples run 1 .. 99.5; a last beat at 100.25 gives
    // 100.5, so they run up to 100.
    return IndexOf(std::ceil(lastBeat / kStep) * kStep, t0);
}

// The spline of the beats first..last (inclusive), from ComputeSplineCoefficients and
// evaluated by EvaluateSpline, which searches its pieces from the first.
class ReferenceSpline {
  public:
    ReferenceSpline(const std::vector<float>& times, const std::vector<float>& values, int first,
                    int last)
        : x_(times.begin() + first, times.begin() + last + 1),
          y_(values.begin() + first, values.begin() + last + 1),
          slots_(x_.size()) {
        // slots_ holds one piece per knot, one more than the n pieces between knots;
        // EvaluateSpline needs that extra piece for times past the last knot.
        ComputeSplineCoefficients(x_, y_, n(), slots_);
    }
    float At(float t) const { return EvaluateSpline(x_, slots_, n(), t); }

  private:
    int n() const { return static_cast<int>(x_.size()) - 1; }
    std::vector<float> x_, y_;
    std::vector<CubicCoefficients> slots_;
};

// The beats of a window on data without reversals: those after `after`, up to and including
// the first beat after `stopAfter`.
ReferenceSpline WindowSpline(const std::vector<float>& times, const std::vector<float>& values,
                             double after, double stopAfter) {
    // Beat 0 is never a knot; the window starts at the first beat after `after`.
    int first = 1;
    while (times[first] <= after) ++first;
    int last = first;
    while (last + 1 < static_cast<int>(times.size()) && times[last] <= stopAfter) ++last;
    return ReferenceSpline(times, values, first, last);
}

double Wave(double t) {
    // A 9 s sine with a slow drift, smooth enough for resampled values to stay within 0.05 of it.
    return 70 + 5 * std::sin(2 * std::numbers::pi * t / 9) + 0.1 * t;
}
double Line(double t) {
    return 60 + 2 * t;
}

TEST(ResampleBeatSeries, ReproducesALinearSeriesExactlyOnTheGrid) {
    // Irregular intervals that are exact binary fractions, so the line is exact in float.
    std::vector<float> times{0};
    const double intervals[] = {0.75, 0.5, 0.625, 1.0, 0.375};
    // Appends until the last beat reaches 200 s or more.
    for (int i = 0; times.back() < 200; ++i) times.push_back(times.back() + intervals[i % 5]);
    const auto samples = Resample(times, ValuesAt(times, Line));

    const double t0 = 1.0;  // first grid time at or after beat 1 (0.75 s)
    ASSERT_EQ(samples.size(), GridCount(t0, times.back()));
    for (size_t k = 0; k < samples.size(); ++k)
        ASSERT_EQ(samples[k], static_cast<float>(Line(t0 + kStep * k))) << "sample " << k;
}

TEST(ResampleBeatSeries, WindowJoinsTakeEachGridTimeFromItsOwnWindow) {
    std::vector<float> times{0};
    const double intervals[] = {0.8, 0.7, 0.9, 0.75};
    for (int i = 0; times.back() < 120; ++i) times.push_back(times.back() + intervals[i % 4]);
    const auto values = ValuesAt(times, Wave);
    const auto samples = Resample(times, values);
    const double t0 = 1.0;
    ASSERT_EQ(samples.size(), GridCount(t0, times.back()));

    struct Join {
        double t;
        int window;
    } joins[] = {{24.5, 0}, {25, 0}, {25.5, 1}, {45, 1}, {45.5, 2}, {65, 2}, {65.5, 3}};
    for (const Join& join : joins) {
        const double start = 20.0 * join.window;
        const auto spline = WindowSpline(times, values, start, start + 30);
        EXPECT_EQ(samples[IndexOf(join.t, t0)], spline.At(static_cast<float>(join.t)))
            << "grid time " << join.t;
    }
    for (size_t k = 0; k < samples.size(); ++k)
        ASSERT_NEAR(samples[k], Wave(t0 + kStep * k), 0.05) << "sample " << k;
}

struct GridCase {
    const char* name;
    std::vector<float> times;
    double firstSampleTime, lastSampleTime;
};

std::vector<float> Concat(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<float> EvenBeats(double from, double to, double step) {
    std::vector<float> times;
    AppendBeats(times, from, to, step);
    return times;
}

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class ResamplerGrid : public testing::TestWithParam<GridCase> {};

// A line is reproduced exactly by any window, so every sample checks its place on the grid.
TEST_P(ResamplerGrid, OneSamplePerGridTimeFromTheFirstKnotToTheLastBeat) {
    const GridCase& c = GetParam();
    const auto samples = Resample(c.times, ValuesAt(c.times, Line));
    // One sample per 0.5 s from the first to the last expected time, inclusive.
    ASSERT_EQ(samples.size(), IndexOf(c.lastSampleTime, c.firstSampleTime) + 1);
    for (size_t k = 0; k < samples.size(); ++k)
        ASSERT_EQ(samples[k], static_cast<float>(Line(c.firstSampleTime + kStep * k)))
            << "sample " << k;
}

// The first sample is the first grid time at or after beat 1: 35, 1, or 0.5 for three beats. The
// capacity case gives (93600.5 - 0.5) / 0.5 + 1 = 187201 samples.
INSTANTIATE_TEST_SUITE_P(
    Records, ResamplerGrid,
    testing::Values(
        GridCase{"FirstIntervalOver30s", Concat({{0}, EvenBeats(35, 120, 0.625)}), 35, 119.5},
        GridCase{"FirstBeatOnAGridTime", Concat({{0}, EvenBeats(1, 59.75, 0.625)}), 1, 59.5},
        GridCase{"MidRecordGap", Concat({EvenBeats(0, 39.375, 0.625), EvenBeats(52, 99.5, 0.625)}),
                 1, 99},
        GridCase{"GapLongerThanAWindow",
                 Concat({EvenBeats(0, 24.375, 0.625), EvenBeats(100, 150, 0.625)}), 1, 149.5},
        GridCase{"LongGapBeforeTheLastBeat", Concat({EvenBeats(0, 49.375, 0.625), {80}}), 1, 79.5},
        GridCase{"LastBeatOnAGridTime", EvenBeats(0, 100, 0.625), 1, 99.5},
        GridCase{"LastBeatBetweenGridTimes", EvenBeats(0, 100.625, 0.625), 1, 100.5},
        GridCase{"LastBeatRightAfterAWindowStop", Concat({EvenBeats(0, 29.375, 0.625), {30.25}}), 1,
                 30},
        GridCase{"ShorterThanOneWindow", EvenBeats(0, 12.5, 0.625), 1, 12},
        GridCase{"ThreeBeats", Beats({0, 0.5, 2.25}), 0.5, 2},
        GridCase{"GridAtTheCapacityLimit", Beats({0, 0.5, 93601}), 0.5, 93600.5}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST(ResampleBeatSeries, GridTimesInAGapComeFromTheWindowSpanningIt) {
    // Mid-record gap 39.2 .. 52 s: window 2 owns 45.5 .. 65 s but its knots start at 52 s.
    auto times = Concat({EvenBeats(0, 39.2, 0.8), EvenBeats(52, 100, 0.8)});
    auto values = ValuesAt(times, Wave);
    auto samples = Resample(times, values);
    const auto window1 = WindowSpline(times, values, 20, 50);
    const auto window2 = WindowSpline(times, values, 40, 70);
    for (double t : {45.5, 48.0, 51.5})
        EXPECT_EQ(samples[IndexOf(t, 1)], window1.At(static_cast<float>(t))) << t;
    // At 52 s window 2 has its own first knot and takes over.
    EXPECT_EQ(samples[IndexOf(52, 1)], window2.At(52));

    // A gap of 75 s: only window 1 (20 .. 100.6 s) spans it, long after windows 2 and 3.
    times = Concat({EvenBeats(0, 24.375, 0.625), EvenBeats(100, 150, 0.625)});
    values = ValuesAt(times, Wave);
    samples = Resample(times, values);
    const ReferenceSpline spanning(times, values, 33, 41);  // 20.625 .. 100.625 s
    for (double t : {25.5, 65.5, 85.5, 99.5, 100.5})
        EXPECT_EQ(samples[IndexOf(t, 1)], spanning.At(static_cast<float>(t))) << t;
}

TEST(ResampleBeatSeries, KeepsZeroValuesAndTheSameCountForEverySlot) {
    const auto times = EvenBeats(0, 120, 0.8);
    const auto zeroThen5 = ValuesAt(times, [](double t) { return t <= 60 ? 0.0 : 5.0; });
    // Zero values are kept as values, not dropped, and both slots get the same sample count.
    const auto zeros = Resample(times, zeroThen5);
    const auto line = Resample(times, ValuesAt(times, Line));

    ASSERT_EQ(zeros.size(), line.size());
    ASSERT_EQ(zeros.size(), IndexOf(119.5, 1) + 1);
    // Window 0's knots all lie before 60 s, so its samples up to 25 s are exactly 0.
    for (size_t k = 0; k <= IndexOf(25, 1); ++k) EXPECT_EQ(zeros[k], 0.0f) << "sample " << k;
    // The window owning 90 s holds only knots after 60 s, all of them 5.
    EXPECT_EQ(zeros[IndexOf(90, 1)], 5.0f);
}

struct StopBeatCase {
    const char* name;
    double recordEnd;
    float stopBeatValue;  // the value of the first beat after 30 s, or of the last beat
};

void PrintTo(const StopBeatCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstWindowStopBeat : public testing::TestWithParam<StopBeatCase> {};

// The first window's samples come from its spline like every other window's, whatever the
// beat that closes it holds: one missing value near 30 s must not flatten the first 25 s.
TEST_P(FirstWindowStopBeat, KeepsTheSplineOfTheFirstWindow) {
    const StopBeatCase& c = GetParam();
    const auto times = EvenBeats(0, c.recordEnd, 0.625);
    auto values = ValuesAt(times, Line);
    const auto stop = std::find_if(times.begin(), times.end(), [](float t) { return t > 30; });
    // Without a beat past 30 s, the last beat closes the first window.
    values[stop == times.end() ? times.size() - 1 : stop - times.begin()] = c.stopBeatValue;
    const auto samples = Resample(times, values);
    // For a record that ends sooner, samples are checked only up to 8 s before its end.
    for (double t = 1; t <= std::min(25.0, c.recordEnd - 8); t += kStep)
        EXPECT_NEAR(samples[IndexOf(t, 1)], Line(t), 0.2) << t;
    // 50 s belongs to window 2, whose knots start after 40 s and miss the changed beat, so the
    // line is exact there.
    if (c.recordEnd > 50) EXPECT_EQ(samples[IndexOf(50, 1)], static_cast<float>(Line(50)));
}

INSTANTIATE_TEST_SUITE_P(Records, FirstWindowStopBeat,
                         testing::Values(StopBeatCase{"StopBeatZero", 60, 0},
                                         StopBeatCase{"StopBeatEqualToTheStep", 60, 0.5},
                                         StopBeatCase{"OtherStopBeat", 60, 7},
                                         StopBeatCase{"RecordEndingInsideTheFirstWindow", 20, 0}),
                         [](const testing::TestParamInfo<StopBeatCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ResampleBeatSeries, FindsThePiecesEvaluateSplineFindsWhenBeatTimesGoBack) {
    // Times run 1..20 s, then restart at 10 s: window 0 holds knots out of time order.
    auto times = Concat({EvenBeats(0, 20, 1), EvenBeats(10, 40, 1)});
    const auto values = ValuesAt(times, [](double t) { return 80 + std::cos(t); });
    const auto samples = Resample(times, values);
    ASSERT_EQ(samples.size(), IndexOf(39.5, 1) + 1);

    const ReferenceSpline window0(times, values, 1, 42);   // up to the beat at 31 s
    const ReferenceSpline window1(times, values, 32, 51);  // 21 .. 40 s of the second run
    for (size_t k = 0; k < samples.size(); ++k) {
        const auto t = static_cast<float>(1 + kStep * k);
        // Grid times up to 25 s come from window 0 and the rest from window 1, each spline keeping
        // its knots in file order.
        EXPECT_EQ(samples[k], (t <= 25 ? window0 : window1).At(t)) << t;
    }
}

TEST(ResampleBeatSeries, TwoBeatsAtTheSameTimeStayFinite) {
    // Beat time 10.5 occurs twice, ending the first run and starting the second.
    auto times = Concat({EvenBeats(0, 10.5, 0.75), EvenBeats(10.5, 60, 0.75)});
    const auto samples = Resample(times, ValuesAt(times, Wave));
    ASSERT_EQ(samples.size(), IndexOf(59.5, 1) + 1);
    for (float v : samples) ASSERT_TRUE(std::isfinite(v));
    EXPECT_NEAR(samples[IndexOf(40, 1)], Wave(40), 0.05);
}

TEST(ComputeSplineCoefficients, TwoKnotsAtOneTimeAreJoinedOverAWidthOf00001) {
    const std::vector<float> x{0, 1, 1, 2}, y{1, 2, 3, 4};
    std::vector<CubicCoefficients> slots(4);
    ComputeSplineCoefficients(x, y, 3, slots);
    // Piece 1 starts at the value 2 of the first knot at time 1 and reaches the second knot's
    // value 3 after 0.0001.
    EXPECT_FLOAT_EQ(slots[1].a, 2);
    EXPECT_NEAR(EvaluateCubic(slots[1], 0.0001f), 3, 1e-3);
    EXPECT_NEAR(EvaluateCubic(slots[2], 1), 4, 1e-3);
}

TEST(ComputeSplineCoefficients, OneKnotIsAConstantAndTwoKnotsAStraightLine) {
    const std::vector<float> x1{3}, y1{7};
    std::vector<CubicCoefficients> one(1);
    ComputeSplineCoefficients(x1, y1, 0, one);
    // With n = 0 the single piece is the constant 7 at any time, before or after the knot.
    for (float t : {0.0f, 3.0f, 100.0f}) EXPECT_EQ(EvaluateSpline(x1, one, 0, t), 7) << t;

    const std::vector<float> x2{1, 3}, y2{2, 6};
    std::vector<CubicCoefficients> two(2);
    ComputeSplineCoefficients(x2, y2, 1, two);
    // Two knots give the line y = 2t through (1, 2) and (3, 6).
    for (float t : {1.0f, 2.0f, 2.5f}) EXPECT_EQ(EvaluateSpline(x2, two, 1, t), 2 * t) << t;
}

TEST(ComputeSplineCoefficients, NaturalSplineThroughThreeKnots) {
    // Knots (0,0), (1,1), (2,0): c1 = -1.5, so the pieces are 1.5u - 0.5u^3 and its mirror.
    const std::vector<float> x{0, 1, 2}, y{0, 1, 0};
    std::vector<CubicCoefficients> slots(3);
    ComputeSplineCoefficients(x, y, 2, slots);
    EXPECT_FLOAT_EQ(slots[0].b, 1.5f);
    EXPECT_FLOAT_EQ(slots[0].d, -0.5f);
    EXPECT_FLOAT_EQ(slots[1].c, -1.5f);
    // 1.5·0.5 - 0.5·0.125 = 0.6875, and the mirrored piece gives the same at 1.5.
    EXPECT_FLOAT_EQ(EvaluateSpline(x, slots, 2, 0.5f), 0.6875f);
    EXPECT_FLOAT_EQ(EvaluateSpline(x, slots, 2, 1.5f), 0.6875f);
}

struct TridiagonalCase {
    const char* name;
    std::vector<TridiagonalRow> rows;  // {diagonal, upper, rhs, lower}; row 0 unused
    std::vector<float> expected;       // c[1..m]
};

void PrintTo(const TridiagonalCase& c, std::ostream* os) {
    *os << c.name;
}

class SolveTridiagonalCases : public testing::TestWithParam<TridiagonalCase> {};

TEST_P(SolveTridiagonalCases, Solves) {
    auto rows = GetParam().rows;
    const int m = static_cast<int>(rows.size()) - 1;
    // -7 marks c[0], which must stay untouched because the unknowns are c[1..m].
    std::vector<float> c(m + 1, -7.0f);
    SolveTridiagonal(rows, m, c);
    EXPECT_EQ(c[0], -7.0f);
    for (int i = 1; i <= m; ++i) EXPECT_FLOAT_EQ(c[i], GetParam().expected[i - 1]) << "c" << i;
}

// 2c1 + c2 = 4, c1 + 2c2 + c3 = 8 and c2 + 2c3 = 8 give c = 1, 2, 3. A zero diagonal gives 1e-20,
// and the row below is then solved without its lower term: 2c2 = 4 gives 2, and 4c1 + c2 = 6 then
// gives c1 = 1.
INSTANTIATE_TEST_SUITE_P(
    Systems, SolveTridiagonalCases,
    testing::Values(
        TridiagonalCase{"KnownSystem", {{}, {2, 1, 4, 0}, {2, 1, 8, 1}, {2, 0, 8, 1}}, {1, 2, 3}},
        TridiagonalCase{"ZeroLastDiagonalGives1e20", {{}, {0, 0, 5, 0}}, {1e-20f}},
        TridiagonalCase{
            "ZeroDiagonalAboveLeavesTheRowBelow", {{}, {0, 1, 1, 0}, {2, 0, 4, 3}}, {1e-20f, 2}},
        TridiagonalCase{"ZeroLowerLeavesTheRowBelow", {{}, {4, 1, 6, 0}, {2, 0, 4, 0}}, {1, 2}}),
    [](const testing::TestParamInfo<TridiagonalCase>& info) {
        return std::string(info.param.name);
    });

struct RefusalCase {
    const char* name;
    std::vector<float> times;
    ImportError::Kind kind;
    const char* messagePart;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ResamplerRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ResamplerRefusal, LeavesTheSeriesUntouched) {
    const RefusalCase& c = GetParam();
    Recording rec = MakeRecording(c.times, std::vector<float>(c.times.size(), 1.0f));
    // The prefilled series and count must survive the refusal unchanged.
    rec.ResampledSeries[kSlot] = {4, 5};
    rec.ResampledCount = 2;
    try {
        ResampleBeatSeries(rec, kSlot, kStep);
        FAIL() << "not refused";
    } catch (const ImportError& e) {
        EXPECT_EQ(e.kind(), c.kind);
        EXPECT_THAT(e.what(), testing::HasSubstr(c.messagePart));
    }
    EXPECT_EQ(rec.ResampledSeries[kSlot], std::vector<float>({4, 5}));
    EXPECT_EQ(rec.ResampledCount, 2);
}

std::vector<float> TooManyBeats() {
    std::vector<float> times;
    // MaxBeats·0.25 in steps of 0.25 gives MaxBeats + 1 beats.
    AppendBeats(times, 0, MaxBeats * 0.25, 0.25);
    return times;
}

using Kind = ImportError::Kind;
// {0, 0.6, 0.9} has its first grid time at 1.0, past the last beat, so no sample fits. {0, 0.5,
// 93601.5} needs (93601 - 0.5) / 0.5 + 1 = 187202 samples, one over the limit.
INSTANTIATE_TEST_SUITE_P(
    Records, ResamplerRefusal,
    testing::Values(
        RefusalCase{"TwoBeats", {0, 1}, Kind::TooFewBeats, "at least 3"},
        RefusalCase{"LastBeatAtZero", {0, 0, 0}, Kind::TooFewBeats, "not above 0"},
        RefusalCase{"LastBeatBeforeZero", {0, 1, -1}, Kind::TooFewBeats, "not above 0"},
        RefusalCase{
            "NoGridTimeBetweenFirstAndLastBeat", {0, 0.6f, 0.9f}, Kind::TooFewBeats, "too short"},
        RefusalCase{"GridOneSampleOverCapacity",
                    {0, 0.5, 93601.5},
                    Kind::Capacity,
                    "187202 samples, more than the limit of 187201"},
        RefusalCase{"LastBeatBeyondTheGrid", {0, 1, 1e8}, Kind::Capacity, "limit"},
        RefusalCase{"MoreBeatsThanCapacity", TooManyBeats(), Kind::Capacity, "limit of 187201"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelt

namespace zelt {
namespace {

// Pieces must number n + 1; the extra piece answers any time past the last knot, here 7 at 5 s.
TEST(EvaluateSplineContract, RefusesPiecesWithoutTheOneBeyondTheKnots) {
    const std::vector<float> x = {0.0f, 1.0f, 2.0f};
    std::vector<CubicCoefficients> pieces(2);
    EXPECT_THROW(EvaluateSpline(x, pieces, 2, 5.0f), std::invalid_argument);
    pieces.resize(3);
    pieces[2].a = 7.0f;
    EXPECT_EQ(EvaluateSpline(x, pieces, 2, 5.0f), 7.0f);
}

}  // namespace
}  // namespace zelt
