// The histogram results and display flags that outlive the histogram window: the moments and
// the last class histogram of every parameter slot, the x range of each graph, and the flags
// the window loads from the display sets and writes back. The routines read the recording, the
// selected range and the settings from `Var`.
#pragma once

#include <array>
#include <optional>

#include "model/Variable.h"
#include "statistics/HistogramComputation.h"

namespace zelt {

struct HistogramSlot {
    std::optional<HistogramMoments> moments;  // none: the slot could not be computed
    HistogramGraphResult graph;               // the last class histogram built for the slot
};

struct HistogramFlags {
    bool showBars = false;          // display-set slot 169 of the active set
    bool showLine = false;          // common-set slot 53
    bool showGauss = false;         // 54
    bool showStatistics = false;    // 55
    bool showGrid = false;          // 56
    bool showTable = false;         // kept only while the program runs
    bool horizontalCursor = false;  // 57, always written back as 0
    double barWidth = 100;          // percent, common-set slot 59
};

// The x range of a graph's bottom axis and of its class grid. A fixed range has a tenth of its
// span, rounded to a whole number, as increment; an automatic one takes the shared automatic
// axis rule.
struct HistogramXRange {
    bool automatic = false;
    double minimum = 0, maximum = 0;
    double increment = 0;  // fixed ranges only
};

// What the bottom axis shows of an x range: the range itself, or one class width on either side
// of it when it is empty (a constant parameter), so that its one class has an axis around it.
struct HistogramAxisSpan {
    double minimum = 0, maximum = 0;
    bool operator==(const HistogramAxisSpan&) const = default;
};
HistogramAxisSpan AxisSpanOf(const HistogramXRange& range, double classWidth);

struct HistogramState {
    std::array<HistogramSlot, ParamCount + 1> slotResults;  // by slot 1..14
    std::array<double, 3> HistXMin{}, HistXMax{};           // by graph 1..2
    HistogramFlags flags;
};

extern HistogramState Hist;

// The start-up state (for tests).
void ResetHistogramState();

// The slot's class width in the current input format, a width outside its limits counting as 1.
double HistogramClassWidth(int slot);

// The moments of every slot the recording has, over the beat range of the selection; a slot
// that cannot be computed is left without moments.
void ComputeHistogramStatistics();

// AutoScaleMin/AutoScaleMax of (graph, slot): the extremes of the whole resampled series, or
// 1.0E7 and 0 when it has no samples.
void ScanAutoScale(int graph, int slot);

// The x range of (graph, slot): GraphYMin/GraphYMax := ScaleMin/ScaleMax; then either that
// fixed range or, with YAutoScale or a fixed range whose minimum is not below its maximum, the
// automatic one (GraphDataMin/GraphDataMax := AutoScaleMin/AutoScaleMax). HistXMin and
// HistXMax of the graph take the range.
HistogramXRange UpdateHistogramXRange(int graph, int slot);

// The class histogram of `slot` for `graph` over the graph's x range, with the median of the
// slot as ParameterMedian left it; stored as the slot's histogram and returned.
const HistogramGraphResult& ComputeHistogramOf(int graph, int slot);

// The x ranges of both graphs from their parameters, after rescanning the resampled series when
// asked (otherwise from the automatic ranges of the last scan). Returns them by graph 1..2.
std::array<HistogramXRange, 3> UpdateHistogramXRanges(bool rescanSeries);

// The class histograms of both graphs, over their x ranges, with the moments and medians as
// they stand: what a change of class width recomputes, since nothing else depends on it.
void RecomputeClassHistograms();

// Both graphs from their parameters: the x ranges (after rescanning the resampled series when
// asked; otherwise from the automatic ranges of the last scan), the moments of every slot, and
// per graph the median and the class histogram. Returns the x ranges by graph 1..2.
std::array<HistogramXRange, 3> RecomputeHistograms(bool rescanSeries);

// The slot shown in `graph` (Channel1 or Channel2).
int HistogramChannel(int graph);

}  // namespace zelt
