// Summary and segmented statistics of every slot of the largest recording the program
// accepts (MaxBeats beats, about 25 hours) over the whole record in 5-second segments.
#include <benchmark/benchmark.h>

#include <exception>

#include "LargestRecording.h"
#include "model/Variable.h"
#include "statistics/BeatStatistics.h"

namespace {

void BM_StatisticsAllSlotsLargestRecording(benchmark::State& state) {
    zelt::bench::LoadLargestRecording();
    for (auto _ : state) {
        try {
            for (int slot = 1; slot <= zelt::ParamCount; ++slot) zelt::ParameterStatistics(slot);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        benchmark::DoNotOptimize(zelt::Var.StatSDASD);
    }
    state.counters["segments"] = zelt::Var.StatSegments[1];
    state.counters["beats"] = zelt::Var.RangeBeatCount;
}
BENCHMARK(BM_StatisticsAllSlotsLargestRecording)->Unit(benchmark::kMillisecond);

}  // namespace
