/*
 * Puts a resolved ChartStyle and the shared axis rules on platform charts. ApplyChartStyle changes
 * an item only when its optional holds a value. ApplyValueAxis reads the shared Var: it gives the
 * axis either an automatic step or the fixed catalogue scale. A fixed scale of graph 1 or 2 is
 * also recorded in GraphYMin and GraphYMax. ApplyTimeAxis switches between plain seconds and
 * time-of-day labels.
 */
#include "analysis/ui/AnalysisChartLooks.h"

#include <algorithm>

#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/QtText.h"

namespace zelt {

namespace {

using platform::ColorFromDisplaySet;

// Both the left and the bottom axis pass through here, so they get the same grid and colours. The
// title font size is set even when the style holds no axis slots.
void ApplyAxisStyle(platform::ChartAxis& axis, const ChartStyle& style) {
    if (style.grid) axis.setGridColor(ColorFromDisplaySet(*style.grid));
    if (style.axis) axis.setColor(ColorFromDisplaySet(*style.axis));
    if (style.axisLine) axis.setLineColor(ColorFromDisplaySet(*style.axisLine));
    axis.setTitleFontSize(kAxisTitleFontSize);
}

void ApplyPanelStyle(platform::Chart& chart, const ChartStyle& style) {
    if (style.background) chart.setPanelColor(ColorFromDisplaySet(*style.background));
    // Without a gradient flag, the gradient is left alone, even if start or direction slots are
    // set.
    if (!style.gradientVisible) return;
    // Starts from the chart's current gradient, so any field not set below keeps its value. Start
    // and direction change only while the gradient is visible.
    platform::PanelGradient gradient = chart.look().gradient;
    gradient.visible = *style.gradientVisible;
    if (gradient.visible && style.gradientStart)
        gradient.start = ColorFromDisplaySet(*style.gradientStart);
    if (gradient.visible && style.gradientDirection)
        gradient.direction = platform::GradientDirectionFromIndex(*style.gradientDirection);
    chart.setPanelGradient(gradient);
}

bool Widened(const ChartStyle& style, const QString& series) {
    // An empty list widens every series; otherwise a series must match a listed name exactly.
    if (style.widenedSeries.empty()) return true;
    return std::find(style.widenedSeries.begin(), style.widenedSeries.end(),
                     platform::ToStd(series)) != style.widenedSeries.end();
}

}  // namespace

void ApplyChartStyle(platform::Chart& chart, const ChartStyle& style) {
    ApplyPanelStyle(chart, style);
    if (style.backWall) chart.setBackWallColor(ColorFromDisplaySet(*style.backWall));
    if (style.backWallTransparent) chart.setBackWallTransparent(*style.backWallTransparent);
    if (style.legend) chart.setLegendColor(ColorFromDisplaySet(*style.legend));
    ApplyAxisStyle(chart.leftAxis(), style);
    ApplyAxisStyle(chart.bottomAxis(), style);
    if (style.title) chart.setTitleColor(ColorFromDisplaySet(*style.title));
    if (style.foot) chart.setFootColor(ColorFromDisplaySet(*style.foot));
    // Series outside widenedSeries keep their current width.
    if (style.lineWidth)
        for (int index = 0; index < chart.seriesCount(); ++index)
            if (Widened(style, chart.series(index).name()))
                chart.series(index).setLineWidth(*style.lineWidth);
}

void ApplyValueAxis(platform::ChartAxis& axis, int graph, int slot, bool automatic, double dataMin,
                    double dataMax) {
    axis.setTitle(platform::ToQ(ValueAxisTitle(Var.InputFormat, slot)));
    // The automatic step needs no catalogue entry, so it is set for any slot, even when the title
    // was cleared.
    if (automatic) {
        const AutomaticAxisStep step = AutomaticStep(dataMin, dataMax);
        axis.setAutomatic(true);
        axis.setIncrement(step.increment);
        axis.setValueFormat(step.labelFormat);
        return;
    }
    const std::optional<AxisRange> range = FixedParameterScale(Var, Var.InputFormat, slot);
    if (!range) return;
    // Only graphs 1 and 2 record their range in Var; any other graph number still gets the range
    // on its axis.
    if (graph == 1 || graph == 2) {
        Var.GraphYMin[static_cast<std::size_t>(graph)] = range->minimum;
        Var.GraphYMax[static_cast<std::size_t>(graph)] = range->maximum;
    }
    // For example, ScaleMin 0 and ScaleMax 200 give the range 0..200 with increment 20.
    axis.setRange(range->minimum, range->maximum);
    axis.setIncrement(range->increment);
}

void ApplyTimeAxis(platform::ChartAxis& axis, bool hms) {
    axis.setTitle(TimeAxisTitle(hms));
    if (hms)
        axis.setTimeOfDayLabels(kSecondsPerDay);
    else
        axis.setNumberLabels();
}

}  // namespace zelt
