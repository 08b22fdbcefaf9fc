/*
 * Tests for the histogram display settings. They check that the show toggles and the bar width
 * survive being stored into the active and common display sets and written through the integer
 * set-file text. They check that a stored value counts as set only when it equals 1, and how the
 * graph commands switch bars and line and which show item ends up checked. They also check that
 * series colours, widths and the cursor colour are read from fixed slots of the active set.
 */
#include "statistics/HistogramDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/DisplaySetFiles.h"

namespace zelt {
namespace {

// Renders the set as integer file text, parses it back and copies the values into a zeroed set, so
// a flag passes only if the file format keeps it.
DisplaySet ThroughFile(const DisplaySet& set) {
    const IntegerFileContent content = ParseIntegerFile(IntegerFileText(set));
    DisplaySet read{};
    std::copy(content.values.begin(), content.values.end(), read.begin());
    return read;
}

TEST(HistogramFlags, EveryToggleRoundTripsThroughTheSetFiles) {
    // The 32 values of bits cover every combination of the five stored toggles, one bit per
    // toggle.
    for (int bits = 0; bits < 32; ++bits) {
        HistogramFlags flags;
        flags.showBars = bits & 1;
        flags.showLine = bits & 2;
        flags.showGauss = bits & 4;
        flags.showStatistics = bits & 8;
        flags.showGrid = bits & 16;
        DisplaySet active{}, common{};
        // The cursor line slot starts at 1 so that storing is seen to clear it, and the bar width
        // of 75 must come back unchanged from the common set.
        common[kHistCursorLineSlot] = 1;
        common[kHistBarWidthSlot] = 75;
        StoreHistogramFlags(flags, active, common);
        EXPECT_EQ(common[kHistCursorLineSlot], 0);

        // The table flag is passed in as bits % 3 == 0 and is expected back as given, so it comes
        // from this argument rather than from either set.
        const HistogramFlags read =
            LoadHistogramFlags(ThroughFile(active), ThroughFile(common), bits % 3 == 0);
        EXPECT_EQ(read.showBars, flags.showBars) << bits;
        EXPECT_EQ(read.showLine, flags.showLine) << bits;
        EXPECT_EQ(read.showGauss, flags.showGauss) << bits;
        EXPECT_EQ(read.showStatistics, flags.showStatistics) << bits;
        EXPECT_EQ(read.showGrid, flags.showGrid) << bits;
        EXPECT_FALSE(read.horizontalCursor);
        EXPECT_EQ(read.showTable, bits % 3 == 0);  // never kept in a set
        EXPECT_EQ(read.barWidth, 75);
    }
}

TEST(HistogramFlags, OnlyTheValueOneSetsAFlag) {
    DisplaySet active{}, common{};
    // Both 2 and -1 are non-zero, yet they leave their flags off, while the 1 in the grid slot
    // turns the grid on.
    active[kHistBarsSlot] = 2;
    common[kHistGaussSlot] = -1;
    common[kHistGridSlot] = 1;
    const HistogramFlags flags = LoadHistogramFlags(active, common, false);
    EXPECT_FALSE(flags.showBars);
    EXPECT_FALSE(flags.showGauss);
    EXPECT_TRUE(flags.showGrid);
}

TEST(HistogramFlags, GraphCommandsAndTheCheckedShowItem) {
    using enum HistogramCommand;
    struct Case {
        bool bars, line;
        HistogramCommand command;
        bool barsAfter, lineAfter;
        HistogramCommand checked;
    };
    // For example, Bar with only the line on gives bars only and checks Bar; Bar with the bars
    // already on clears both and checks None; Both from nothing turns both on.
    for (const Case c :
         {Case{false, true, Bar, true, false, Bar}, Case{true, false, Bar, false, false, None},
          Case{true, true, Bar, false, false, None}, Case{true, false, Line, false, true, Line},
          Case{false, true, Line, false, false, None}, Case{false, false, Both, true, true, Both},
          Case{true, true, None, false, false, None}}) {
        HistogramFlags flags;
        flags.showBars = c.bars;
        flags.showLine = c.line;
        ApplyHistogramCommand(flags, c.command);
        EXPECT_EQ(flags.showBars, c.barsAfter);
        EXPECT_EQ(flags.showLine, c.lineAfter);
        EXPECT_EQ(ShowModeOf(flags), c.checked);
    }
    HistogramFlags flags;
    // Each of these four commands, applied once from a fresh set of flags, turns its flag on; the
    // second Table below turns the table off again.
    for (HistogramCommand command : {Gauss, Statistics, Table, Grid})
        ApplyHistogramCommand(flags, command);
    EXPECT_TRUE(flags.showGauss && flags.showStatistics && flags.showTable && flags.showGrid);
    ApplyHistogramCommand(flags, Table);
    EXPECT_FALSE(flags.showTable);
}

TEST(HistogramLooks, SeriesAndCursorFromTheActiveSet) {
    DisplaySet set{};
    // Each slot holds its own number times 1000, so 149000 means slot 149; slots 160 to 164 are
    // then overwritten with small switch values.
    for (int slot = 146; slot <= 164; ++slot) set[slot] = slot * 1000;
    set[160] = 1;
    set[161] = 0;
    set[162] = 1;
    set[163] = 0;
    set[164] = 3;
    const HistogramSeriesStyle style = ResolveHistogramSeriesStyle(set);
    EXPECT_EQ(style.barColor, 149000);
    EXPECT_EQ(style.lineColor, 150000);
    EXPECT_EQ(style.gaussColor, 151000);
    EXPECT_EQ(style.markBackground, 152000);
    EXPECT_EQ(style.lineWidth, 2);
    EXPECT_FALSE(style.rectGradient);
    EXPECT_TRUE(style.stairs);
    EXPECT_EQ(style.gaussWidth, 1);
    EXPECT_EQ(style.brushStyle, 3);
    // The cursor colour is the XOR of the values in slots 153 and 146.
    EXPECT_EQ(HistogramCursorColor(set), 153000 ^ 146000);
}

}  // namespace
}  // namespace zelt
