/*
 * Checks SwitchRefusal, the guard for moving from one analysis window to another: the limits are
 * those of the launch guards (65 samples for AR and FFT, 2 to 100 segments), but the texts are one
 * line unless SegmentGuardTexts::Long asks for the two-line segment texts. The spectrum texts do
 * not depend on that choice, and the AR text names AR Analysis where the launch guard names
 * Spectrum Analysis.
 */
#include "analysis/SwitchGuards.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

const LaunchRefusal kShortTooLarge{"Time segment is too large for the selected record!",
                                   RefusalIcon::Information};
const LaunchRefusal kShortTooShort{"Time segment is too short for the selected record!",
                                   RefusalIcon::Warning};
const LaunchRefusal kLongTooLarge{
    "Time segment is too large for the selected record!\r\n\r\nTotal number of Time Segments "
    "in the record must be more than one!",
    RefusalIcon::Information};
const LaunchRefusal kLongTooShort{
    "Time segment is too short for the selected record!\r\n\r\nTotal number of Time Segments "
    "in the record must be less than 100!",
    RefusalIcon::Warning};
const LaunchRefusal kAR{"Selected file is too short for AR Analysis!", RefusalIcon::Warning};
const LaunchRefusal kFFT{"Selected file is too short for FFT Analysis!", RefusalIcon::Warning};

TEST(SwitchGuards, TheFrameTextsDifferFromTheMainWindowsAndTheSummaryWindowKeepsTheLongOnes) {
    struct Case {
        Launcher target;
        int32_t first, last, segments;
        SegmentGuardTexts texts;
        std::optional<LaunchRefusal> refusal;
    };
    // First and last bound an inclusive range, so 10..73 and 0..63 hold 64 samples and are
    // refused. The last four targets have no guard: zero samples and zero segments still let them
    // through.
    const Case cases[] = {
        {Launcher::AR, 10, 73, 5, SegmentGuardTexts::Short, kAR},
        {Launcher::AR, 10, 74, 5, SegmentGuardTexts::Short, std::nullopt},
        {Launcher::FFT, 0, 63, 5, SegmentGuardTexts::Long, kFFT},
        {Launcher::FFT, 0, 64, 5, SegmentGuardTexts::Long, std::nullopt},
        {Launcher::SegmentedStatistics, 0, 0, 1, SegmentGuardTexts::Short, kShortTooLarge},
        {Launcher::SegmentedStatistics, 0, 0, 2, SegmentGuardTexts::Short, std::nullopt},
        {Launcher::SegmentedStatistics, 0, 0, 100, SegmentGuardTexts::Short, std::nullopt},
        {Launcher::SegmentedStatistics, 0, 0, 101, SegmentGuardTexts::Short, kShortTooShort},
        {Launcher::SegmentedStatistics, 0, 0, 0, SegmentGuardTexts::Long, kLongTooLarge},
        {Launcher::SegmentedStatistics, 0, 0, 101, SegmentGuardTexts::Long, kLongTooShort},
        {Launcher::Statistics, 0, 0, 0, SegmentGuardTexts::Short, std::nullopt},
        {Launcher::Trend, 0, 0, 0, SegmentGuardTexts::Short, std::nullopt},
        {Launcher::Histogram, 0, 0, 0, SegmentGuardTexts::Short, std::nullopt},
        {Launcher::Scatterogram, 0, 0, 0, SegmentGuardTexts::Short, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both traces name the failing case, since several cases share a target and a text choice.
        SCOPED_TRACE(static_cast<int>(c.target));
        SCOPED_TRACE(c.segments);
        EXPECT_EQ(SwitchRefusal(c.target, c.first, c.last, c.segments, c.texts), c.refusal);
    }
}

}  // namespace
}  // namespace zelt
