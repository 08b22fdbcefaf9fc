/*
 * Axis rules with no chart behind them. Value-axis titles and fixed scales come from the parameter
 * catalogue and the ScaleMin/ScaleMax tables, but only after InCatalogue accepts the format and
 * slot. Automatic steps, the time axis and the title line depend on their arguments alone.
 * ApplyValueAxis and ApplyTimeAxis put the results on charts.
 */
#include "analysis/AnalysisAxisRules.h"

#include <cmath>

#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

std::string ValueAxisTitle(int format, int slot) {
    return InCatalogue(format, slot) ? AxisTitle(format, slot) : std::string();
}

// InCatalogue must pass first, because FormatIndex's result indexes the scale tables directly. For
// example, ScaleMin 40 and ScaleMax 140 give increment 10.
std::optional<AxisRange> FixedParameterScale(const SettingsState& settings, int format, int slot) {
    if (!InCatalogue(format, slot)) return std::nullopt;
    const auto index = static_cast<std::size_t>(FormatIndex(format, slot));
    const double minimum = settings.ScaleMin[index];
    const double maximum = settings.ScaleMax[index];
    return AxisRange{minimum, maximum, (maximum - minimum) / 10};
}

AutomaticAxisStep AutomaticStep(double dataMin, double dataMax) {
    const double span = dataMax - dataMin;
    AutomaticAxisStep step;
    // The three checks overwrite one another, so the last one that holds wins. For example, span
    // 57 gives increment 6 and "###0"; span 3.2 gives 0.32 and "#.#"; span 0.05 gives 0.005 and
    // "#.###".
    step.increment = span >= 10 ? std::nearbyint(span / 10) : span / 10;
    if (span < 10) step.labelFormat = "#.#";
    if (span < 1) step.labelFormat = "#.##";
    if (span < 0.1) step.labelFormat = "#.###";
    return step;
}

const char* TimeAxisTitle(bool hms) {
    return hms ? "Time (h:m:s)" : "Time (s)";
}

double TimeAxisValue(double seconds, bool hms) {
    // For example, 43200 s becomes 0.5 day.
    return hms ? seconds / kSecondsPerDay : seconds;
}

std::string AnalysisTitleLine(double start, double end, TitleStyle style) {
    const char* between = style == TitleStyle::BothUnits ? " s to " : " to ";
    return "Analysis from " + FloatToStr(start) + between + FloatToStr(end) + " s";
}

}  // namespace zelt
