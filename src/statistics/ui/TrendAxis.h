// The value axis of a trend chart and the height of its time-segment marks.
#pragma once

#include <optional>

#include "model/Variable.h"
#include "statistics/TrendChartData.h"

namespace zelt {

// The fixed scale is ScaleMin..ScaleMax of the parameter with a tenth of the span as increment;
// the automatic one runs from the Source minimum − 0.5 to its maximum + 0.5, each rounded to the
// nearest integer, with the frame's automatic increment and label format. A fixed scale whose
// minimum is not below its maximum is automatic.
struct TrendValueAxis {
    bool automatic = false;
    double minimum = 0, maximum = 0, increment = 0;
    const char* labelFormat = "###0";
    // What the model keeps: GraphYMin/GraphYMax (always the parameter's fixed scale) and,
    // when automatic, GraphDataMin/GraphDataMax.
    double graphYMin = 0, graphYMax = 0;
    std::optional<double> dataMin, dataMax;
};
TrendValueAxis TrendAxisOf(const SettingsState& settings, int format, int slot,
                           const TrendSource& source, bool yAutoScale);

// The top of the time-segment marks: the Source maximum on an automatic axis, else the
// parameter's ScaleMax.
double TimeSegmentMarkHeight(const TrendValueAxis& axis, const TrendSource& source);

}  // namespace zelt
