/*
 * Checks ResolveChartStyle, which reads each chart style item from the display-set slot that
 * ChartStyleSlots names for it; an item whose slot is unset or lies outside the set stays nullopt,
 * and the wider-line slot becomes a line width of 1 or 2.
 */
#include "analysis/ChartStyleRules.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

TEST(ChartStyleRules, EachItemComesFromItsSlotAndItemsWithoutASlotStayUnset) {
    DisplaySet set{};
    // Each slot holds three times its index, so a resolved value shows which slot it came from:
    // background slot 10 gives 30.
    for (int slot = 0; slot < DisplaySetSize; ++slot)
        set[static_cast<std::size_t>(slot)] = slot * 3;
    set[11] = 1;  // gradient flag
    set[15] = 0;  // back wall opaque
    set[19] = 1;  // wider lines
    ChartStyleSlots slots;
    slots.background = 10;
    slots.gradientVisible = 11;
    slots.gradientStart = 12;
    slots.gradientDirection = 13;
    slots.backWall = 14;
    slots.backWallTransparent = 15;
    slots.grid = 16;
    slots.axis = 17;
    slots.title = 18;
    slots.widerLine = 19;
    slots.axisLine = 20;
    slots.foot = 21;
    slots.widenedSeries = {"Fit1", "Fit2"};
    const ChartStyle style = ResolveChartStyle(set, slots);
    EXPECT_EQ(style.background, 30);
    EXPECT_EQ(style.gradientVisible, true);
    EXPECT_EQ(style.gradientStart, 36);
    EXPECT_EQ(style.gradientDirection, 39);
    EXPECT_EQ(style.backWall, 42);
    EXPECT_EQ(style.backWallTransparent, false);
    // No legend slot was named, so the legend stays unset.
    EXPECT_EQ(style.legend, std::nullopt);
    EXPECT_EQ(style.grid, 48);
    EXPECT_EQ(style.axis, 51);
    EXPECT_EQ(style.title, 54);
    EXPECT_EQ(style.lineWidth, 2);
    EXPECT_EQ(style.axisLine, 60);
    EXPECT_EQ(style.foot, 63);
    EXPECT_EQ(style.widenedSeries, (std::vector<std::string>{"Fit1", "Fit2"}));

    set[19] = 5;  // only 1 widens
    // Any value but 1 gives width 1, not nullopt.
    EXPECT_EQ(ResolveChartStyle(set, slots).lineWidth, 1);
}

TEST(ChartStyleRules, SlotsOutsideTheDisplaySetAreIgnored) {
    DisplaySet set{};
    ChartStyleSlots slots;
    slots.background = DisplaySetSize;
    slots.widerLine = -7;
    // 299 is inside the set, so the legend reads its zero; DisplaySetSize and -7 fall outside and
    // give nullopt.
    slots.legend = 299;
    const ChartStyle style = ResolveChartStyle(set, slots);
    EXPECT_EQ(style.background, std::nullopt);
    EXPECT_EQ(style.lineWidth, std::nullopt);
    EXPECT_EQ(style.legend, 0);
}

}  // namespace
}  // namespace zelt
