/*
 * Recomputes the Poincare window's data on the model passed in. It stores automatic scale limits
 * per graph from the resampled series, then builds each graph's plot and value captions from the
 * selected beats. The texts and export functions read channels and captions from the
 * PoincareAnalysis that RecomputePoincare returns, so it must run before them.
 */
#include "statistics/PoincareAnalysis.h"

#include <filesystem>

#include "statistics/BeatStatistics.h"
#include "statistics/PoincareDisplay.h"

namespace zelt {

namespace {

bool ValidSlot(int slot) {
    return slot >= 1 && slot <= ParamCount;
}

// Writes the limits into the model at GraphIndex(graph, slot); an invalid slot leaves them as they
// were.
void StoreScaleLimits(Variable& var, int graph, int slot) {
    if (!ValidSlot(slot)) return;
    const BeatArray& row = var.ResampledSeries[static_cast<std::size_t>(slot)];
    const std::size_t count =
        std::min(row.size(), static_cast<std::size_t>(std::max(var.ResampledCount, 0)));
    const ScaleLimits limits = PoincareScaleLimits(std::span<const float>(row).first(count));
    const auto index = static_cast<std::size_t>(GraphIndex(graph, slot));
    var.AutoScaleMin[index] = limits.minimum;
    var.AutoScaleMax[index] = limits.maximum;
}

}  // namespace

std::span<const float> RangeBeats(const Variable& var, int slot) {
    // RangeLastBeat is inclusive: first 10 and last 14 give five beats. A last beat past the row
    // gives no beats at all, not a shortened span.
    if (!ValidSlot(slot) || var.RangeFirstBeat < 0 || var.RangeLastBeat < var.RangeFirstBeat)
        return {};
    const BeatArray& row = var.BeatSeries[static_cast<std::size_t>(slot)];
    const auto first = static_cast<std::size_t>(var.RangeFirstBeat);
    const auto last = static_cast<std::size_t>(var.RangeLastBeat);
    if (last >= row.size()) return {};
    return std::span<const float>(row).subspan(first, last - first + 1);
}

PoincareAnalysis RecomputePoincare(Variable& var) {
    AnalysisBeatRange();
    PoincareAnalysis analysis;
    analysis.channels = {var.Channel1, var.Channel2};
    for (int g = 1; g <= 2; ++g) StoreScaleLimits(var, g, analysis.channels[g - 1]);
    for (std::size_t g = 0; g < 2; ++g) {
        analysis.graphs[g] = ComputePoincareGraph(RangeBeats(var, analysis.channels[g]));
        analysis.captions[g] = PoincareValueCaptions(analysis.graphs[g].indices, var.Decimals2);
    }
    return analysis;
}

PoincareGraphTexts PoincareGraphTextsOf(const Variable& var, const PoincareAnalysis& analysis,
                                        int graph) {
    const auto g = static_cast<std::size_t>(graph - 1);
    return {PoincareParameterOf(var.InputFormat, analysis.channels[g]), analysis.captions[g]};
}

PoincareExportData PoincareExportDataOf(const Variable& var, const PoincareAnalysis& analysis) {
    PoincareExportData data;
    data.fileName = std::filesystem::path(var.DataFileName).filename().string();
    data.rangeStart = var.RangeStart;
    data.rangeEndClamped = var.RangeEndClamped;
    for (int g = 1; g <= 2; ++g)
        data.graphs[static_cast<std::size_t>(g - 1)] = {
            PoincareGraphTextsOf(var, analysis, g),
            RangeBeats(var, analysis.channels[static_cast<std::size_t>(g - 1)])};
    return data;
}

}  // namespace zelt
