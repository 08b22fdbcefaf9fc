/*
 * Checks the guards that refuse an analysis before it opens: the spectra need at least 65 samples
 * in the range and segmented statistics need 2 to 100 segments, each refusal with its full text
 * and icon.
 */
#include "analysis/LaunchGuards.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

const LaunchRefusal kTooLarge{
    "Time segment is too large for the selected record!\r\n\r\nTotal number of Time Segments "
    "in the record must be more than one!",
    RefusalIcon::Information};
const LaunchRefusal kTooShort{
    "Time segment is too short for the selected record!\r\n\r\nTotal number of Time Segments "
    "in the record must be less than 100!",
    RefusalIcon::Warning};
const LaunchRefusal kARShort{
    "Selected file is too short for Spectrum Analysis!\r\n\r\nRecord Duration must be more than "
    "32 seconds!",
    RefusalIcon::Warning};
const LaunchRefusal kFFTShort{
    "Selected file is too short for FFT Analysis!\r\n\r\nRecord Duration must be more than 32 "
    "seconds!",
    RefusalIcon::Warning};

// The range is inclusive: 10..73 holds 64 samples and is refused, while 10..74 and 0..64 hold 65;
// the reversed range 64..0 is refused.
TEST(LaunchGuards, SpectraNeedSixtyFiveSamples) {
    EXPECT_EQ(SpectrumRangeGuard(Launcher::AR, 10, 73), kARShort);
    EXPECT_EQ(SpectrumRangeGuard(Launcher::FFT, 10, 73), kFFTShort);
    EXPECT_EQ(SpectrumRangeGuard(Launcher::AR, 10, 74), std::nullopt);
    EXPECT_EQ(SpectrumRangeGuard(Launcher::FFT, 0, 64), std::nullopt);
    EXPECT_EQ(SpectrumRangeGuard(Launcher::FFT, 64, 0), kFFTShort);
}

// Too few segments get the information icon, too many the warning icon.
TEST(LaunchGuards, SegmentedStatisticsNeedTwoToAHundredSegments) {
    const std::pair<int, std::optional<LaunchRefusal>> cases[] = {
        {0, kTooLarge},      {1, kTooLarge},   {2, std::nullopt},
        {100, std::nullopt}, {101, kTooShort}, {9000, kTooShort},
    };
    for (const auto& [count, refusal] : cases)
        EXPECT_EQ(SegmentCountGuard(count), refusal) << count;
}

}  // namespace
}  // namespace zelt
