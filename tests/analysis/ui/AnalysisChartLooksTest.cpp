// The shared axis rules on a chart: the value axis of a parameter, fixed or automatic, and the
// time axis in seconds or hours, minutes and seconds.
#include "analysis/ui/AnalysisChartLooks.h"

#include <gtest/gtest.h>

#include "model/Variable.h"
#include "platform/Chart.h"

namespace zelt {
namespace {

// Each test starts from a reset Var with input format 1 and a fixed 40..160 scale for slot 2, and
// a 400x300 chart holding one line series with values 0.5 to 0.9; the destructor resets Var again
// so these settings do not reach other tests.
class AnalysisChartLooks : public ::testing::Test {
  protected:
    AnalysisChartLooks() {
        ResetVariable();
        Var.InputFormat = 1;
        Var.ScaleMin[FormatIndex(1, 2)] = 40;
        Var.ScaleMax[FormatIndex(1, 2)] = 160;
        chart.resize(400, 300);
        chart.addSeries(platform::SeriesKind::Line, "Series1")
            .setData(std::vector<double>{0, 1, 2}, std::vector<double>{0.5, 0.9, 0.7});
    }
    ~AnalysisChartLooks() override { ResetVariable(); }

    platform::Chart chart;
};

TEST_F(AnalysisChartLooks, AFixedValueAxisRunsOverTheParametersScale) {
    ApplyValueAxis(chart.leftAxis(), 2, 2, false, 0.5, 0.9);
    EXPECT_EQ(chart.leftAxis().title(), "Heart Rate (bpm)");
    EXPECT_FALSE(chart.leftAxis().automatic());
    EXPECT_DOUBLE_EQ(chart.leftAxis().minimum(), 40);
    EXPECT_DOUBLE_EQ(chart.leftAxis().maximum(), 160);
    // A tenth of the fixed span: (160 - 40) / 10 = 12. The fixed range is also written to
    // Var.GraphYMin and GraphYMax at index 2.
    EXPECT_DOUBLE_EQ(chart.leftAxis().increment(), 12);
    EXPECT_DOUBLE_EQ(Var.GraphYMin[2], 40);
    EXPECT_DOUBLE_EQ(Var.GraphYMax[2], 160);
}

TEST_F(AnalysisChartLooks, AnAutomaticValueAxisLabelsBySpan) {
    ApplyValueAxis(chart.leftAxis(), 1, 2, true, 0.5, 0.9);
    EXPECT_TRUE(chart.leftAxis().automatic());
    // The data span 0.9 - 0.5 = 0.4 steps by a tenth, 0.04, with two decimals, as AutomaticStep
    // gives for a span of 0.5.
    EXPECT_EQ(chart.leftAxis().valueFormat(), "#.##");
    EXPECT_NEAR(chart.leftAxis().increment(), 0.04, 1e-12);
    EXPECT_EQ(Var.GraphYMin[1], 0);
}

// Slot 15 has no scale, so the range set just before survives while the title is cleared.
TEST_F(AnalysisChartLooks, ASlotOutsideTheTablesLeavesTheScaleAndClearsTheTitle) {
    chart.leftAxis().setRange(1, 2);
    ApplyValueAxis(chart.leftAxis(), 1, 15, false, 0, 1);
    EXPECT_EQ(chart.leftAxis().title(), "");
    EXPECT_DOUBLE_EQ(chart.leftAxis().minimum(), 1);
    EXPECT_DOUBLE_EQ(chart.leftAxis().maximum(), 2);
}

TEST_F(AnalysisChartLooks, TimeAxesInSecondsOrHoursMinutesSeconds) {
    ApplyTimeAxis(chart.bottomAxis(), true);
    EXPECT_EQ(chart.bottomAxis().title(), "Time (h:m:s)");
    // 3725 s is 1 h 2 min 5 s; the axis value is in days, and the label pads only the seconds.
    EXPECT_EQ(chart.bottomAxis().labelText(3725.0 / 86400), "1:2:05");
    ApplyTimeAxis(chart.bottomAxis(), false);
    EXPECT_EQ(chart.bottomAxis().title(), "Time (s)");
    // Back in seconds the axis drops the time-of-day labels.
    EXPECT_FALSE(chart.bottomAxis().timeOfDayLabels());
}

}  // namespace
}  // namespace zelt
