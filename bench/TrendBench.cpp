// The trend computation of the largest recording over the whole record in 5-second segments:
// every fit of both graphs, the points the charts draw and the export text.
#include <benchmark/benchmark.h>

#include "LargestRecording.h"
#include "model/Variable.h"
#include "statistics/TrendChartData.h"
#include "statistics/TrendExport.h"
#include "statistics/TrendFits.h"

namespace {

using namespace zelt;

void LoadTrendRecording() {
    // Slots 1 and 2 are resampled, which are exactly the RR and heart-rate channels of the two
    // graphs.
    bench::LoadLargestRecordingResampled(2);
}

void BM_TrendFitsLargestRecording(benchmark::State& state) {
    LoadTrendRecording();
    for (auto _ : state) {
        // Each run refits both graphs into the shared TrendTables, which the counter below and the
        // other benchmarks read.
        RecomputeTrendFits();
        benchmark::DoNotOptimize(TrendTables);
    }
    state.counters["segments"] = TrendTables.segments.count;
}
BENCHMARK(BM_TrendFitsLargestRecording)->Unit(benchmark::kMillisecond);

void BM_TrendChartPointsLargestRecording(benchmark::State& state) {
    LoadTrendRecording();
    // The fits are computed once outside timing, so the loop measures only the chart data derived
    // from them.
    RecomputeTrendFits();
    for (auto _ : state) {
        for (int graph = 1; graph <= 2; ++graph) {
            const TrendGraphFits& fits = TrendTables.Graph(graph);
            benchmark::DoNotOptimize(TrendSourceSeries(Var, fits.slot));
            benchmark::DoNotOptimize(SegmentLinePoints(fits, TrendTables.segments));
            benchmark::DoNotOptimize(SegmentCentreMarks(fits, TrendTables.segments));
            // The mark times do not depend on the graph, so each iteration computes them twice,
            // once per graph.
            benchmark::DoNotOptimize(TimeSegmentMarkTimes(Var.RecordDuration, Var.SegmentLength));
        }
    }
}
BENCHMARK(BM_TrendChartPointsLargestRecording)->Unit(benchmark::kMillisecond);

void BM_TrendExportTextLargestRecording(benchmark::State& state) {
    LoadTrendRecording();
    RecomputeTrendFits();
    // The export data is collected once before the loop, so only the formatting of the text is
    // timed.
    const TrendData data = CollectTrendData(Var, TrendTables);
    for (auto _ : state) benchmark::DoNotOptimize(TrendExportText(data));
}
BENCHMARK(BM_TrendExportTextLargestRecording)->Unit(benchmark::kMillisecond);

}  // namespace
