// The autoregressive window's computation over the whole largest recording (131,072 samples
// analysed): one graph's Burg fit of order 100 with its density on the 0.01 Hz grid, and both
// graphs with their bands, ratios and means.
#include <benchmark/benchmark.h>

#include "LargestRecording.h"
#include "spectral/ArBurg.h"
#include "spectral/ArSpectrum.h"
#include "spectral/ArWindowState.h"
#include "statistics/BeatStatistics.h"

namespace {

using namespace zelt;

void LoadForSpectrum(int order) {
    bench::LoadLargestRecording({1, 3});
    Var.InputFormat = 1;
    Var.Channel1 = 1;
    Var.Channel2 = 3;
    Var.RangeSampleCount = Var.ResampledCount;
    Var.PointsPerHz = 100;
    Var.ARCorrection.fill(1);
    bench::UseStandardBands();
    ArWindowState state;
    state.modelOrder = order;
    state.nuLowLimit = 0.04;
    ArState() = state;
}

// Burg's fit and the density alone, as the window's computation runs them for one graph.
void BM_ArBurgFitAndDensityLargestRecording(benchmark::State& state) {
    LoadForSpectrum(100);
    const int32_t n = ArPointCount(Var.RangeSampleCount);
    std::vector<double> x(Var.ResampledSeries[1].begin(), Var.ResampledSeries[1].begin() + n);
    double mean = 0;
    for (double v : x) mean += v;
    mean /= n;
    for (double& v : x) v -= mean;
    BurgWork work;
    std::vector<double> density(101);
    for (auto _ : state) {
        const BurgModel model = memcof(x, 100, work);
        for (int i = 1; i <= 100; ++i)
            density[static_cast<std::size_t>(i)] =
                evlmem(0.5 * i / 100, model.coefficients, model.residualPower);
        benchmark::DoNotOptimize(density.data());
    }
    state.counters["samples"] = n;
}
BENCHMARK(BM_ArBurgFitAndDensityLargestRecording)->Unit(benchmark::kMillisecond);

void BM_ArBothGraphsLargestRecording(benchmark::State& state) {
    LoadForSpectrum(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        AnalysisBeatRange();
        ComputeArGraph(1, Var);
        ComputeArGraph(2, Var);
        benchmark::DoNotOptimize(ArResultsState().graphs[2].bands.totalAbs);
    }
    state.counters["samples"] = ArResultsState().points;
}
BENCHMARK(BM_ArBothGraphsLargestRecording)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
