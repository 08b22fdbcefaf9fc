/*
 * Tests the zoom and range selection on a grid of 3600 samples 0.5 s apart. ZoomToWindow and
 * ZoomToMarkers set the view and range times and the range's first and last sample, and
 * ShowWholeRecord resets them to the whole record. PublishSelectedRange then derives the drawn
 * samples, the counts, the clamped end and whether two whole segments fit. SpectrumRangeLongEnough
 * judges the published range. Each test starts from the state built by Unzoomed.
 */
#include "model/SelectedRange.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

// A record of 3600 samples, 0.5 s apart: 1800 s.
constexpr RecordGrid kGrid{0.5, 1800.0, 3600};

// The segment length is in seconds, and segments start at multiples of it from 0.
SelectedRangeState Unzoomed(int32_t segmentLength = 60) {
    SelectedRangeState range;
    range.SegmentLength = segmentLength;
    range.SegmentStepDivisor = 1;
    ShowWholeRecord(range, kGrid);
    return range;
}

// A marker's time is its sample index times 0.5 s, so Markers(20, 41) sit at 10 s and 20.5 s.
MarkerPair Markers(int32_t sample1, int32_t sample2) {
    return {sample1 * kGrid.sampleStep, sample1, sample2 * kGrid.sampleStep, sample2};
}

TEST(SelectedRange, TypedZoomsGiveTheSamplesOfTheirTimes) {
    struct Case {
        double from, to;
        int32_t first, last;
    };
    // A sample index is round(time / step) - 1, rounding halves to even and never going below 0.
    // For example, 10.25 / 0.5 = 20.5 rounds to 20, giving 19, and 0.2 / 0.5 = 0.4 rounds to 0,
    // which is held at 0.
    const std::vector<Case> cases = {
        {10, 20, 19, 39},        // round(20) - 1, round(40) - 1
        {0, 1800, 0, 3599},      // the whole record by typed times
        {0.2, 5, 0, 9},          // below one step: the first sample, never -1
        {10.25, 20.75, 19, 41},  // 20.5 and 41.5 round to the even neighbour
        {100, 132.5, 199, 264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " .. " << c.to);
        SelectedRangeState range = Unzoomed();
        ZoomToWindow(range, c.from, c.to, kGrid.sampleStep);
        EXPECT_EQ(range.ZoomActive, 1);
        EXPECT_EQ(range.ViewStart, c.from);
        EXPECT_EQ(range.ViewEnd, c.to);
        EXPECT_EQ(range.RangeStart, c.from);
        EXPECT_EQ(range.RangeEnd, c.to);
        EXPECT_EQ(range.RangeFirstSample, c.first);
        EXPECT_EQ(range.RangeLastSample, c.last);
    }
}

TEST(SelectedRange, MarkerZoomsTheSameIntervalInEitherOrder) {
    // Either order gives the view 10 .. 20.5 s and the samples 20 - 1 = 19 to 41 - 1 = 40.
    for (const MarkerPair& markers : {Markers(20, 41), Markers(41, 20)}) {
        SelectedRangeState range = Unzoomed();
        ASSERT_EQ(ZoomToMarkers(range, markers), ZoomRefusal::None);
        EXPECT_EQ(range.ViewStart, 10.0);
        EXPECT_EQ(range.ViewEnd, 20.5);
        EXPECT_EQ(range.RangeFirstSample, 19);
        EXPECT_EQ(range.RangeLastSample, 40);
        EXPECT_EQ(range.RangeStart, 10.0);
        EXPECT_EQ(range.RangeEnd, 20.5);
        EXPECT_EQ(range.ZoomActive, 1);
    }
}

TEST(SelectedRange, AMarkerBelowOneStepZoomsFromTheFirstSample) {
    // The marker on sample 0 would give -1, which is held at 0, and the marker on sample 30 gives
    // 29.
    for (const MarkerPair& markers : {Markers(0, 30), Markers(30, 0)}) {
        SelectedRangeState range = Unzoomed();
        ASSERT_EQ(ZoomToMarkers(range, markers), ZoomRefusal::None);
        EXPECT_EQ(range.ViewStart, 0.0);
        EXPECT_EQ(range.RangeFirstSample, 0);
        EXPECT_EQ(range.RangeLastSample, 29);
    }
}

TEST(SelectedRange, MarkersOnOneSampleAreRefusedAndChangeNothing) {
    SelectedRangeState range = Unzoomed();
    // The zoom is set first, so a refused zoom can be seen to leave every field exactly as it was.
    ZoomToWindow(range, 100, 200, kGrid.sampleStep);
    const SelectedRangeState before = range;
    EXPECT_EQ(ZoomToMarkers(range, Markers(300, 300)), ZoomRefusal::MaxBelowMin);
    EXPECT_EQ(range.ViewStart, before.ViewStart);
    EXPECT_EQ(range.ViewEnd, before.ViewEnd);
    EXPECT_EQ(range.RangeFirstSample, before.RangeFirstSample);
    EXPECT_EQ(range.RangeLastSample, before.RangeLastSample);
}

TEST(SelectedRange, UnzoomShowsTheWholeRecord) {
    SelectedRangeState range = Unzoomed();
    ZoomToWindow(range, 100, 200, kGrid.sampleStep);
    // The view and samples cover the whole record, but ZoomActive stays 1; the test clears it by
    // hand before publishing.
    ShowWholeRecord(range, kGrid);
    EXPECT_EQ(range.ZoomActive, 1) << "a redraw restores the zoom afterwards";
    EXPECT_EQ(range.ViewStart, 0.0);
    EXPECT_EQ(range.ViewEnd, 1800.0);
    EXPECT_EQ(range.RangeFirstSample, 0);
    EXPECT_EQ(range.RangeLastSample, 3599);
    range.ZoomActive = 0;
    // With ZoomActive 0, all 3600 samples are counted and the end is clamped to the record's 1800
    // s.
    PublishSelectedRange(range, kGrid);
    EXPECT_EQ(range.RangeEndClamped, 1800.0);
    EXPECT_EQ(range.DrawnFirstSample, 0);
    EXPECT_EQ(range.DrawnLastSample, 3599);
    EXPECT_EQ(range.RangeSampleCount, 3600);
    EXPECT_EQ(range.HistSampleCount, 3600);
}

TEST(SelectedRange, PublicationCountsTheSamplesAndClampsTheEnd) {
    struct Case {
        double from, to;
        int32_t drawnFirst, drawnLast, count;
        double endClamped;
    };
    // The count is last - first + 1: for 10 .. 20 s it is 39 - 19 + 1 = 21, and for 0 .. 1799.5 s
    // it is 3598 + 1 = 3599.
    const std::vector<Case> cases = {
        {10, 20, 19, 39, 21, 20},
        {1700, 1800, 3399, 3599, 201, 1800},  // reaching the end counts to the last sample
        {0, 1799.5, 0, 3598, 3599, 1799.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " .. " << c.to);
        SelectedRangeState range = Unzoomed();
        ZoomToWindow(range, c.from, c.to, kGrid.sampleStep);
        PublishSelectedRange(range, kGrid);
        EXPECT_EQ(range.DrawnFirstSample, c.drawnFirst);
        EXPECT_EQ(range.DrawnLastSample, c.drawnLast);
        EXPECT_EQ(range.RangeSampleCount, c.count);
        EXPECT_EQ(range.HistSampleCount, c.count);
        EXPECT_EQ(range.RangeEndClamped, c.endClamped);
    }
}

TEST(SelectedRange, PublicationKeepsTheRangeTimesOfAZoom) {
    SelectedRangeState range = Unzoomed();
    ZoomToWindow(range, 100, 200, kGrid.sampleStep);
    // The range times are cleared, yet publishing puts back 100 and 200, the zoom's times.
    range.RangeStart = 0;
    range.RangeEnd = 0;
    PublishSelectedRange(range, kGrid);
    EXPECT_EQ(range.RangeStart, 100.0);
    EXPECT_EQ(range.RangeEnd, 200.0);
}

TEST(SelectedRange, SegmentationNeedsTwoWholeSegments) {
    struct Case {
        double from, to;
        int32_t segmentLength;
        uint8_t valid;
    };
    // Only segments lying wholly inside the range count. 30 .. 150 by 60 holds just 60 .. 120,
    // while 0 .. 1800 by 1000 holds one segment, so neither is valid.
    const std::vector<Case> cases = {
        {0, 130, 60, 1},   // two whole segments
        {0, 120, 60, 1},   // exactly twice the length
        {0, 119, 60, 0},   // twice the length does not fit
        {30, 150, 60, 0},  // only 60 .. 120 fits whole
        {30, 210, 60, 1},  // 60 .. 120 and 120 .. 180
        {0, 1800, 300, 1}, {0, 1800, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " .. " << c.to << " by " << c.segmentLength);
        SelectedRangeState range = Unzoomed(c.segmentLength);
        ZoomToWindow(range, c.from, c.to, kGrid.sampleStep);
        PublishSelectedRange(range, kGrid);
        EXPECT_EQ(range.SegmentationValid, c.valid);
    }
}

TEST(SelectedRange, TheSpectraNeedALastMinusFirstOfSixtyFour) {
    struct Case {
        double from, to;
        bool longEnough;
    };
    // The last sample minus the first must be at least 64: 10 .. 42 s gives 83 - 19 = 64, while 10
    // .. 41.5 s gives only 63.
    const std::vector<Case> cases = {
        {10, 42, true},     // samples 19 .. 83
        {10, 41.5, false},  // samples 19 .. 82
        {0, 32.5, true},    // 0 .. 64
        {0, 32, false},     // 0 .. 63
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " .. " << c.to);
        SelectedRangeState range = Unzoomed();
        ZoomToWindow(range, c.from, c.to, kGrid.sampleStep);
        PublishSelectedRange(range, kGrid);
        EXPECT_EQ(SpectrumRangeLongEnough(range), c.longEnough);
    }
}

}  // namespace
}  // namespace zelt
