/*
 * Builds the histogram text export in two steps. CollectHistogramExport takes a snapshot of the
 * file name, the selected time range and the texts of both graphs. HistogramExportText then turns
 * that snapshot into lines: a title, a range line in seconds, and one block per graph with blank
 * spacer lines between them. Formatting never reads the model again, so the same snapshot always
 * gives the same text.
 */
#include "statistics/HistogramExport.h"

#include <filesystem>
#include <vector>

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "common/TextRoutines.h"

namespace zelt {

namespace {

// Nine spaces between the lower limit and the count of each class table row, which starts with a
// tab.
const std::string kTableGap(9, ' ');

// Appends one graph's block: the upper-cased long name with its unit, a spacer, twelve value lines
// and the class table rows. A value that is empty still gets its label line.
void AddBlock(const HistogramGraphTexts& graph, std::vector<std::string>& lines) {
    lines.push_back(StrUpperCase(graph.longName) + " (" + graph.unit + ")");
    lines.push_back("  ");
    const HistogramLabels& l = graph.labels;
    // Only values measured in the parameter's unit get it appended. F(x) Upper, dispersion,
    // skewness, kurtosis and the variability index stay bare.
    auto add = [&](const char* label, const std::string& value, bool withUnit) {
        lines.push_back(label + value + (withUnit ? " " + graph.unit : std::string()));
    };
    add("  Class Interval    = ", l.classInterval, true);
    add("  Mean              = ", l.mean, true);
    add("  Std. Deviation    = ", l.sigma, true);
    add("  Std. Error        = ", graph.sem, true);
    add("  Mode              = ", l.mode, true);
    add("  Median            = ", l.median, true);
    add("  F(x) Upper        = ", graph.gaussPeak, false);
    add("  Uncertainty       = ", graph.uncertainty, true);
    add("  Dispersion        = ", l.dispersion, false);
    add("  Skeweness         = ", l.skewness, false);
    add("  Kurtosis          = ", l.kurtosis, false);
    add("  Variability Index = ", l.variabilityIndex, false);
    lines.push_back("  ");
    for (const ClassTableRow& row : graph.table)
        lines.push_back("\t" + row[0] + kTableGap + row[1]);
}

}  // namespace

HistogramExportData CollectHistogramExport(const Variable& var, const HistogramState& hist) {
    HistogramExportData data;
    data.fileName = std::filesystem::path(var.DataFileName).filename().string();
    data.rangeStart = var.RangeStart;
    data.rangeEndClamped = var.RangeEndClamped;
    data.graphs[0] = CollectHistogramGraphTexts(var, hist, 1);
    data.graphs[1] = CollectHistogramGraphTexts(var, hist, 2);
    return data;
}

std::string HistogramExportText(const HistogramExportData& data) {
    std::vector<std::string> lines = {
        "HISTOGRAM ANALYSIS",
        "of " + StrUpperCase(data.fileName) + " from " + FloatToStr(data.rangeStart) + " to " +
            FloatToStr(data.rangeEndClamped) + " " + "s",
        "  ",
        "  ",
    };
    AddBlock(data.graphs[0], lines);
    lines.push_back("  ");
    lines.push_back("  ");
    AddBlock(data.graphs[1], lines);
    return JoinLines(lines);
}

void WriteHistogramExport(const std::string& path, const HistogramExportData& data) {
    WriteFileAtomic(path, HistogramExportText(data));
}

}  // namespace zelt
