/*
 * Checks the helpers behind the Poincaré window's display against values worked out by hand.
 * Settings are read from and written back to an integer DisplaySet at fixed indices. Scale and
 * axis limits come from the plotted values. Captions and axis titles come from each graph's
 * parameter, and chart geometry comes from the sizes of the surrounding controls.
 */
#include "statistics/PoincareDisplay.h"

#include <gtest/gtest.h>

#include <vector>

#include "statistics/PoincareLayout.h"
#include "statistics/PoincareTexts.h"

namespace zelt {
namespace {

// Only the value 1 turns a flag on, so the 2 at index 92 leaves the slope off, and the 7 at index
// 95 sets nothing because 95 holds no flag.
TEST(PoincareShowFlags, AFlagIsSetOnlyByOneAndGoesBackAsOneOrZero) {
    DisplaySet common{};
    common[91] = 1;  // points
    common[92] = 2;  // slope: not 1, so off
    common[94] = 1;  // cursor line
    common[97] = 1;  // ellipse
    common[95] = 7;  // not a flag of the window
    const PoincareShowFlags flags = ReadPoincareShowFlags(common);
    EXPECT_EQ(flags, (PoincareShowFlags{.points = 1, .cursorLine = 1, .ellipse = 1}));

    // Writing back covers indices 91 to 97 but leaves 95 alone. The slope entry turns from 2 into
    // 0, the unset entries at 93 and 96 stay 0, and the 7 survives.
    WritePoincareShowFlags(flags, common);
    EXPECT_EQ(std::vector<int32_t>(common.begin() + 91, common.begin() + 98),
              (std::vector<int32_t>{1, 0, 0, 1, 7, 0, 1}));
}

// The size stored at index 90 is clamped to 1..100, so 0 becomes 1, 6 stays 6 and 250 becomes 100.
// Layout index 3 gives PairsNoHeader, while 4 falls back to Indices just as 0 does.
TEST(PoincareSettings, PointSizeAndExportLayoutStayInTheirRanges) {
    DisplaySet common{};
    for (const auto& [stored, size] :
         std::vector<std::pair<int, int>>{{0, 1}, {6, 6}, {250, 100}}) {
        common[90] = stored;
        EXPECT_EQ(PoincarePointSize(common), size) << stored;
    }
    for (const auto& [index, layout] :
         std::vector<std::pair<int, PoincareExportLayout>>{{0, PoincareExportLayout::Indices},
                                                           {3, PoincareExportLayout::PairsNoHeader},
                                                           {4, PoincareExportLayout::Indices}})
        EXPECT_EQ(PoincareExportLayoutOf(index), layout) << index;
}

TEST(PoincareScale, LimitsAreTheExtremesOfTheValues) {
    // No values: upside down, as the empty record always had them.
    EXPECT_EQ(PoincareScaleLimits({}), (ScaleLimits{1e7, 0}));
    const std::vector<float> negative = {-1, -3};
    EXPECT_EQ(PoincareScaleLimits(negative), (ScaleLimits{-3, -1}));
    // Both values are whole numbers below 2^24, so a float holds them exactly and the limits must
    // come back unrounded.
    const std::vector<float> huge = {15000040, 15000000};
    EXPECT_EQ(PoincareScaleLimits(huge), (ScaleLimits{15000000, 15000040}));
    const std::vector<float> rr = {812, 750.5, 903};
    EXPECT_EQ(PoincareScaleLimits(rr), (ScaleLimits{750.5, 903}));
}

// With 0.9..1.1 the span is 0.2, so the minimum drops by 0.01 to 0.89 and the maximum rises by
// (1.1 - 0.89) / 20 = 0.0105 to 1.1105. A constant 120 is widened by 1 each way. A fixed axis
// ignores the values and takes 300..1500.
TEST(PoincareScale, BothAxesTakeTheWidenedAutomaticOrTheFixedScale) {
    const ScaleLimits fixed{300, 1500};
    struct AxisCase {
        bool automatic;
        ScaleLimits limits, expected;
    };
    for (const AxisCase& c : std::vector<AxisCase>{
             // The upper margin is a twentieth of the span from the lowered minimum.
             {true, {700, 900}, {690, 910.5}},
             {true, {0.9, 1.1}, {0.89, 1.1105}},
             // A constant channel would span nothing.
             {true, {120, 120}, {119, 121}},
             {false, {700, 900}, {300, 1500}},
         }) {
        const ScaleLimits axis = PoincareAxisLimits(c.automatic, c.limits, fixed);
        EXPECT_NEAR(axis.minimum, c.expected.minimum, 1e-12);
        EXPECT_NEAR(axis.maximum, c.expected.maximum, 1e-12);
    }
}

// Ticking entries 61 and 68 doubles the first and last widths to 2, while the middle width stays
// 1.
TEST(PoincareColours, ATickedWiderBoxDoublesItsLines) {
    DisplaySet set{};
    set[61] = 1;
    set[68] = 1;
    EXPECT_EQ(PoincareLineWidthsOf(set), (PoincareLineWidths{2, 1, 2}));
}

// Graph 2 gives its labels other names, such as LabelAAZ2 and Label25 where graph 1 has LabelAAZ
// and Label6.
TEST(PoincareTexts, CaptionsNameTheParameterOfEachGraph) {
    using Labels = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(PoincareCaptionLabels(PoincareParameterOf(1, 3), 1),
              (Labels{{"LabelAAZ", "SD1 (mmHg)"},
                      {"LabelBBz", "SD2 (mmHg)"},
                      {"LabelRRTL", "dSPt (mmHg)"},
                      {"LabelRRRL", "dSPr (mmHg)"},
                      {"LabelRRTnuL", "dSPt (n.u.)"},
                      {"LabelRRRnuL", "dSPr (n.u.)"},
                      {"LabelDRL", "dSPt/dSPr"},
                      {"Label6", "SPn (mmHg)"},
                      {"Label3", "SPn+1 (mmHg)"}}));
    const Labels second = PoincareCaptionLabels(PoincareParameterOf(2, 1), 2);
    EXPECT_EQ(second.front(), (std::pair<std::string, std::string>{"LabelAAZ2", "SD1 (ms)"}));
    EXPECT_EQ(second[7], (std::pair<std::string, std::string>{"Label25", "RRIn (ms)"}));
    EXPECT_EQ(second[8], (std::pair<std::string, std::string>{"Label26", "RRIn+1 (ms)"}));
    EXPECT_EQ(PoincareLeftAxisTitle(PoincareParameterOf(1, 1)), "RRn+1 (ms)");
    EXPECT_EQ(PoincareBottomAxisTitle(PoincareParameterOf(1, 1)), "RRn (ms)");
    EXPECT_EQ(PoincareValueLabelName(PoincareIndex::SD1, 2), "LabelSTD12");
    EXPECT_EQ(PoincareValueLabelName(PoincareIndex::SEE, 1), "Labelss");
}

// Captions round to the decimals asked for, so 26.1165 becomes 26.12 and 805 is padded to 805.00.
// Index 1 was never set, so its caption is empty.
TEST(PoincareTexts, ValueCaptionsHaveTheDecimalsAndStayEmptyWithoutAValue) {
    PoincareIndices indices;
    indices[0] = 26.1165;
    indices[6] = -5.5829;
    indices[12] = 805;
    const PoincareCaptions captions = PoincareValueCaptions(indices, 2);
    EXPECT_EQ(captions[0], "26.12");
    EXPECT_EQ(captions[6], "-5.58");
    EXPECT_EQ(captions[12], "805.00");
    EXPECT_EQ(captions[1], "");
}

// The panels start right of the button column, at 0 + 120 + 1 = 121, and are 128 narrower than the
// form: 1472 at 1600 and 772 at 900. At 1600, half of 1472 is 736, which is more than the 550
// height, so the height sets the chart. At 900, half of 772 is 386, which sets both the chart
// height and the left edge of chart 2.
TEST(PoincareLayout, ChartsAreSquaresOfTheHeightOrHalfTheWidth) {
    PoincareLayoutInput input;
    input.buttonColumn = {0, 30, 120, 700};
    input.valuePanelHeight = 150;
    input.toolbarHeight = 29;
    input.mainFormWidth = 1600;  // wide: the height decides
    PoincareLayout layout = LayOutPoincare(input);
    EXPECT_EQ(layout.valuePanel, (LayoutRect{121, 580, 1472, 150}));
    EXPECT_EQ(layout.chartPanel, (LayoutRect{121, 30, 1472, 550}));
    EXPECT_EQ(layout.chart1, (LayoutRect{1, 1, 542, 550}));
    EXPECT_EQ(layout.chart2, (LayoutRect{736, 1, 542, 550}));
    EXPECT_EQ(layout.graph2ButtonsTop, 350);
    EXPECT_EQ(layout.graph2ValuesLeft, 736);

    input.mainFormWidth = 900;  // narrow: half the width decides
    layout = LayOutPoincare(input);
    EXPECT_EQ(layout.chart1, (LayoutRect{1, 1, 378, 386}));
    EXPECT_EQ(layout.chart2.left, 386);
}

}  // namespace
}  // namespace zelt
