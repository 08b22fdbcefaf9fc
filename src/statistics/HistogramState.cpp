/*
 * Computes the histogram results from the global Var and keeps them in the global Hist. For each
 * slot it finds the moments over the selected beats. For each graph it sets an x range, either
 * fixed or taken from the resampled series' extremes, and builds a class histogram that is stored
 * on the slot. RecomputeHistograms sets the order: x ranges, then moments, then medians, then
 * class histograms. ComputeHistogramOf reads the x range from Hist, the moments from the slot and
 * the median from Var.StatMedian. RecomputeClassHistograms repeats only the last step.
 */
#include "statistics/HistogramState.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "statistics/BeatStatistics.h"

namespace zelt {

HistogramState Hist;

namespace {

// The automatic limits of a record without samples: upside down.
constexpr double kEmptyAutoScaleMin = 1.0E7;
constexpr double kEmptyAutoScaleMax = 0;

bool ValidSlot(int slot) {
    return slot >= 1 && slot <= ParamCount;
}

bool ValidGraph(int graph) {
    return graph == 1 || graph == 2;
}

std::size_t GraphSlotIndex(int graph, int slot) {
    return static_cast<std::size_t>(GraphIndex(graph, slot));
}

std::size_t FormatSlotIndex(int slot) {
    return static_cast<std::size_t>(FormatIndex(Var.InputFormat, slot));
}

// Class widths and fixed scales are indexed per input format, so only formats 1 and 2 can reach
// them. Other formats fall back to defaults or an empty range.
bool KnownFormat() {
    return Var.InputFormat == 1 || Var.InputFormat == 2;
}

// The selected beats of a slot, as far as the series holds them.
std::span<const float> SelectedBeats(int slot) {
    const BeatArray& row = Var.BeatSeries[static_cast<std::size_t>(slot)];
    // A negative first beat or a count of zero gives no beats. A count reaching past the series is
    // cut at its end: first 95 and count 10 on a 100-beat row give beats 95 to 99.
    if (Var.RangeBeatCount <= 0 || Var.RangeFirstBeat < 0) return {};
    const auto first = static_cast<std::size_t>(Var.RangeFirstBeat);
    if (first >= row.size()) return {};
    const std::size_t count =
        std::min(static_cast<std::size_t>(Var.RangeBeatCount), row.size() - first);
    return std::span<const float>(row).subspan(first, count);
}

}  // namespace

void ResetHistogramState() {
    Hist = HistogramState{};
}

double HistogramClassWidth(int slot) {
    // An invalid slot or an unknown format passes width 0 to EffectiveClassWidth instead of
    // indexing the per-format table.
    if (!ValidSlot(slot) || !KnownFormat()) return EffectiveClassWidth(0);
    return EffectiveClassWidth(Var.HistClassWidth[FormatSlotIndex(slot)]);
}

void ComputeHistogramStatistics() {
    for (int slot = 1; slot <= ParamCount; ++slot) {
        std::optional<HistogramMoments>& moments =
            Hist.slotResults[static_cast<std::size_t>(slot)].moments;
        // Cleared first, so a slot missing from the recording keeps no moments from an earlier
        // computation.
        moments.reset();
        if (Var.SlotPresent(slot)) moments = ComputeHistogramMoments(SelectedBeats(slot));
    }
}

void ScanAutoScale(int graph, int slot) {
    if (!ValidGraph(graph) || !ValidSlot(slot)) return;
    const BeatArray& row = Var.ResampledSeries[static_cast<std::size_t>(slot)];
    // ResampledCount may be negative or larger than the row; clamping keeps the scan inside the
    // row.
    const std::size_t count =
        std::min(row.size(), static_cast<std::size_t>(std::max(Var.ResampledCount, 0)));
    // The first sample starts the search; a record without samples keeps the empty limits.
    double minimum = count > 0 ? row[0] : kEmptyAutoScaleMin;
    double maximum = count > 0 ? row[0] : kEmptyAutoScaleMax;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = row[i];
        if (x < minimum) minimum = x;
        if (x > maximum) maximum = x;
    }
    Var.AutoScaleMin[GraphSlotIndex(graph, slot)] = minimum;
    Var.AutoScaleMax[GraphSlotIndex(graph, slot)] = maximum;
}

HistogramXRange UpdateHistogramXRange(int graph, int slot) {
    HistogramXRange range;
    if (!ValidGraph(graph) || !ValidSlot(slot) || !KnownFormat()) return range;
    const auto g = static_cast<std::size_t>(graph);
    Var.GraphYMin[g] = Var.ScaleMin[FormatSlotIndex(slot)];
    Var.GraphYMax[g] = Var.ScaleMax[FormatSlotIndex(slot)];
    // Automatic when YAutoScale is set or the fixed limits are unusable, e.g. ScaleMin 50 with
    // ScaleMax 50. A NaN limit also fails the comparison and falls to automatic.
    range.automatic = Var.YAutoScale != 0 || !(Var.GraphYMin[g] < Var.GraphYMax[g]);
    if (range.automatic) {
        Var.GraphDataMin[g] = Var.AutoScaleMin[GraphSlotIndex(graph, slot)];
        Var.GraphDataMax[g] = Var.AutoScaleMax[GraphSlotIndex(graph, slot)];
        range.minimum = Var.GraphDataMin[g];
        range.maximum = Var.GraphDataMax[g];
    } else {
        range.minimum = Var.GraphYMin[g];
        range.maximum = Var.GraphYMax[g];
        // A tenth of the span, rounded in the current rounding mode. A span of 0 to 1200 gives
        // 120, while a span of 4 gives 0.
        range.increment = std::nearbyint((range.maximum - range.minimum) / 10);
    }
    // Stored per graph in Hist, because ComputeHistogramOf takes no range argument and builds its
    // class grid over these values.
    Hist.HistXMin[g] = range.minimum;
    Hist.HistXMax[g] = range.maximum;
    return range;
}

HistogramAxisSpan AxisSpanOf(const HistogramXRange& range, double classWidth) {
    // A constant parameter widens by one class width each side: min and max 800 with width 10 give
    // 790 to 810.
    if (range.minimum < range.maximum) return {range.minimum, range.maximum};
    return {std::min(range.minimum, range.maximum) - classWidth,
            std::max(range.minimum, range.maximum) + classWidth};
}

const HistogramGraphResult& ComputeHistogramOf(int graph, int slot) {
    static const HistogramGraphResult kNone;
    if (!ValidGraph(graph) || !ValidSlot(slot)) return kNone;
    HistogramSlot& result = Hist.slotResults[static_cast<std::size_t>(slot)];
    HistogramGraphInput input;
    input.classWidth = HistogramClassWidth(slot);
    input.sampleCount = Var.HistSampleCount;
    input.xMin = Hist.HistXMin[static_cast<std::size_t>(graph)];
    input.xMax = Hist.HistXMax[static_cast<std::size_t>(graph)];
    input.beats = SelectedBeats(slot);
    input.moments = result.moments;
    // The median routine needs two beats; below that its value means nothing.
    if (input.beats.size() >= 2) input.median = Var.StatMedian[static_cast<std::size_t>(slot)];
    result.graph = ComputeHistogramGraph(input);
    return result.graph;
}

std::array<HistogramXRange, 3> UpdateHistogramXRanges(bool rescanSeries) {
    std::array<HistogramXRange, 3> ranges{};
    for (int graph = 1; graph <= 2; ++graph) {
        // Rescanning rewrites AutoScaleMin and AutoScaleMax before the range reads them. Without
        // it, the range uses the limits of the last scan.
        if (rescanSeries) ScanAutoScale(graph, HistogramChannel(graph));
        ranges[static_cast<std::size_t>(graph)] =
            UpdateHistogramXRange(graph, HistogramChannel(graph));
    }
    return ranges;
}

std::array<HistogramXRange, 3> RecomputeHistograms(bool rescanSeries) {
    const std::array<HistogramXRange, 3> ranges = UpdateHistogramXRanges(rescanSeries);
    ComputeHistogramStatistics();
    for (int graph = 1; graph <= 2; ++graph) ParameterMedian(HistogramChannel(graph));
    RecomputeClassHistograms();
    return ranges;
}

void RecomputeClassHistograms() {
    for (int graph = 1; graph <= 2; ++graph) ComputeHistogramOf(graph, HistogramChannel(graph));
}

int HistogramChannel(int graph) {
    return graph == 2 ? Var.Channel2 : Var.Channel1;
}

}  // namespace zelt
