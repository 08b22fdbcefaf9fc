// The FFT window's state as the common set stores it.
#include "spectral/FftWindowState.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

// Cases two and three show the clamps: a spectrum type of 0 becomes 1 and 9 becomes 3, a window of
// -3 becomes 0 and 40 becomes 11, a smoothing index of 0 or -5 becomes 1, and a source of -1
// becomes 0 and 4 becomes 1.
TEST(FftStateFromCommonSet, ReadsTheSlotsAndClampsValuesOutsideTheirLists) {
    struct Case {
        int32_t type, window, smoothIndex, source;
        int expectedType, expectedWindow, expectedIndex, expectedSource;
    };
    const Case cases[] = {
        {2, 7, 10, 1, 2, 7, 10, 1},
        {0, -3, 0, -1, 1, 0, 1, 0},
        {9, 40, -5, 4, 3, 11, 1, 1},
    };
    for (const Case& c : cases) {
        DisplaySet common{};
        common[13] = c.type;
        common[14] = c.window;
        common[42] = c.smoothIndex;
        common[43] = c.source;
        const FftWindowState state = FftStateFromCommonSet(common);
        EXPECT_EQ(state.spectrumType, c.expectedType) << c.type;
        EXPECT_EQ(state.windowIndex, c.expectedWindow) << c.window;
        EXPECT_EQ(state.smoothIndex, c.expectedIndex) << c.smoothIndex;
        EXPECT_EQ(state.areaSource, c.expectedSource) << c.source;
    }
}

TEST(FftStateFromCommonSet, FlagsRangesAndTheWayBack) {
    DisplaySet common{};
    // Slots 9 and 10 hold the frequency range times 100 (4 gives 0.04 Hz, 40 gives 0.4 Hz), and
    // slot 70 holds the n.u. limit times 100000 (4000 gives 0.04 Hz).
    common[9] = 4;
    common[10] = 40;
    common[70] = 4000;
    common[17] = 5;  // any non-zero DC flag, written back as 1
    common[21] = 2;  // areas only for exactly 1
    common[19] = 7;  // bars for any non-zero value
    common[37] = 1;
    common[38] = 1;
    common[87] = 1;
    const FftWindowState state = FftStateFromCommonSet(common);
    EXPECT_DOUBLE_EQ(state.xMin, 0.04);
    EXPECT_DOUBLE_EQ(state.xMax, 0.4);
    EXPECT_DOUBLE_EQ(state.nuLowLimit, 0.04);
    EXPECT_TRUE(state.dcFlag);
    EXPECT_FALSE(state.showAreas);
    EXPECT_TRUE(state.showBars);
    EXPECT_TRUE(state.normalized);

    // Slot 15 starts at 0 and reads 1 after the store.
    StoreFftStateInCommonSet(state, common);
    EXPECT_EQ(common[17], 1);
    EXPECT_EQ(common[19], 1);
    EXPECT_EQ(common[21], 0);
    EXPECT_EQ(common[15], 1);

    ResetVariable();
    Var.CommonSet = common;
    ApplyFftCommonSet(Var);
    EXPECT_EQ(Var.SpectrumGridShown, 1);
    EXPECT_EQ(Var.CommonSet[38], 0);
    // 0.0033 × 100000 = 330.
    EXPECT_EQ(NuLimitSlotValue(0.0033), 330);
}

}  // namespace
}  // namespace zelt
