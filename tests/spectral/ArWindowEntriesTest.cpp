// The autoregressive window's state in the common set and the retry rules of its axis-scale
// dialog.
#include <gtest/gtest.h>

#include "spectral/ArAxisScaleEntry.h"
#include "spectral/ArWindowState.h"

namespace zelt {
namespace {

// Slots 78 and 79 hold the X limits in hundredths of a hertz, as the store test below also shows.
// The existing comments note that one flag slot counts only the value 1 as set, while another
// counts any nonzero value.
TEST(ArWindowState, ReadFromTheCommonSet) {
    DisplaySet common{};
    common[78] = 4;
    common[79] = 45;
    common[70] = 4000;
    common[21] = 2;  // read as = 1
    common[60] = 5;  // read as != 0
    common[81] = 1;
    common[80] = 20;
    ArWindowState state = ArStateFromCommonSet(common);
    EXPECT_DOUBLE_EQ(state.xMin, 0.04);
    EXPECT_DOUBLE_EQ(state.xMax, 0.45);
    EXPECT_DOUBLE_EQ(state.nuLowLimit, 0.04);
    EXPECT_FALSE(state.showAreas);
    EXPECT_TRUE(state.normalized);
    EXPECT_TRUE(state.showResults);
    EXPECT_EQ(state.modelOrder, 20);
    // Slot 80 is clamped to 1 through 100: 0 and −3 become 1, and 250 becomes 100.
    for (auto [stored, order] : {std::pair{0, 1}, {-3, 1}, {100, 100}, {250, 100}}) {
        common[80] = stored;
        EXPECT_EQ(ArStateFromCommonSet(common).modelOrder, order) << stored;
    }
}

// Applying the set copies slot 37 into SpectrumGridShown and resets slot 38 to 0.
TEST(ArWindowState, ApplyingTheSetReadsTheGridAndClearsTheHorizontalCursorLine) {
    ResetVariable();
    Var.CommonSet[37] = 1;
    Var.CommonSet[38] = 1;
    ApplyArCommonSet(Var);
    EXPECT_EQ(Var.SpectrumGridShown, 1);
    EXPECT_EQ(Var.CommonSet[38], 0);
}

// Each test starts from reset variables with absolute scales 0 to 5000 in slot (1, 1) and 0 to 50
// in slot (1, 3), an n.u. maximum of 100 in both, and an X range of 0 to 0.5. The entry is built
// for channels 1 and 3.
class ArAxisScale : public testing::Test {
  protected:
    void SetUp() override {
        ResetVariable();
        Var.ARScaleMin[FormatIndex(1, 1)] = 0;
        Var.ARScaleMax[FormatIndex(1, 1)] = 5000;
        Var.ARScaleMin[FormatIndex(1, 3)] = 0;
        Var.ARScaleMax[FormatIndex(1, 3)] = 50;
        for (int slot : {1, 3}) Var.NuARScaleMax[FormatIndex(1, slot)] = 100;
        state = ArWindowState{};
        state.xMin = 0;
        state.xMax = 0.5;
        entry = ArAxisScaleEntryFrom(Var, 1, 1, 3, state, Var.CommonSet);
    }

    // Returns the refusal message, or nullopt when everything was accepted.
    std::optional<std::string> Store(int channel2 = 3) {
        return StoreArAxisScaleEntry(entry, 1, 1, channel2, Var, state, Var.CommonSet);
    }

    ArWindowState state;
    ArAxisScaleEntry entry;
};

TEST_F(ArAxisScale, FillsFromTheTablesOfBothParameters) {
    EXPECT_EQ(entry.abs1, (ScalePair{0, 5000}));
    EXPECT_EQ(entry.abs2, (ScalePair{0, 50}));
    EXPECT_DOUBLE_EQ(entry.xMax, 0.5);
}

TEST_F(ArAxisScale, EqualFrequenciesAreRefusedAfterBeingStored) {
    entry.xMin = entry.xMax = 0.5;
    EXPECT_EQ(Store(), "Invalid X SCALE entry!   (max<min)");
    EXPECT_DOUBLE_EQ(state.xMin, 0.5);
    EXPECT_EQ(Var.CommonSet[77], 0);
    entry.xMin = 0.04;
    entry.xMax = 0.4;
    EXPECT_EQ(Store(), std::nullopt);
    EXPECT_EQ(Var.CommonSet[78], 4);
    EXPECT_EQ(Var.CommonSet[79], 40);
}

// Automatic values set slot 71 to 1 and skip both scale tables, so even disordered ranges pass and
// the old 5000 remains.
TEST_F(ArAxisScale, AutomaticValuesStoreNeitherTable) {
    entry.valuesAutomatic = true;
    entry.abs1 = {7, 3};  // would be refused
    entry.nu1 = {9, 1};
    EXPECT_EQ(Store(), std::nullopt);
    EXPECT_EQ(Var.CommonSet[71], 1);
    EXPECT_EQ(Var.ARScaleMax[FormatIndex(1, 1)], 5000);
}

// When channel2 is 1, the same parameter is in both graphs. Only the upper graph's values are
// stored into slot (1, 1), and slot (1, 3) keeps 50.
TEST_F(ArAxisScale, OneParameterInBothGraphsTakesTheUpperGraphsValues) {
    entry.abs1 = {1, 2};
    entry.abs2 = {30, 10};  // hidden panel; never checked
    entry.nu1 = {0, 100};
    entry.nu2 = {0, 100};
    EXPECT_EQ(Store(1), std::nullopt);
    EXPECT_EQ(Var.ARScaleMax[FormatIndex(1, 1)], 2);
    EXPECT_EQ(Var.ARScaleMax[FormatIndex(1, 3)], 50);
}

// A disordered range is written to the table before the refusal. An equal n.u. pair, 100 to 100,
// is refused as well, so the maximum must lie strictly above the minimum.
TEST_F(ArAxisScale, DisorderedRangesAreStoredThenRefused) {
    entry.abs2 = {60, 40};
    EXPECT_EQ(Store(), "Invalid Spectrum SCALE entry!   (max<min)");
    EXPECT_EQ(Var.ARScaleMin[FormatIndex(1, 3)], 60);
    entry.abs2 = {0, 40};
    entry.nu1 = {100, 100};
    EXPECT_EQ(Store(), "Invalid Spectrum SCALE entry!   (max<min)");
    EXPECT_EQ(Var.NuARScaleMin[FormatIndex(1, 1)], 100);
}

}  // namespace
}  // namespace zelt
