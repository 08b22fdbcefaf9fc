// The two-segment t-test of the segmented statistics window and its state, which outlives the
// window: a later window on the same recording, channels, range and segment length shows the
// last completed test again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Variable.h"
#include "statistics/SegmentedStatistics.h"

namespace zelt {

// What a completed test was computed on. A test is shown only on the same.
struct TTestContext {
    std::string dataFileName;
    double rangeStart = 0, rangeEnd = 0;
    int32_t segmentLength = 0;
    std::array<int32_t, 2> channels{};

    bool operator==(const TTestContext&) const = default;
};

TTestContext CurrentTTestContext(const Variable& var);

struct SegmentTTestState {
    int32_t TTestPick1 = -1, TTestPick2 = -1;  // segments picked with left and right button
    int32_t TTestGroup1 = 0, TTestGroup2 = 0;  // the segments of the last completed test
    std::array<double, 2> TTestValues{};       // t of the upper and of the lower chart
    uint8_t TTestShown = 0;                    // the last completed test is shown
    std::array<int32_t, 2> TTestChannels{};    // Channel1 and Channel2 at that test
    std::optional<TTestContext> completedOn;   // nothing before the first completed test
};

extern SegmentTTestState SegTTest;

// The start-up state: no test completed, nothing picked.
void ResetSegmentTTest();

// One segment's mean, standard deviation and beat count.
struct SegmentSample {
    double mean = 0, sd = 0, count = 0;
};

// (mean1 - mean2) / √(sd1² / n1 + sd2² / n2), the two-sample t statistic with unpooled
// variances. A zero denominator throws EInvalidOp (equal means) or EZeroDivide.
double TwoSegmentT(const SegmentSample& first, const SegmentSample& second);

// A window opening: a test still marked as shown stays shown only when it was completed on the
// context the window opens on.
void ShowOnlyMatchingTest(SegmentTTestState& state, const TTestContext& now);

// A parameter change to channels other than those of the last test drops the picks and the
// shown test. Returns true when it did.
bool ResetForChannels(SegmentTTestState& state, int32_t channel1, int32_t channel2);

// Entering t-test mode: no picks, nothing shown.
void EnterTTestMode(SegmentTTestState& state);

// Leaving t-test mode brings back the last completed test, when it was made on `now`.
void LeaveTTestMode(SegmentTTestState& state, const TTestContext& now);

// Leaving the window through a launcher, Time Diagram or Open.
void LeaveSegmentedWindow(SegmentTTestState& state);

enum class PickButton { Left, Right };

// A mouse press in t-test mode on `segment` (-1 for none). The pick is stored first; with both
// picks set, t of both charts is computed and, when both can be, the test is completed on
// `now`. Returns true when a test was completed. When a t value is undefined (both segments of
// a chart have SD 0) the error propagates and everything but the pick stays as it was; a chart
// whose statistics failed completes no test.
bool PickSegment(SegmentTTestState& state, PickButton button, int32_t segment,
                 const SegmentedStatisticsData& data, const TTestContext& now);

}  // namespace zelt
