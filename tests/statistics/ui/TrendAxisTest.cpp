#include "statistics/ui/TrendAxis.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

TEST(TrendAxis, FixedAutomaticAndFallback) {
    SettingsState settings;
    const int slot = 3;
    const auto index = static_cast<std::size_t>(FormatIndex(1, slot));
    TrendSource source;
    source.minimum = 71.2;
    source.maximum = 128.5;

    struct Case {
        const char* name;
        double scaleMin, scaleMax;
        bool yAuto;
        TrendSource source;
        bool automatic;
        double minimum, maximum, increment;
        const char* labelFormat;
    };
    TrendSource flat;
    flat.minimum = flat.maximum = 800;
    TrendSource narrow;
    narrow.minimum = 5.2;
    narrow.maximum = 6.1;
    const std::vector<Case> cases = {
        // nint(70.7) = 71, nint(129) = 129; a span of 58 steps by nint(5.8) = 6.
        {"automatic", 50, 200, true, source, true, 71, 129, 6, "###0"},
        {"fixed", 50, 200, false, source, false, 50, 200, 15, "###0"},
        // nint(4.7) = 5, nint(6.6) = 7: a span of 2.
        {"automatic narrow", 0, 10, true, narrow, true, 5, 7, 0.2, "#.#"},
        // nint(799.5) and nint(800.5) are both 800; the axis still spans something.
        {"automatic flat", 0, 10, true, flat, true, 799, 801, 0.2, "#.#"},
        {"fixed scale upside down", 200, 50, false, source, true, 71, 129, 6, "###0"},
        {"fixed scale without span", 90, 90, false, source, true, 71, 129, 6, "###0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.ScaleMin[index] = c.scaleMin;
        settings.ScaleMax[index] = c.scaleMax;
        const TrendValueAxis axis = TrendAxisOf(settings, 1, slot, c.source, c.yAuto);
        EXPECT_EQ(axis.automatic, c.automatic);
        EXPECT_DOUBLE_EQ(axis.minimum, c.minimum);
        EXPECT_DOUBLE_EQ(axis.maximum, c.maximum);
        EXPECT_DOUBLE_EQ(axis.increment, c.increment);
        EXPECT_STREQ(axis.labelFormat, c.labelFormat);
        // The model keeps the parameter's scale whatever the axis shows.
        EXPECT_EQ(axis.graphYMin, c.scaleMin);
        EXPECT_EQ(axis.graphYMax, c.scaleMax);
        EXPECT_EQ(axis.dataMin.has_value(), c.automatic);
        // The time-segment marks reach the top of what the axis shows.
        EXPECT_EQ(TimeSegmentMarkHeight(axis, c.source),
                  c.automatic ? c.source.maximum : c.scaleMax);
    }
}

}  // namespace
}  // namespace zelt
