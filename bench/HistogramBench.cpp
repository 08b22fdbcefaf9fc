// The histogram window's computation on the largest recording the program accepts: opening it
// (beat range, scales of both graphs from the resampled series, moments of every slot, medians
// and class histograms), the "X AutoScale" box, a change of class width, the cursor read-out
// and the text export.
#include <benchmark/benchmark.h>

#include <exception>

#include "HistogramRecording.h"
#include "statistics/BeatStatistics.h"
#include "statistics/HistogramExport.h"
#include "statistics/HistogramState.h"
#include "statistics/HistogramTexts.h"

namespace {

using namespace zelt;

void PrepareHistogram() {
    bench::LoadHistogramRecording();
    ResetHistogramState();
}

void BM_HistogramOpenLargestRecording(benchmark::State& state) {
    PrepareHistogram();
    for (auto _ : state) {
        try {
            AnalysisBeatRange();
            RecomputeHistograms(true);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        benchmark::DoNotOptimize(Hist.slotResults[1].graph.bars.data());
    }
    state.counters["beats"] = Var.RangeBeatCount;
    state.counters["classes1"] = Hist.slotResults[1].graph.grid.ClassCount();
}
BENCHMARK(BM_HistogramOpenLargestRecording)->Unit(benchmark::kMillisecond);

// What the "X AutoScale" box runs: the moments, medians and class histograms, no rescan.
void BM_HistogramAutoScaleChange(benchmark::State& state) {
    PrepareHistogram();
    AnalysisBeatRange();
    RecomputeHistograms(true);
    for (auto _ : state) {
        RecomputeHistograms(false);
        benchmark::DoNotOptimize(Hist.slotResults[1].graph.bars.data());
    }
}
BENCHMARK(BM_HistogramAutoScaleChange)->Unit(benchmark::kMillisecond);

// What the class-interval dialog runs: only the class histograms of both graphs, the moments
// and medians being independent of the width.
void BM_HistogramClassWidthChange(benchmark::State& state) {
    PrepareHistogram();
    AnalysisBeatRange();
    RecomputeHistograms(true);
    bool narrow = false;
    for (auto _ : state) {
        Var.HistClassWidth[FormatIndex(1, 1)] = narrow ? 1 : 20;
        narrow = !narrow;
        RecomputeClassHistograms();
        benchmark::DoNotOptimize(Hist.slotResults[1].graph.bars.data());
    }
    state.counters["beats"] = Var.RangeBeatCount;
}
BENCHMARK(BM_HistogramClassWidthChange)->Unit(benchmark::kMillisecond);

void BM_HistogramCursorReadout(benchmark::State& state) {
    PrepareHistogram();
    AnalysisBeatRange();
    RecomputeHistograms(true);
    double x = Hist.HistXMin[1];
    const double step = (Hist.HistXMax[1] - Hist.HistXMin[1]) / 997;
    for (auto _ : state) {
        for (int graph = 1; graph <= 2; ++graph)
            benchmark::DoNotOptimize(CursorTexts(
                Hist.slotResults[static_cast<std::size_t>(HistogramChannel(graph))].graph, x,
                Var.Decimals1));
        x = x + step > Hist.HistXMax[1] ? Hist.HistXMin[1] : x + step;
    }
}
BENCHMARK(BM_HistogramCursorReadout)->Unit(benchmark::kMicrosecond);

void BM_HistogramExportText(benchmark::State& state) {
    PrepareHistogram();
    AnalysisBeatRange();
    RecomputeHistograms(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(HistogramExportText(CollectHistogramExport(Var, Hist)));
}
BENCHMARK(BM_HistogramExportText)->Unit(benchmark::kMillisecond);

}  // namespace
