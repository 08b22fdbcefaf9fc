/*
 * Tests the trend display toggles. They are read from indices 47 to 52 of the common display set,
 * stored back with the grid flag handled on its own, and carried through the integer file text and
 * back. The test also covers how measurement mode changes the toggles and gives them back.
 */
#include "statistics/TrendDisplay.h"

#include <gtest/gtest.h>

#include "model/DisplaySetFiles.h"

namespace zelt {
namespace {

TEST(TrendDisplay, FlagsRoundTripThroughTheCommonSetFile) {
    DisplaySet common{};
    common[47] = 1;   // whole record
    common[48] = 0;   // segments
    common[49] = 1;   // tachogram
    // Only the value 1 reads as on; 2 and -1 both read as off.
    common[50] = 2;   // time segments: only 1 shows
    common[51] = 1;   // grid
    common[52] = -1;  // zoomed
    TrendDisplayFlags flags = ReadTrendFlags(common);
    EXPECT_TRUE(flags[TrendToggle::Whole]);
    EXPECT_FALSE(flags[TrendToggle::Segments]);
    EXPECT_TRUE(flags[TrendToggle::Tachogram]);
    EXPECT_FALSE(flags[TrendToggle::TimeSegments]);
    EXPECT_TRUE(flags[TrendToggle::Grid]);
    EXPECT_FALSE(flags[TrendToggle::Zoomed]);

    flags[TrendToggle::Segments] = true;
    flags[TrendToggle::Grid] = false;
    // The redraw stores every flag but the grid, which only its own command stores.
    StoreTrendFlags(flags, common, false);
    // A store that skips the grid still writes every other toggle, turning index 50 from 2 into 0.
    // Index 51 keeps its stored 1 although the flag is now off.
    EXPECT_EQ(common[50], 0);
    EXPECT_EQ(common[51], 1);
    StoreTrendFlags(flags, common, true);

    // The file text must parse as sound before its values are copied into a fresh set.
    const IntegerFileContent read = ParseIntegerFile(IntegerFileText(common));
    ASSERT_TRUE(read.sound);
    DisplaySet reread{};
    std::copy(read.values.begin(), read.values.end(), reread.begin());
    EXPECT_EQ(ReadTrendFlags(reread), flags);
    // The neighbours of the 47..52 block stay 0, so the stores touch nothing outside it.
    for (int slot : {46, 53}) EXPECT_EQ(reread[slot], 0) << slot;
}

TEST(TrendDisplay, MeasurementShowsSegmentsWithoutSourceAndGivesBackTheChoices) {
    for (bool tachogram : {false, true}) {
        for (bool segments : {false, true}) {
            TrendDisplayFlags flags;
            flags[TrendToggle::Tachogram] = tachogram;
            flags[TrendToggle::Segments] = segments;
            flags[TrendToggle::Whole] = true;
            const TrendDisplayFlags before = flags;
            // Entering measurement turns off the tachogram and turns on the segments, leaving the
            // whole-record line as it was. The returned hold keeps the earlier choices, and
            // leaving restores exactly the flags held before entry.
            const TrendMeasureHold hold = EnterTrendMeasurement(flags);
            EXPECT_FALSE(flags[TrendToggle::Tachogram]);
            EXPECT_TRUE(flags[TrendToggle::Segments]);
            EXPECT_TRUE(flags[TrendToggle::Whole]);
            LeaveTrendMeasurement(flags, hold);
            EXPECT_EQ(flags, before);
        }
    }
}

}  // namespace
}  // namespace zelt
