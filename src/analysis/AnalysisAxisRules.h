// The axis rules the chart windows share: the title and the fixed or automatic scale of a
// parameter's value axis, the time axis and the title line over a chart.
#pragma once

#include <optional>
#include <string>

#include "model/Variable.h"

namespace zelt {

// Long name, " (", unit and ")" of the slot; empty for a format or slot outside the catalogue.
std::string ValueAxisTitle(int format, int slot);

struct AxisRange {
    double minimum = 0, maximum = 0, increment = 0;
    bool operator==(const AxisRange&) const = default;
};

// The fixed scale of a parameter: ScaleMin..ScaleMax of (format, slot) with a tenth of the
// span as increment; nothing for a format or slot outside the tables.
std::optional<AxisRange> FixedParameterScale(const SettingsState& settings, int format, int slot);

struct AutomaticAxisStep {
    double increment = 0;
    const char* labelFormat = "###0";
    bool operator==(const AutomaticAxisStep&) const = default;
};

// An automatic axis over data from dataMin to dataMax: a tenth of the span, a whole number from
// a span of 10 on, and labels with more places the smaller the span.
AutomaticAxisStep AutomaticStep(double dataMin, double dataMax);

// "Time (s)", or "Time (h:m:s)" while the time axes show hours, minutes and seconds.
const char* TimeAxisTitle(bool hms);
// A time in seconds as the time axis holds it: days while hms, else seconds.
double TimeAxisValue(double seconds, bool hms);
inline constexpr double kSecondsPerDay = 86400.0;

// The title line over a chart: "Analysis from <start> s to <end> s", or without the first
// " s" ("Analysis from <start> to <end> s"); both times in the shortest general form.
enum class TitleStyle { BothUnits, EndUnitOnly };
std::string AnalysisTitleLine(double start, double end, TitleStyle style);

}  // namespace zelt
