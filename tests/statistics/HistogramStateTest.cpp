/*
 * Tests for the histogram state. RecomputeHistograms builds, for each slot, the moments, the graph
 * (grid, mode, median, Gaussian curve) and the x range. A small recording has ten beats in slot 1,
 * a constant slot 2 and an absent slot 3, plus a three-sample resampled series. The tests check
 * what each kind of slot yields, where the automatic x range comes from, how fixed scales fall
 * back and get their increment, and how an empty range is widened. They also check that a rescan
 * flag controls whether the range is scanned again, that a class-width change matches a fresh
 * computation, and that a too-small width is replaced by 1.
 */
#include "statistics/HistogramState.h"

#include <gtest/gtest.h>

#include <vector>

#include "statistics/BeatRecordingFixture.h"
#include "statistics/BeatStatistics.h"

namespace zelt {
namespace {

using testing_support::LoadBeats;
using testing_support::SelectRange;

// Ten beats a second apart; slot 1 varies, slot 2 is constant, slot 3 absent. The resampled
// rows reach beyond the beat values so that the automatic range shows where it comes from.
void LoadHistogramRecording() {
    const std::vector<float> times = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    LoadBeats(times, {700, 720, 750, 800, 810, 790, 760, 730, 705, 740}, 9.5, 5, 1);
    Var.BeatSeries[2].assign(times.size(), 70);
    Var.SlotColumns[2] = 2;
    Var.InputFormat = 1;
    // The resampled RR row reaches 690 and 815, outside the beat values of 700 to 810, so an
    // automatic range of 690..815 can only come from these rows.
    Var.ResampledSeries[1] = {690, 815, 750};
    Var.ResampledSeries[2] = {70, 70, 70};
    Var.ResampledCount = 3;
    Var.HistSampleCount = 19;
    Var.Channel1 = 1;
    Var.Channel2 = 2;
    Var.HistClassWidth[FormatIndex(1, 1)] = 20;
    Var.HistClassWidth[FormatIndex(1, 2)] = 2;
    // Both slots get a fixed scale of 0..1000, which only counts when YAutoScale is 0.
    for (int slot : {1, 2}) {
        Var.ScaleMin[FormatIndex(1, slot)] = 0;
        Var.ScaleMax[FormatIndex(1, slot)] = 1000;
    }
    // The state is cleared before the beat range is worked out; the tests then set the scale mode
    // and recompute.
    ResetHistogramState();
    AnalysisBeatRange();
}

TEST(HistogramState, EachSlotHasWhatItsValuesDefine) {
    LoadHistogramRecording();
    Var.YAutoScale = 1;
    RecomputeHistograms(true);

    const HistogramSlot& varying = Hist.slotResults[1];
    ASSERT_TRUE(varying.moments);
    // The ten beat values sum to 7505, so the mean over the ten beats is 750.5.
    EXPECT_DOUBLE_EQ(varying.moments->mean, 750.5);
    EXPECT_TRUE(varying.graph.gaussPeak);
    EXPECT_EQ(varying.graph.gauss.size(), 200u);

    // The constant slot: its mean and an SD of 0, no curve; the absent slot: nothing.
    const HistogramSlot& constant = Hist.slotResults[2];
    ASSERT_TRUE(constant.moments);
    EXPECT_EQ(constant.moments->mean, 70);
    EXPECT_EQ(constant.moments->sd, 0);
    // With an SD of 0, the skewness is left empty, and the constant slot also gets no Gaussian
    // peak or curve.
    EXPECT_FALSE(constant.moments->skewness);
    EXPECT_FALSE(constant.graph.gaussPeak);
    EXPECT_TRUE(constant.graph.gauss.empty());
    EXPECT_EQ(constant.graph.mode, 70.0);
    EXPECT_EQ(constant.graph.median, 70.0);
    EXPECT_FALSE(Hist.slotResults[3].moments);
}

TEST(HistogramState, FewerThanTwoBeatsLeaveTheStatisticsAndTheMedianEmpty) {
    LoadHistogramRecording();
    SelectRange(2.5, 3.5);  // beat 3 only
    AnalysisBeatRange();
    // With one beat the moments and the median stay empty, yet the mode is still that beat's
    // value, 800.
    ASSERT_EQ(Var.RangeBeatCount, 1);
    Var.YAutoScale = 1;
    RecomputeHistograms(true);
    EXPECT_FALSE(Hist.slotResults[1].moments);
    EXPECT_FALSE(Hist.slotResults[1].graph.median);
    EXPECT_EQ(Hist.slotResults[1].graph.mode, 800.0);
}

TEST(HistogramState, TheXRangeComesFromTheWholeResampledSeriesOrTheFixedScale) {
    struct Case {
        int32_t autoScale;
        double scaleMin, scaleMax;
        bool automatic;
        double xMin, xMax;
    };
    // A fixed scale is used only when its minimum lies below its maximum; otherwise the range
    // falls back to 690..815. GraphYMin/GraphYMax still hold the stored scale, and
    // AutoScaleMin/AutoScaleMax get the scan result in every case.
    for (const Case c : {Case{1, 0, 1000, true, 690, 815}, Case{0, 600, 900, false, 600, 900},
                         // A fixed scale whose minimum is not below its maximum: automatic.
                         Case{0, 900, 900, true, 690, 815}, Case{0, 900, 600, true, 690, 815}}) {
        LoadHistogramRecording();
        Var.YAutoScale = c.autoScale;
        Var.ScaleMin[FormatIndex(1, 1)] = c.scaleMin;
        Var.ScaleMax[FormatIndex(1, 1)] = c.scaleMax;
        const auto ranges = RecomputeHistograms(true);
        EXPECT_EQ(ranges[1].automatic, c.automatic) << c.scaleMin;
        EXPECT_EQ(Hist.HistXMin[1], c.xMin) << c.scaleMin;
        EXPECT_EQ(Hist.HistXMax[1], c.xMax) << c.scaleMin;
        EXPECT_EQ(Var.GraphYMin[1], c.scaleMin);
        EXPECT_EQ(Var.GraphYMax[1], c.scaleMax);
        EXPECT_EQ(Var.AutoScaleMin[GraphIndex(1, 1)], 690);
        EXPECT_EQ(Var.AutoScaleMax[GraphIndex(1, 1)], 815);
        // The grid starts at the class boundary at or below xMin: 690 - fmod(690, 20) = 680, and
        // 600 stays 600.
        EXPECT_EQ(Hist.slotResults[1].graph.grid.low, c.xMin - std::fmod(c.xMin, 20));
    }
}

TEST(HistogramState, TheAutomaticRangeScansEveryResampledSampleAndNoMore) {
    struct Case {
        const char* name;
        std::vector<float> row;  // the resampled RR row; only its first three samples count
        double minimum, maximum;
    };
    const std::vector<Case> cases = {
        {"MaximumLast", {750, 700, 820}, 700, 820},
        {"MinimumLast", {750, 820, 690}, 690, 820},
        {"MinimumFirst", {600, 750, 720}, 600, 750},
        // Samples past the resampled count are not part of the record.
        {"PastTheCount", {750, 700, 820, 5000, 1}, 700, 820},
        // The first sample starts the search, whatever side of 0 or 1.0E7 the record lies.
        {"AllNegative", {-5, -9, -7}, -9, -5},
        {"AllAboveTenMillion", {15000020, 15000000, 15000040}, 15000000, 15000040},
    };
    for (const Case& c : cases) {
        LoadHistogramRecording();
        // The selection holds beats 3..5 only: the scan covers the whole record regardless.
        SelectRange(2.5, 5.5);
        AnalysisBeatRange();
        Var.ResampledSeries[1] = c.row;
        Var.YAutoScale = 1;
        RecomputeHistograms(true);
        // With automatic scaling, the stored scan result and the histogram's x limits agree.
        EXPECT_EQ(Var.AutoScaleMin[GraphIndex(1, 1)], c.minimum) << c.name;
        EXPECT_EQ(Var.AutoScaleMax[GraphIndex(1, 1)], c.maximum) << c.name;
        EXPECT_EQ(Hist.HistXMin[1], c.minimum) << c.name;
        EXPECT_EQ(Hist.HistXMax[1], c.maximum) << c.name;
    }
}

TEST(HistogramState, AFixedRangeHasATenthOfItsSpanRoundedToTheNearestWholeNumberAsIncrement) {
    struct Case {
        double scaleMin, scaleMax;
        double increment;
    };
    // The increment is a tenth of the span, rounded: 317 gives 31.7 and so 32, 312 gives 31;
    // halves go to the even number, so 15 gives 2 and 25 also gives 2.
    for (const Case c : {Case{600, 1000, 40}, Case{600, 917, 32}, Case{600, 912, 31},
                         Case{-57, 0, 6}, Case{0, 15, 2}, Case{0, 25, 2}, Case{100, 107, 1}}) {
        LoadHistogramRecording();
        Var.YAutoScale = 0;
        Var.ScaleMin[FormatIndex(1, 1)] = c.scaleMin;
        Var.ScaleMax[FormatIndex(1, 1)] = c.scaleMax;
        const auto ranges = RecomputeHistograms(true);
        ASSERT_FALSE(ranges[1].automatic) << c.scaleMin << ".." << c.scaleMax;
        EXPECT_EQ(ranges[1].increment, c.increment) << c.scaleMin << ".." << c.scaleMax;
    }
}

TEST(HistogramState, AnEmptyXRangeShowsOneClassWidthOnEitherSide) {
    struct Case {
        double minimum, maximum;
        HistogramAxisSpan expected;
    };
    for (const Case& c : {Case{600, 900, {600, 900}}, Case{120, 120, {118, 122}},
                          // No resampled values leave the scan's start values, upside down.
                          Case{1.0E7, 0, {-2, 1.0E7 + 2}}}) {
        HistogramXRange range;
        range.automatic = true;
        range.minimum = c.minimum;
        range.maximum = c.maximum;
        // The second argument is the class width, 2 here, which is added on either side of a range
        // whose minimum is not below its maximum: 120..120 becomes 118..122.
        EXPECT_EQ(AxisSpanOf(range, 2), c.expected) << c.minimum << ".." << c.maximum;
    }
}

TEST(HistogramState, WithoutARescanTheLastScanHolds) {
    LoadHistogramRecording();
    Var.YAutoScale = 1;
    RecomputeHistograms(true);
    // The new row is only seen after a rescan: without one, the minimum stays at 690; with one, it
    // becomes 100.
    Var.ResampledSeries[1] = {100, 2000, 750};
    RecomputeHistograms(false);
    EXPECT_EQ(Hist.HistXMin[1], 690);
    RecomputeHistograms(true);
    EXPECT_EQ(Hist.HistXMin[1], 100);
}

TEST(HistogramState, AWidthChangeGivesWhatAFreshComputationGives) {
    struct Case {
        int32_t autoScale;
        double width1, width2;
    };
    // Widths are changed both under automatic and under fixed scaling, with values both smaller
    // and larger than the loaded 20 and 2.
    for (const Case c : {Case{1, 1, 0.5}, Case{1, 35, 7}, Case{0, 0.5, 100}, Case{0, 3, 0.001}}) {
        SCOPED_TRACE(::testing::Message() << c.autoScale << ": " << c.width1 << ", " << c.width2);
        LoadHistogramRecording();
        Var.YAutoScale = c.autoScale;
        RecomputeHistograms(true);
        Var.HistClassWidth[FormatIndex(1, 1)] = c.width1;
        Var.HistClassWidth[FormatIndex(1, 2)] = c.width2;
        RecomputeClassHistograms();
        // A copy is kept because the reset and the full recompute below overwrite Hist; every slot
        // must then match, moments and graph alike.
        const HistogramState changed = Hist;

        ResetHistogramState();
        RecomputeHistograms(true);
        for (int slot = 1; slot <= 3; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            EXPECT_EQ(changed.slotResults[s].moments, Hist.slotResults[s].moments) << slot;
            EXPECT_EQ(changed.slotResults[s].graph, Hist.slotResults[s].graph) << slot;
        }
        EXPECT_EQ(changed.slotResults[1].graph.grid.width, c.width1);
    }
}

TEST(HistogramState, AnInvalidStoredWidthCountsAsOne) {
    LoadHistogramRecording();
    // A width of 0.0001 is replaced by 1, both by HistogramClassWidth and in the grid that
    // RecomputeHistograms builds.
    Var.HistClassWidth[FormatIndex(1, 1)] = 0.0001;
    EXPECT_EQ(HistogramClassWidth(1), 1);
    Var.YAutoScale = 1;
    RecomputeHistograms(true);
    EXPECT_EQ(Hist.slotResults[1].graph.grid.width, 1);
}

}  // namespace
}  // namespace zelt
