/*
 * Keeps one program-wide t-test state that mouse picks, mode changes and window openings update,
 * all through functions taking the state by reference. PickSegment is the only place a test is
 * completed: it stores a pick and, once both picks are set and both charts yield samples, writes
 * the two t values, the channels, the segment pair and the context together. The other functions
 * only clear picks or switch TTestShown, deciding by whether completedOn equals the current
 * context, so a completed test survives until a new one replaces it.
 */
#include "statistics/SegmentTTest.h"

#include <cmath>

#include "statistics/CheckedArithmetic.h"

namespace zelt {

SegmentTTestState SegTTest;

void ResetSegmentTTest() {
    SegTTest = SegmentTTestState();
}

TTestContext CurrentTTestContext(const Variable& var) {
    return {var.DataFileName,
            var.RangeStart,
            var.RangeEnd,
            var.SegmentLength,
            {var.Channel1, var.Channel2}};
}

double TwoSegmentT(const SegmentSample& first, const SegmentSample& second) {
    const double variance = CheckedDivide(first.sd * first.sd, first.count) +
                            CheckedDivide(second.sd * second.sd, second.count);
    // Worked case: means 800 and 780, SDs 40 and 30, counts 100 each give 1600/100 + 900/100 = 25,
    // √25 = 5, t = 20 / 5 = 4.
    return CheckedDivide(first.mean - second.mean, std::sqrt(variance));
}

void ShowOnlyMatchingTest(SegmentTTestState& state, const TTestContext& now) {
    // completedOn is optional, so before any completed test it never equals `now` and the shown
    // flag is cleared.
    if (state.completedOn != now) state.TTestShown = 0;
}

bool ResetForChannels(SegmentTTestState& state, int32_t channel1, int32_t channel2) {
    // Compares with the channels of the last completed test, not with any earlier pick.
    if (state.TTestChannels == std::array<int32_t, 2>{channel1, channel2}) return false;
    state.TTestPick1 = state.TTestPick2 = -1;
    state.TTestShown = 0;
    return true;
}

void EnterTTestMode(SegmentTTestState& state) {
    state.TTestPick1 = state.TTestPick2 = -1;
    state.TTestShown = 0;
}

void LeaveTTestMode(SegmentTTestState& state, const TTestContext& now) {
    // Without a completed test the optional compares unequal, so nothing is shown.
    state.TTestShown = state.completedOn == now ? 1 : 0;
}

void LeaveSegmentedWindow(SegmentTTestState& state) {
    state.TTestShown = 0;
}

namespace {

std::optional<SegmentSample> SampleOf(const SegmentedChannel& channel, int32_t segment) {
    if (!channel.computed || segment < 0 ||
        static_cast<std::size_t>(segment) >= channel.mean.size())
        return std::nullopt;
    const auto s = static_cast<std::size_t>(segment);
    return SegmentSample{channel.mean[s], channel.sd[s], channel.count[s]};
}

}  // namespace

bool PickSegment(SegmentTTestState& state, PickButton button, int32_t segment,
                 const SegmentedStatisticsData& data, const TTestContext& now) {
    (button == PickButton::Left ? state.TTestPick1 : state.TTestPick2) = segment;
    if (state.TTestPick1 < 0 || state.TTestPick2 < 0) {
        state.TTestShown = 0;
        return false;
    }
    // Both t values go into this local first, so a failing chart or an error from TwoSegmentT
    // leaves the stored values, groups and context untouched.
    std::array<double, 2> t{};
    for (std::size_t chart = 0; chart < t.size(); ++chart) {
        const auto first = SampleOf(data.channels[chart], state.TTestPick1);
        const auto second = SampleOf(data.channels[chart], state.TTestPick2);
        // A sample is missing when the chart's statistics were not computed or the pick lies past
        // its rows.
        if (!first || !second) {
            state.TTestShown = 0;
            return false;
        }
        t[chart] = TwoSegmentT(*first, *second);
    }
    state.TTestValues = t;
    state.TTestChannels = now.channels;
    state.TTestShown = 1;
    state.TTestGroup1 = state.TTestPick1;
    state.TTestGroup2 = state.TTestPick2;
    state.completedOn = now;
    return true;
}

}  // namespace zelt
