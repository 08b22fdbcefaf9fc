/*
 * Checks the two-segment t value, (m1 - m2) / √(s1²/n1 + s2²/n2), and the t-test picking kept in
 * the global SegTTest. Mode entry, picks with the left and right buttons, leaving the mode or the
 * window, and channel resets each change that state. A test completes only when both picks fall on
 * computed segments, and it is then shown again only on the same recording, channels, range and
 * segment length.
 */
#include "statistics/SegmentTTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/Errors.h"

namespace zelt {
namespace {

TEST(TwoSegmentT, AgainstHandComputation) {
    struct Case {
        SegmentSample first, second;
        double t;
    };
    const std::vector<Case> cases = {
        // (10 - 7) / √(2²/4 + 3²/9) = 3 / √2
        {{10, 2, 4}, {7, 3, 9}, 3 / std::sqrt(2.0)},
        // (780 - 800) / √(30²/25 + 40²/16) = -20 / √136
        {{780, 30, 25}, {800, 40, 16}, -20 / std::sqrt(136.0)},
        // One flat segment still has a spread beside it: (5 - 4) / √(0 + 1/4)
        {{5, 0, 3}, {4, 1, 4}, 2},
        // The same segment twice
        {{812.5, 41.25, 11}, {812.5, 41.25, 11}, 0},
    };
    // A tolerance of 1e-12 allows for rounding in the square root.
    for (const Case& c : cases) EXPECT_NEAR(TwoSegmentT(c.first, c.second), c.t, 1e-12) << c.t;
}

// With both spreads zero, a nonzero difference throws EZeroDivide and a zero difference (0/0)
// throws EInvalidOp.
TEST(TwoSegmentT, TwoFlatSegmentsHaveNoTValue) {
    EXPECT_THROW(TwoSegmentT({5, 0, 3}, {4, 0, 4}), EZeroDivide);
    EXPECT_THROW(TwoSegmentT({5, 0, 3}, {5, 0, 3}), EInvalidOp);
}

// Three segments per chart; segments 0 and 2 of the lower chart are flat.
SegmentedStatisticsData ThreeSegments() {
    // Three segments of length 10 cover the default context's range of 0 to 30. The lower chart
    // copies the counts of the upper chart.
    SegmentedStatisticsData data;
    data.grid.count = 3;
    data.grid.step = data.grid.length = 10;
    SegmentedChannel upper;
    upper.computed = true;
    upper.mean = {10, 7, 9};
    upper.sd = {2, 3, 1};
    upper.count = {4, 9, 5};
    SegmentedChannel lower = upper;
    lower.mean = {60, 70, 65};
    lower.sd = {0, 5, 0};
    data.channels = {upper, lower};
    return data;
}

// These fields are what a completed test is matched against when it is shown again: file, range
// start, range end, segment length and the ordered channel pair.
TTestContext Context(int32_t channel1, int32_t channel2, double rangeEnd = 30,
                     int32_t segmentLength = 10, const char* file = "/data/a.OUT") {
    return {file, 0, rangeEnd, segmentLength, {channel1, channel2}};
}

class TTestState : public ::testing::Test {
  protected:
    // SegTTest is global, so resetting it keeps picks made in one test from leaking into the next.
    void SetUp() override { ResetSegmentTTest(); }
    const SegmentedStatisticsData data_ = ThreeSegments();
};

TEST_F(TTestState, BothPicksCompleteTheTestOnBothCharts) {
    EnterTTestMode(SegTTest);
    // A right pick alone completes nothing. The left pick on segment 0 then gives 3/√2 on the
    // upper chart and (60 - 70)/√(0 + 25/9) = -6 on the lower one.
    EXPECT_FALSE(PickSegment(SegTTest, PickButton::Right, 1, data_, Context(1, 2)));
    EXPECT_EQ(SegTTest.TTestShown, 0);
    EXPECT_TRUE(PickSegment(SegTTest, PickButton::Left, 0, data_, Context(1, 2)));
    EXPECT_EQ(SegTTest.TTestShown, 1);
    EXPECT_NEAR(SegTTest.TTestValues[0], 3 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(SegTTest.TTestValues[1], -10 / std::sqrt(25.0 / 9), 1e-12);
    // The left pick becomes group 1 whichever button was pressed first.
    EXPECT_EQ(SegTTest.TTestGroup1, 0);
    EXPECT_EQ(SegTTest.TTestGroup2, 1);
    EXPECT_EQ(SegTTest.TTestChannels, (std::array<int32_t, 2>{1, 2}));

    // The same segment with both buttons gives 0 on both charts.
    EXPECT_TRUE(PickSegment(SegTTest, PickButton::Right, 1, data_, Context(1, 2)));
    // Both charts have a nonzero spread in segment 1, so picking it twice gives 0 rather than
    // throwing.
    EXPECT_TRUE(PickSegment(SegTTest, PickButton::Left, 1, data_, Context(1, 2)));
    EXPECT_EQ(SegTTest.TTestValues, (std::array<double, 2>{0, 0}));
}

TEST_F(TTestState, AZeroDenominatorKeepsTheLastTest) {
    EnterTTestMode(SegTTest);
    PickSegment(SegTTest, PickButton::Left, 1, data_, Context(1, 2));
    ASSERT_TRUE(PickSegment(SegTTest, PickButton::Right, 2, data_, Context(1, 2)));
    const auto before = SegTTest;

    // Segments 0 and 2 of the lower chart are both flat.
    EXPECT_THROW(PickSegment(SegTTest, PickButton::Left, 0, data_, Context(1, 2)), EZeroDivide);
    EXPECT_EQ(SegTTest.TTestPick1, 0);  // the pick is taken
    EXPECT_EQ(SegTTest.TTestShown, 1);
    EXPECT_EQ(SegTTest.TTestValues, before.TTestValues);
    EXPECT_EQ(SegTTest.TTestGroup1, 1);
    EXPECT_EQ(SegTTest.TTestGroup2, 2);
    EXPECT_EQ(SegTTest.completedOn, before.completedOn);
}

TEST_F(TTestState, AChartWithoutStatisticsCompletesNoTest) {
    SegmentedStatisticsData data = data_;
    // The default SegmentedChannel has no statistics, so the pair of picks completes nothing.
    data.channels[1] = SegmentedChannel();
    EnterTTestMode(SegTTest);
    PickSegment(SegTTest, PickButton::Left, 0, data, Context(1, 2));
    EXPECT_FALSE(PickSegment(SegTTest, PickButton::Right, 1, data, Context(1, 2)));
    EXPECT_EQ(SegTTest.TTestShown, 0);
    EXPECT_FALSE(SegTTest.completedOn);
    // A pick outside the segments (no nearest segment) neither.
    EXPECT_FALSE(PickSegment(SegTTest, PickButton::Right, -1, data_, Context(1, 2)));
    EXPECT_FALSE(PickSegment(SegTTest, PickButton::Right, 3, data_, Context(1, 2)));
}

TEST_F(TTestState, ATestIsShownAgainOnlyOnWhatItWasMadeOn) {
    EnterTTestMode(SegTTest);
    PickSegment(SegTTest, PickButton::Left, 0, data_, Context(1, 2));
    PickSegment(SegTTest, PickButton::Right, 1, data_, Context(1, 2));
    LeaveTTestMode(SegTTest, Context(1, 2));
    ASSERT_EQ(SegTTest.TTestShown, 1);

    // Closed with Close, then reopened on the context named; nothing else changes the state.
    struct Case {
        const char* what;
        TTestContext reopened;
        uint8_t shown;
    };
    const std::vector<Case> cases = {
        {"same channels, range and segment length", Context(1, 2), 1},
        {"other upper channel", Context(3, 2), 0},
        {"channels exchanged", Context(2, 1), 0},
        {"other range", Context(1, 2, 40), 0},
        {"other segment length", Context(1, 2, 30, 5), 0},
        {"other recording", Context(1, 2, 30, 10, "/data/b.OUT"), 0},
    };
    for (const Case& c : cases) {
        // Each case works on a copy, so every reopening starts from the same shown test.
        SegmentTTestState state = SegTTest;
        ShowOnlyMatchingTest(state, c.reopened);
        EXPECT_EQ(state.TTestShown, c.shown) << c.what;
    }
}

TEST_F(TTestState, LeavingTheModeBringsBackOnlyAMatchingTest) {
    // At program start no test was completed: leaving the mode shows nothing.
    EnterTTestMode(SegTTest);
    LeaveTTestMode(SegTTest, Context(1, 2));
    // No test has been completed yet, so there is nothing to bring back.
    EXPECT_EQ(SegTTest.TTestShown, 0);

    EnterTTestMode(SegTTest);
    PickSegment(SegTTest, PickButton::Left, 0, data_, Context(1, 2));
    PickSegment(SegTTest, PickButton::Right, 1, data_, Context(1, 2));
    // Leaving the window through a launcher hides it; a later window's t-test mode, left
    // without a new test, brings it back on the same context only.
    LeaveSegmentedWindow(SegTTest);
    EXPECT_EQ(SegTTest.TTestShown, 0);
    EnterTTestMode(SegTTest);
    LeaveTTestMode(SegTTest, Context(1, 2));
    EXPECT_EQ(SegTTest.TTestShown, 1);
    EnterTTestMode(SegTTest);
    // A range end of 60 no longer matches the test's context of 30.
    LeaveTTestMode(SegTTest, Context(1, 2, 60));
    EXPECT_EQ(SegTTest.TTestShown, 0);
}

TEST_F(TTestState, AParameterChangeResetsOnlyForOtherChannels) {
    EnterTTestMode(SegTTest);
    PickSegment(SegTTest, PickButton::Left, 0, data_, Context(1, 2));
    PickSegment(SegTTest, PickButton::Right, 1, data_, Context(1, 2));

    // The same channels keep the test and the picks and return false. Channels 1 and 4 hide the
    // test, set both picks to -1 and return true.
    EXPECT_FALSE(ResetForChannels(SegTTest, 1, 2));
    EXPECT_EQ(SegTTest.TTestShown, 1);
    EXPECT_EQ(SegTTest.TTestPick1, 0);

    EXPECT_TRUE(ResetForChannels(SegTTest, 1, 4));
    EXPECT_EQ(SegTTest.TTestShown, 0);
    EXPECT_EQ(SegTTest.TTestPick1, -1);
    EXPECT_EQ(SegTTest.TTestPick2, -1);
}

}  // namespace
}  // namespace zelt
