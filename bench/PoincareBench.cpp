// The Poincare plot of the largest recording the program accepts (187,200 pairs per graph):
// the recomputation the window runs on opening and after a parameter button, the text
// export of every pair of both graphs, and the ordering of the points the charts draw.
#include <benchmark/benchmark.h>

#include <exception>
#include <vector>

#include "LargestRecording.h"
#include "import/Resampler.h"
#include "model/Variable.h"
#include "statistics/PoincareAnalysis.h"

namespace {

using zelt::Var;

void LoadWithChannels() {
    zelt::bench::LoadLargestRecording();
    Var.Channel1 = 1;  // RR interval
    Var.Channel2 = 3;  // systolic pressure
    for (int slot : {Var.Channel1, Var.Channel2})
        zelt::ResampleBeatSeries(Var.Rec(), slot, zelt::bench::kSampleStep);
    Var.Decimals2 = 3;
}

void BM_PoincareRecomputeBothGraphs(benchmark::State& state) {
    LoadWithChannels();
    for (auto _ : state) {
        try {
            const zelt::PoincareAnalysis analysis = RecomputePoincare(Var);
            benchmark::DoNotOptimize(analysis.captions);
            state.counters["pairs"] = analysis.graphs[0].pairCount;
            state.counters["ellipse"] =
                static_cast<double>(analysis.graphs[0].ellipse.PointCount());
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}
BENCHMARK(BM_PoincareRecomputeBothGraphs)->Unit(benchmark::kMillisecond);

// What the window's point series of both graphs receive: each drawn place once, in order.
void BM_PoincareDistinctPoints(benchmark::State& state) {
    LoadWithChannels();
    const zelt::PoincareAnalysis analysis = RecomputePoincare(Var);
    for (auto _ : state) {
        for (const zelt::PoincareGraph& graph : analysis.graphs) {
            const std::vector<zelt::PlotPoint> distinct = zelt::DistinctPoints(graph.points);
            benchmark::DoNotOptimize(distinct.data());
        }
    }
    state.counters["points1"] = static_cast<double>(analysis.graphs[0].points.size());
    state.counters["points2"] = static_cast<double>(analysis.graphs[1].points.size());
}
BENCHMARK(BM_PoincareDistinctPoints)->Unit(benchmark::kMillisecond);

void BM_PoincareExportPairs(benchmark::State& state) {
    LoadWithChannels();
    const zelt::PoincareAnalysis analysis = RecomputePoincare(Var);
    for (auto _ : state) {
        const std::string text = PoincareExportText(PoincareExportDataOf(Var, analysis),
                                                    zelt::PoincareExportLayout::Pairs);
        benchmark::DoNotOptimize(text.data());
        state.counters["bytes"] = static_cast<double>(text.size());
    }
}
BENCHMARK(BM_PoincareExportPairs)->Unit(benchmark::kMillisecond);

}  // namespace
