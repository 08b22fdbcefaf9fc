// The FFT window's computation over the whole largest recording (131,072 samples analysed):
// the first computation of both graphs, a switch of window function or spectrum type, and the
// cursor read-out.
#include <benchmark/benchmark.h>

#include <exception>

#include "LargestRecording.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftTexts.h"
#include "spectral/FftWindowState.h"
#include "statistics/BeatStatistics.h"

namespace {

using namespace zelt;

// Only slots 1 and 3, the two graphs' channels, are resampled.
void LoadForSpectrum() {
    bench::LoadLargestRecording({1, 3});
    Var.Channel1 = 1;
    Var.Channel2 = 3;
    // Every slot gets a factor of 1 except slot 1, which holds RR intervals in milliseconds (rri ×
    // 1000 in SlotValues) and is scaled by a thousandth.
    for (int slot = 1; slot <= ParamCount; ++slot) Var.FFTCorrection[slot] = 1;
    Var.FFTCorrection[1] = 0.001;
    bench::UseStandardBands();
    FftWindowState state;
    state.spectrumType = 3;
    state.windowIndex = 1;
    state.smoothed = true;
    state.smoothIndex = 10;
    // The same 0.04 Hz as the lower LF band limit set above.
    state.nuLowLimit = 0.04;
    // The whole state is replaced, so settings left by an earlier benchmark in the same process do
    // not carry over.
    FftState() = state;
}

void ComputeBoth() {
    AnalysisBeatRange();
    ComputeFftGraph(1, Var);
    ComputeFftGraph(2, Var);
}

void BM_FftFirstComputationLargestRecording(benchmark::State& state) {
    LoadForSpectrum();
    for (auto _ : state) {
        try {
            // The preparation sits inside the loop so that every timed run pays the full cost of a
            // first computation.
            PrepareFftAnalysis(Var);
            ComputeBoth();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        benchmark::DoNotOptimize(FftResultsState().graphs[2].bands.totalAbs);
    }
    state.counters["points"] = FftResultsState().points;
}
BENCHMARK(BM_FftFirstComputationLargestRecording)->Unit(benchmark::kMillisecond);

// Alternates between two windows (or two spectrum types) so that each run builds anew.
void BM_FftSwitchLargestRecording(benchmark::State& state) {
    LoadForSpectrum();
    // Computed once before timing, so the first timed run is already a switch and not a first
    // computation.
    PrepareFftAnalysis(Var);
    ComputeBoth();
    const bool switchType = state.range(0) == 1;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        // Odd turns select 1 (type) or 11 (window) and even turns return to 3 or 1, so each run
        // differs from the one before it.
        if (switchType)
            FftState().spectrumType = turn % 2 == 0 ? 3 : 1;
        else
            FftState().windowIndex = turn % 2 == 0 ? 1 : 11;
        ComputeBoth();
        benchmark::DoNotOptimize(FftResultsState().graphs[2].bands.totalAbs);
    }
}
BENCHMARK(BM_FftSwitchLargestRecording)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FftCursorReadoutLargestRecording(benchmark::State& state) {
    LoadForSpectrum();
    PrepareFftAnalysis(Var);
    ComputeBoth();
    const FftResults& results = FftResultsState();
    double x = 0;
    for (auto _ : state) {
        // x climbs in steps of 0.0137 and wraps to 0 once past 0.99: the 73rd step reaches 1.0001,
        // the next run resets it to 0, giving 74 positions per cycle.
        x = x > 0.99 ? 0 : x + 0.0137;
        benchmark::DoNotOptimize(FftCursorReadout(results, x, true));
    }
}
BENCHMARK(BM_FftCursorReadoutLargestRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
