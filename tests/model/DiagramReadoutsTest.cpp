/*
 * Checks how diagram read-outs come from a RecordGrid (step, end time, sample count) and two
 * series. ValueAtTime and FixMarker find samples. StoreMarker and DifferenceOf combine two
 * markers. The text functions format times as seconds with one decimal or as h:m:s, and values
 * with two decimals.
 */
#include "model/DiagramReadouts.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

// Eight samples 0.5 s apart: sample i lies at (i + 1) * 0.5 s, the record ends at 4 s.
constexpr RecordGrid kGrid{0.5, 4.0, 8};
const std::vector<float> kUpper = {10, 11, 12, 13, 14, 15, 16, 17};
const std::vector<float> kLower = {20, 21, 22, 23, 24, 25, 26, 27};

// The index is trunc(time / 0.5): 1.9 gives 3.8, then 3, then 13. At or past the 4 s end the value
// is 0 rather than sample 8.
TEST(DiagramReadouts, TheValueAtATimeIsThatOfSampleTruncOfTimeOverStep) {
    const std::vector<std::pair<double, double>> cases = {
        {0.0, 10}, {0.49, 10}, {0.5, 11}, {1.9, 13}, {3.99, 17}, {4.0, 0}, {9.0, 0}};
    for (const auto& [time, value] : cases)
        EXPECT_EQ(ValueAtTime(kUpper, time, kGrid), value) << time;
}

// 1.26 / 0.5 = 2.52. The marker snaps to sample round(2.52) = 3 at 1.5 s, while its graph values
// use trunc(2.52) = 2 and its axis time keeps 1.26 unrounded.
TEST(DiagramReadouts, AMarkerTakesTheRoundedSampleAndItsLabel) {
    const MarkerFix seconds = FixMarker(1.26, false, kGrid, kUpper, kLower);
    EXPECT_EQ(seconds.sample, 3);  // round(2.52)
    EXPECT_EQ(seconds.seconds, 1.5);
    EXPECT_EQ(seconds.graph1, 12);  // point trunc(2.52)
    EXPECT_EQ(seconds.graph2, 22);
    EXPECT_EQ(seconds.timeText, "1.3");
    EXPECT_EQ(seconds.axisTime, 1.26);

    const RecordGrid day{0.5, 90000, 180000};
    // In clock mode the axis time drops the fraction. trunc(3725.6 / 0.5) = 7451 lies beyond the
    // eight samples, so the value is 0.
    const MarkerFix clock = FixMarker(3725.6, true, day, kUpper, kLower);
    EXPECT_EQ(clock.timeText, "1:2:5");
    EXPECT_EQ(clock.axisTime, 3725.0);
    EXPECT_EQ(clock.graph1, 0) << "past the series";
}

// The difference is marker 2 minus marker 1, here 0 − 1.26 = −1.3. The values are the magnitudes,
// so 12 comes out as 12.00.
TEST(DiagramReadouts, AMarkerNotFixedSinceTheRedrawCountsAsZero) {
    MarkerReadout readout;
    StoreMarker(readout, 1, FixMarker(1.26, false, kGrid, kUpper, kLower));
    const DifferenceTexts seconds = DifferenceOf(readout, false);
    EXPECT_EQ(seconds.time, "-1.3");
    EXPECT_EQ(seconds.graph1, "12.00");
    EXPECT_EQ(seconds.graph2, "22.00");

    // At 3.4 s the difference is 3.4 − 1.26 = 2.14, shown as 2.1. Graph 1 reads trunc(6.8) = 6,
    // which is 16, and |16 − 12| = 4.
    StoreMarker(readout, 2, FixMarker(3.4, false, kGrid, kUpper, kLower));
    const DifferenceTexts both = DifferenceOf(readout, false);
    EXPECT_EQ(both.time, "2.1");
    EXPECT_EQ(both.graph1, "4.00");  // |16 - 12|

    MarkerReadout clock;
    clock.marker1AxisTime = 3725;
    clock.marker2AxisTime = 125;
    EXPECT_EQ(DifferenceOf(clock, true).time, "1:0:0") << "the magnitude in h:m:s";
}

TEST(DiagramReadouts, TimeAndValueTexts) {
    EXPECT_EQ(DiagramTimeText(0, false), "0.0");
    EXPECT_EQ(DiagramTimeText(1834.5, false), "1834.5");
    EXPECT_EQ(DiagramTimeText(300, true), "0:5:0");
    // 90000 s is 25 h, and the hours wrap at 24, so it shows 1:0:0.
    EXPECT_EQ(DiagramTimeText(90000, true), "1:0:0");
    EXPECT_EQ(SegmentLengthText(300, false), "300");
    EXPECT_EQ(SegmentLengthText(300, true), "0:5:0");
    // Values keep two decimals with no exponent or grouping, even at 1E12.
    EXPECT_EQ(ReadoutValueText(812.975), "812.98");
    EXPECT_EQ(ReadoutValueText(0), "0.00");
    EXPECT_EQ(ReadoutValueText(123456789.5), "123456789.50");
    EXPECT_EQ(ReadoutValueText(-1e12), "-1000000000000.00");
}

}  // namespace
}  // namespace zelt
