/*
 * Checks that choosing a display set stores it both in the global model and in the System section
 * of the settings text, leaving other keys alone. It also checks that the segment and grid toggles
 * return the negation of the state they are given and record it as 1 or 0 in their CommonSet slot.
 */
#include "model/DisplayChoices.h"

#include <gtest/gtest.h>

#include "model/Variable.h"

namespace zelt {
namespace {

TEST(DisplayChoices, DisplaySetGoesToTheModelAndTheSystemSettings) {
    // The model is a global, so each test resets it first; otherwise state from earlier tests
    // would leak into these checks.
    ResetVariable();
    IniFile ini("[System]\nscreen=1\nauto=0\n");
    SelectDisplaySet(3, ini);
    EXPECT_EQ(Var.ActiveDisplaySet, 3);
    EXPECT_EQ(ini.Text(), "[System]\nscreen=3\nauto=0\n");
}

TEST(DisplayChoices, TogglesKeepTheirStateInTheirCommonSlots) {
    ResetVariable();
    EXPECT_TRUE(ToggleSegmentsShown(false));
    EXPECT_EQ(Var.CommonSet[0], 1);
    EXPECT_FALSE(ToggleSegmentsShown(true));
    EXPECT_EQ(Var.CommonSet[0], 0);
    EXPECT_FALSE(ToggleGridShown(true));
    EXPECT_EQ(Var.CommonSet[84], 0);
    EXPECT_TRUE(ToggleGridShown(false));
    EXPECT_EQ(Var.CommonSet[84], 1);
}

}  // namespace
}  // namespace zelt
