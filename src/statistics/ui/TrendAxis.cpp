#include "statistics/ui/TrendAxis.h"

#include <cmath>

#include "analysis/AnalysisAxisRules.h"

namespace zelt {

namespace {

// A constant Source can round to an empty span; the axis still needs one to draw.
void WidenEmptySpan(double& minimum, double& maximum) {
    if (minimum < maximum) return;
    minimum -= 1;
    maximum += 1;
}

}  // namespace

TrendValueAxis TrendAxisOf(const SettingsState& settings, int format, int slot,
                           const TrendSource& source, bool yAutoScale) {
    TrendValueAxis axis;
    const std::optional<AxisRange> fixed = FixedParameterScale(settings, format, slot);
    if (fixed) {
        axis.graphYMin = fixed->minimum;
        axis.graphYMax = fixed->maximum;
    }
    axis.automatic = yAutoScale || !fixed || !(fixed->minimum < fixed->maximum);
    if (!axis.automatic) {
        axis.minimum = fixed->minimum;
        axis.maximum = fixed->maximum;
        axis.increment = fixed->increment;
        return axis;
    }
    axis.dataMin = std::nearbyint(source.minimum - 0.5);
    axis.dataMax = std::nearbyint(source.maximum + 0.5);
    axis.minimum = *axis.dataMin;
    axis.maximum = *axis.dataMax;
    WidenEmptySpan(axis.minimum, axis.maximum);
    const AutomaticAxisStep step = AutomaticStep(axis.minimum, axis.maximum);
    axis.increment = step.increment;
    axis.labelFormat = step.labelFormat;
    return axis;
}

AxisRange TrendKeptAxisRange(double graphYMin, double graphYMax, double graphDataMin,
                             double graphDataMax, bool yAutoScale) {
    AxisRange range{graphYMin, graphYMax, 0};
    if (yAutoScale || !(graphYMin < graphYMax)) {
        range.minimum = graphDataMin;
        range.maximum = graphDataMax;
        WidenEmptySpan(range.minimum, range.maximum);
    }
    range.increment = (range.maximum - range.minimum) / 10;
    return range;
}

double TimeSegmentMarkHeight(const TrendValueAxis& axis, const TrendSource& source) {
    return axis.automatic ? source.maximum : axis.graphYMax;
}

}  // namespace zelt
