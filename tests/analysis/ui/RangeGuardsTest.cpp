/*
 * Checks the launch and switch guards against a loaded beat recording. Each guard gives nullopt
 * when the selected range is enough, or else the expected refusal text and icon. The tests move
 * the range end and the segment length across the points where the answer flips.
 */
#include "analysis/ui/RangeGuards.h"

#include <gtest/gtest.h>

#include <vector>

#include "statistics/BeatRecordingFixture.h"

namespace zelt {
namespace {

// Expected refusals: only the too-large segment count is informational, and every other refusal
// warns.
const LaunchRefusal kLongTooLarge{kSegmentsTooLargeText, RefusalIcon::Information};
const LaunchRefusal kLongTooShort{kSegmentsTooShortText, RefusalIcon::Warning};
const LaunchRefusal kShortTooShort{kSwitchSegmentsTooShortText, RefusalIcon::Warning};
const LaunchRefusal kLaunchAR{kARTooShortText, RefusalIcon::Warning};
const LaunchRefusal kLaunchFFT{kFFTTooShortText, RefusalIcon::Warning};
const LaunchRefusal kSwitchFFT{kSwitchFFTTooShortText, RefusalIcon::Warning};

TEST(RangeGuards, TheLaunchGuardReadsTheSelectedRangeAndSegmentLength) {
    std::vector<float> times;
    for (int i = 0; i <= 1010; ++i) times.push_back(static_cast<float>(i));
    testing_support::LoadBeats(times, std::vector<float>(times.size(), 800), 1010, 10);
    Var.RangeFirstSample = 0;
    Var.RangeLastSample = 63;
    EXPECT_EQ(LaunchGuard(Launcher::SegmentedStatistics), kLongTooShort);  // 101 segments
    EXPECT_EQ(LaunchGuard(Launcher::AR), kLaunchAR);
    EXPECT_EQ(LaunchGuard(Launcher::FFT), kLaunchFFT);
    // Statistics, trend, histogram and scatterogram pass even on the range that refuses AR and
    // FFT.
    for (Launcher open :
         {Launcher::Statistics, Launcher::Trend, Launcher::Histogram, Launcher::Scatterogram})
        EXPECT_EQ(LaunchGuard(open), std::nullopt);

    // Moving the last sample from 63 to 64 is the step that lets FFT through.
    Var.RangeLastSample = 64;
    EXPECT_EQ(LaunchGuard(Launcher::FFT), std::nullopt);
    testing_support::SelectRange(0, 1000);
    EXPECT_EQ(LaunchGuard(Launcher::SegmentedStatistics), std::nullopt);  // 100 segments
    // 500 and 501 straddle the point where the segment count goes from accepted to too large.
    Var.SegmentLength = 500;
    EXPECT_EQ(LaunchGuard(Launcher::SegmentedStatistics), std::nullopt);  // 2 segments
    Var.SegmentLength = 501;
    EXPECT_EQ(LaunchGuard(Launcher::SegmentedStatistics), kLongTooLarge);
}

TEST(RangeGuards, TheSwitchGuardReadsTheSelectedRangeAndSegmentLength) {
    std::vector<float> times;
    for (int i = 0; i <= 1010; ++i) times.push_back(static_cast<float>(i));
    testing_support::LoadBeats(times, std::vector<float>(times.size(), 800), 1000, 9);
    Var.RangeLastSample = 63;
    // With Short texts the switch guard gives the switch refusal texts, not the launch ones, for
    // the same shortfalls.
    EXPECT_EQ(SwitchGuard(Launcher::SegmentedStatistics, SegmentGuardTexts::Short),
              kShortTooShort);  // 111 segments
    EXPECT_EQ(SwitchGuard(Launcher::FFT, SegmentGuardTexts::Short), kSwitchFFT);
    // Both the segment length and the range end change before the switch guard accepts.
    Var.SegmentLength = 10;
    Var.RangeLastSample = 64;
    EXPECT_EQ(SwitchGuard(Launcher::SegmentedStatistics, SegmentGuardTexts::Short), std::nullopt);
    EXPECT_EQ(SwitchGuard(Launcher::AR, SegmentGuardTexts::Short), std::nullopt);
}

}  // namespace
}  // namespace zelt
