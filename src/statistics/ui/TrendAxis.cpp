/*
 * Works out a trend chart's value axis either from the parameter's fixed scale or, when automatic,
 * from the Source range, and chooses the top of the time-segment marks from the axis kind.
 */
#include "statistics/ui/TrendAxis.h"

#include <cmath>

#include "analysis/AnalysisAxisRules.h"

namespace zelt {

TrendValueAxis TrendAxisOf(const SettingsState& settings, int format, int slot,
                           const TrendSource& source, bool yAutoScale) {
    TrendValueAxis axis;
    const std::optional<AxisRange> fixed = FixedParameterScale(settings, format, slot);
    if (fixed) {
        axis.graphYMin = fixed->minimum;
        axis.graphYMax = fixed->maximum;
    }
    // The axis is automatic when asked for, when there is no fixed scale, or when the fixed
    // minimum is not below its maximum; for example, 50..50 is automatic.
    axis.automatic = yAutoScale || !fixed || !(fixed->minimum < fixed->maximum);
    if (!axis.automatic) {
        axis.minimum = fixed->minimum;
        axis.maximum = fixed->maximum;
        axis.increment = fixed->increment;
        return axis;
    }
    // For example, a Source of 62.3..118.7 gives nearbyint(61.8) = 62 and nearbyint(119.2) = 119.
    axis.dataMin = std::nearbyint(source.minimum - 0.5);
    axis.dataMax = std::nearbyint(source.maximum + 0.5);
    axis.minimum = *axis.dataMin;
    axis.maximum = *axis.dataMax;
    // A constant Source can round to an empty span; the axis still needs one to draw.
    if (!(axis.minimum < axis.maximum)) {
        axis.minimum -= 1;
        axis.maximum += 1;
    }
    const AutomaticAxisStep step = AutomaticStep(axis.minimum, axis.maximum);
    axis.increment = step.increment;
    axis.labelFormat = step.labelFormat;
    return axis;
}

double TimeSegmentMarkHeight(const TrendValueAxis& axis, const TrendSource& source) {
    // On a fixed axis the marks reach the top of the scale, graphYMax.
    return axis.automatic ? source.maximum : axis.graphYMax;
}

}  // namespace zelt
