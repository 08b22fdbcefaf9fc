/*
 * Turns the histogram results into display strings. It produces a slot's value labels, the class
 * table, the cursor read-out, one graph's full texts for the export and the report, and the
 * message about refused class grids. Values missing from the results become empty strings through
 * Fixed, so callers can print every line unconditionally. The slot of each graph comes from
 * Channel1 or Channel2 and is checked against the catalogue's slot count before any result is
 * indexed.
 */
#include "statistics/HistogramTexts.h"

#include <algorithm>
#include <optional>

#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

constexpr int kClassIntervalDecimals = 4;
constexpr int kClassLimitDecimals = 3;

// A negative decimals setting is treated as zero; a missing value gives the empty string.
std::string Fixed(const std::optional<double>& value, int decimals) {
    return value ? FixedText(*value, std::max(decimals, 0)) : std::string();
}

// The parameter graph 1 or 2 shows, or none outside the catalogue's slots.
std::optional<int> GraphSlot(const Variable& var, int graph) {
    const int slot = graph == 2 ? var.Channel2 : var.Channel1;
    if (slot < 1 || slot > ParamCount) return std::nullopt;
    return slot;
}

}  // namespace

HistogramLabels HistogramLabelTexts(const HistogramSlot& slot, int decimals1, int decimals2) {
    HistogramLabels labels;
    // Without moments the five moment labels stay empty. Mode, median, variability index and class
    // interval still come from the stored histogram.
    if (const auto& m = slot.moments) {
        labels.mean = Fixed(m->mean, decimals2);
        labels.sigma = Fixed(m->sd, decimals2);
        labels.dispersion = Fixed(m->dispersion, decimals2);
        labels.skewness = Fixed(m->skewness, decimals2);
        labels.kurtosis = Fixed(m->kurtosis, decimals2);
    }
    const HistogramGraphResult& graph = slot.graph;
    labels.variabilityIndex = Fixed(graph.variabilityIndex, decimals2);
    labels.mode = Fixed(graph.mode, decimals1);
    labels.median = Fixed(graph.median, decimals1);
    labels.classInterval = Fixed(graph.ClassInterval(), kClassIntervalDecimals);
    return labels;
}

std::vector<ClassTableRow> ClassTableRows(const HistogramGraphResult& graph,
                                          const std::string& abbreviation) {
    std::vector<ClassTableRow> rows;
    rows.push_back({"   " + abbreviation, "Quantity"});
    const int classes = graph.grid.ClassCount();
    for (int j = 0; j < classes; ++j) {
        // Negative lower limits print as 0: a grid starting at -2.5 shows its first class as
        // 0.000.
        const double lower = std::max(graph.grid.LowerLimit(j), 0.0);
        rows.push_back({FixedText(lower, kClassLimitDecimals),
                        FloatToStr(graph.counts[static_cast<std::size_t>(j)])});
    }
    // The count covers the classes only, not the heading row or this footer.
    rows.push_back({"No. of Bars=", std::to_string(classes)});
    return rows;
}

HistogramCursorTexts CursorTexts(const HistogramGraphResult& graph, double x, int decimals1) {
    const HistogramCursorValues values = CursorValues(graph, x);
    return {Fixed(values.midValue, decimals1), Fixed(values.quantity, 0)};
}

HistogramGraphTexts CollectHistogramGraphTexts(const Variable& var, const HistogramState& hist,
                                               int graph) {
    HistogramGraphTexts texts;
    const std::optional<int> shown = GraphSlot(var, graph);
    // A channel outside 1..ParamCount yields all-empty texts, including an empty table.
    if (!shown) return texts;
    const int slot = *shown;
    const HistogramSlot& result = hist.slotResults[static_cast<std::size_t>(slot)];
    texts.longName = CatalogueText(ParamNames, var.InputFormat, slot);
    texts.unit = CatalogueText(ParamUnits, var.InputFormat, slot);
    texts.abbreviation = CatalogueText(ParamAbbrevs, var.InputFormat, slot);
    texts.labels = HistogramLabelTexts(result, var.Decimals1, var.Decimals2);
    // The grid's own width, whereas labels.classInterval comes from ClassInterval(). Both are
    // printed with four decimals.
    texts.classWidth = Fixed(result.graph.grid.width, kClassIntervalDecimals);
    if (result.moments) {
        texts.sem = Fixed(result.moments->sem, var.Decimals2);
        texts.uncertainty = Fixed(result.moments->uncertainty, var.Decimals2);
    }
    texts.gaussPeak = Fixed(result.graph.gaussPeak, var.Decimals2);
    texts.table = ClassTableRows(result.graph, texts.abbreviation);
    return texts;
}

std::string TooManyClassesText(const Variable& var, const HistogramState& hist) {
    std::string text;
    for (int graph = 1; graph <= 2; ++graph) {
        const std::optional<int> shown = GraphSlot(var, graph);
        if (!shown) continue;
        const int slot = *shown;
        const ClassGrid& grid = hist.slotResults[static_cast<std::size_t>(slot)].graph.grid;
        if (!grid.tooManyClasses) continue;
        const std::string unit = CatalogueText(ParamUnits, var.InputFormat, slot);
        const auto g = static_cast<std::size_t>(graph);
        // Each reported graph gets its own line. When both graphs show the same refused slot, its
        // message appears twice.
        if (!text.empty()) text += "\n";
        text += std::string(CatalogueText(ParamNames, var.InputFormat, slot)) +
                ": a Class Interval of " + FixedText(grid.width, kClassIntervalDecimals) + " " +
                unit + " gives more than " + std::to_string(MaxHistClasses) + " classes from " +
                FloatToStr(hist.HistXMin[g]) + " to " + FloatToStr(hist.HistXMax[g]) + " " + unit +
                ".";
    }
    // The closing advice is added once, only when at least one graph was reported.
    if (!text.empty()) text += "\nNo histogram is drawn there. Set a wider Class Interval.";
    return text;
}

}  // namespace zelt
