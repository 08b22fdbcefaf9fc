// The computation behind the segmented statistics window on the largest recording in 5-second
// segments (about 18,200 of them): the statistics of every slot with the segment tables the
// window reads.
#include <benchmark/benchmark.h>

#include "LargestRecording.h"
#include "statistics/SegmentedStatistics.h"

namespace {

void BM_SegmentedStatisticsLargestRecording(benchmark::State& state) {
    zelt::bench::LoadLargestRecording();
    zelt::Var.Channel1 = 1;
    zelt::Var.Channel2 = 4;
    zelt::SegmentedStatisticsData data;
    for (auto _ : state) {
        const zelt::SlotOutcomes outcomes = zelt::RecomputeSegmentedStatistics();
        data = zelt::CollectSegmentedStatistics(zelt::Var, outcomes);
        benchmark::DoNotOptimize(data.channels[1].ci99.data());
    }
    state.counters["segments"] = data.SegmentCount();
}
BENCHMARK(BM_SegmentedStatisticsLargestRecording)->Unit(benchmark::kMillisecond);

}  // namespace
