#include "statistics/SegmentedDisplay.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

TEST(SegShowFlags, OnlyOneIsOnAndTheGridIsNotStoredBack) {
    DisplaySet active{}, common{};
    active[34] = 1;  // mean
    active[35] = 2;  // source: not 1, so off
    active[37] = 1;  // grid
    common[44] = 1;  // SD
    SegShowFlags flags = ReadSegShowFlags(active, common);
    EXPECT_TRUE(Shown(flags, SegShow::Mean));
    EXPECT_TRUE(Shown(flags, SegShow::SD));
    EXPECT_TRUE(Shown(flags, SegShow::Grid));
    EXPECT_FALSE(Shown(flags, SegShow::Source));
    EXPECT_FALSE(Shown(flags, SegShow::MeanPlusMinusSD));

    flags[static_cast<std::size_t>(SegShow::Grid)] = false;
    flags[static_cast<std::size_t>(SegShow::MeanPlusMinusSD)] = true;
    StoreSegShowFlags(flags, active, common);
    EXPECT_EQ(active[35], 0);
    EXPECT_EQ(active[37], 1);
    EXPECT_EQ(common[8], 1);
    EXPECT_EQ(ReadSegShowFlags(active, common)[static_cast<std::size_t>(SegShow::Mean)], true);
}

SegShowFlags Only(std::initializer_list<SegShow> shown) {
    SegShowFlags flags{};
    for (SegShow flag : shown) flags[static_cast<std::size_t>(flag)] = true;
    return flags;
}

TEST(SegmentValueRange, ShownSeriesDecideTheAutomaticRange) {
    const std::vector<float> source = {700, 950, 820};
    const std::vector<double> mean = {800, 840}, sd = {40, 90};
    const ChartExtents extents = SegmentChartExtents(source, mean, sd);
    struct Case {
        const char* name;
        SegShowFlags flags;
        std::optional<ValueRange> range;
    };
    const std::vector<Case> cases = {
        {"source", Only({SegShow::Source}), ValueRange{700, 950}},
        {"mean", Only({SegShow::Mean}), ValueRange{800, 840}},
        {"error bars stand on zero", Only({SegShow::MeanPlusSD}), ValueRange{0, 930}},
        {"whiskers both ways", Only({SegShow::MeanPlusMinusSD}), ValueRange{750, 930}},
        {"SD beside mean", Only({SegShow::Mean, SegShow::SD}), ValueRange{40, 840}},
        {"marks and grid draw no values", Only({SegShow::SegmentMarks, SegShow::Grid}),
         std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentValueRange(extents, c.flags, true, 0, 2000), c.range) << c.name;

    // Without values (a chart whose statistics failed) only the source counts.
    const ChartExtents sourceOnly = SegmentChartExtents(source, {}, {});
    EXPECT_EQ(SegmentValueRange(sourceOnly, Only({SegShow::Mean, SegShow::Source}), true, 0, 1),
              (ValueRange{700, 950}));
    EXPECT_EQ(SegmentValueRange(sourceOnly, Only({SegShow::Mean}), true, 0, 1), std::nullopt);
    // The fixed scale whatever is shown.
    EXPECT_EQ(SegmentValueRange(extents, {}, false, 400, 1400), (ValueRange{400, 1400}));
}

}  // namespace
}  // namespace zelt
