/*
 * Checks the axis rules shared by the analysis charts as plain functions: a parameter's value-axis
 * title and fixed scale, the automatic step and label format picked from a data span, and the
 * time-axis title and value with the analysis title line.
 */
#include "analysis/AnalysisAxisRules.h"

#include <gtest/gtest.h>

#include "common/NumberText.h"

namespace zelt {
namespace {

TEST(AnalysisAxisRules, TheValueAxisOfAParameter) {
    EXPECT_EQ(ValueAxisTitle(1, 1), "RR Interval (ms)");
    EXPECT_EQ(ValueAxisTitle(2, 14), "Pulse Wave Velocity (m/s)");
    // Formats 0 and 3 and slots 0 and 15 lie outside the tables, so the title is empty and even
    // default settings give no fixed scale.
    for (auto [format, slot] : {std::pair{0, 1}, {3, 1}, {1, 0}, {2, 15}}) {
        EXPECT_EQ(ValueAxisTitle(format, slot), "") << format << " " << slot;
        EXPECT_EQ(FixedParameterScale(SettingsState{}, format, slot), std::nullopt);
    }

    SettingsState settings;
    settings.ScaleMin[FormatIndex(2, 3)] = 40;
    settings.ScaleMax[FormatIndex(2, 3)] = 140;
    // The step is a tenth of the span: 140 - 40 = 100 gives 10.
    EXPECT_EQ(FixedParameterScale(settings, 2, 3), (AxisRange{40, 140, 10}));
}

TEST(AnalysisAxisRules, AutomaticStepsAndLabelsFollowTheSpanOfTheData) {
    struct Case {
        double min, max;
        AutomaticAxisStep step;
    };
    // Spans of 10 or more step by a tenth rounded to a whole number (25 gives 2, 35 gives 4) with
    // integer labels; smaller spans step by an exact tenth with more decimals as the span shrinks,
    // and an empty span gives 0.
    const Case cases[] = {
        {700, 900, {20, "###0"}}, {0, 10, {1, "###0"}},     {0, 25, {2, "###0"}},
        {0, 35, {4, "###0"}},     {0, 9.5, {0.95, "#.#"}},  {5, 6, {0.1, "#.#"}},
        {5, 5.5, {0.05, "#.##"}}, {1, 1.1, {0.01, "#.##"}}, {1, 1.05, {0.005, "#.###"}},
        {3, 3, {0, "#.###"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max - c.min);
        const AutomaticAxisStep step = AutomaticStep(c.min, c.max);
        EXPECT_NEAR(step.increment, c.step.increment, 1e-12);
        EXPECT_STREQ(step.labelFormat, c.step.labelFormat);
    }
}

TEST(AnalysisAxisRules, TimeAxesAndTitleLines) {
    EXPECT_STREQ(TimeAxisTitle(false), "Time (s)");
    EXPECT_STREQ(TimeAxisTitle(true), "Time (h:m:s)");
    // In h:m:s mode the value is in days: 43200 s / 86400 = 0.5.
    EXPECT_DOUBLE_EQ(TimeAxisValue(43200, true), 0.5);
    EXPECT_DOUBLE_EQ(TimeAxisValue(43200, false), 43200);
    EXPECT_EQ(AnalysisTitleLine(10, 300.5, TitleStyle::BothUnits), "Analysis from 10 s to 300.5 s");
    EXPECT_EQ(AnalysisTitleLine(0.25, 1800, TitleStyle::EndUnitOnly),
              "Analysis from 0.25 to 1800 s");
}

}  // namespace
}  // namespace zelt
