/*
 * Copies the fitted results and the Variable's display settings into a TrendData snapshot, then
 * formats that snapshot into texts. Reports get fixed-width cell strings, and the panel and
 * segment read-out get maps from label name to text. Every value passes through ValuesOf, which
 * gives four empty optionals for an empty fit. So a missing fit, or the R·R that a constant
 * parameter lacks, always comes out as blank text and never as zero.
 */
#include "statistics/TrendTexts.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

// A, B, R·R and SEE; an empty fit has none of them.
std::array<std::optional<double>, 4> ValuesOf(const TrendFit& fit) {
    if (!fit) return {};
    return {fit->TrendCoefA, fit->TrendCoefB, fit->TrendRSquare, fit->TrendSEE};
}

void AddFitTexts(std::map<std::string, std::string>& texts, const TrendLabelNames& names, int graph,
                 const TrendFit& fit, int decimals) {
    // Each label table holds Graph1's four names at 0..3 and Graph2's at 4..7. Any graph number
    // other than 2 writes Graph1's names.
    const std::size_t first = graph == 2 ? 4 : 0;
    const auto values = ValuesOf(fit);
    for (std::size_t v = 0; v < values.size(); ++v)
        texts[names[first + v]] = values[v] ? FixedText(*values[v], decimals) : std::string();
}

}  // namespace

TrendData CollectTrendData(const Variable& var, const TrendResults& results) {
    TrendData data;
    // Only the last path component is kept; for example "/data/rec01.dat" becomes "rec01.dat".
    data.fileName = std::filesystem::path(var.DataFileName).filename().string();
    data.rangeStart = var.RangeStart;
    data.rangeEnd = var.RangeEnd;
    data.recordDuration = var.RecordDuration;
    data.zoomActive = var.ZoomActive != 0;
    data.decimals2 = var.Decimals2;
    data.segments = results.segments;
    for (std::size_t g = 0; g < data.graphs.size(); ++g) {
        TrendGraphData& graph = data.graphs[g];
        // The fits are copied, and the name and unit are looked up from the slot the fits were
        // computed for, so the texts always match the numbers.
        graph.fits = results.graphs[g];
        graph.slot = graph.fits.slot;
        graph.longName = CatalogueText(ParamNames, var.InputFormat, graph.slot);
        graph.unit = CatalogueText(ParamUnits, var.InputFormat, graph.slot);
    }
    return data;
}

std::string TrendValueCells(const TrendFit& fit, int width, int decimals) {
    std::string cells;
    for (const std::optional<double>& value : ValuesOf(fit))
        cells += value ? FixedText(*value, width, decimals)
                       : std::string(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return cells;
}

std::map<std::string, std::string> TrendPanelTexts(const TrendData& data) {
    std::map<std::string, std::string> texts;
    for (int graph = 1; graph <= 2; ++graph) {
        const TrendGraphFits& fits = data.Graph(graph).fits;
        AddFitTexts(texts, kWholeValueLabels, graph, fits.whole, data.decimals2);
        AddFitTexts(texts, kRangeValueLabels, graph, fits.range, data.decimals2);
    }
    return texts;
}

std::map<std::string, std::string> TrendSegmentTexts(const TrendData& data, int p) {
    std::map<std::string, std::string> texts;
    // LabelNear shows firstIndex + p itself: firstIndex 2 and p 0 give "2".
    texts["LabelNear"] = std::to_string(data.segments.firstIndex + p);
    for (int graph = 1; graph <= 2; ++graph)
        AddFitTexts(texts, kSegmentValueLabels, graph, data.Graph(graph).fits.Segment(p),
                    data.decimals2);
    return texts;
}

}  // namespace zelt
