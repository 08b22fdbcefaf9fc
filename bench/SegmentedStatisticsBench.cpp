// The computation behind the segmented statistics window on the largest recording in 5-second
// segments (about 18,700 of them): the statistics of every slot with the segment tables the
// window reads, and the nearest-segment search of one mouse move over every segment.
#include <benchmark/benchmark.h>

#include <vector>

#include "LargestRecording.h"
#include "statistics/NearestPoint.h"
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

// One pick point per segment across a chart 1200 pixels wide.
void BM_NearestSegmentOfOneMouseMove(benchmark::State& state) {
    const int segments = 18720;
    std::vector<zelt::PixelPoint> points(segments);
    for (int i = 0; i < segments; ++i)
        points[static_cast<std::size_t>(i)] = {60.0 + 1200.0 * i / segments, 200.0 + (i * 37) % 90};
    double x = 60;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelt::NearestPointIndex(points, {x, 240}));
        x = x >= 1260 ? 60 : x + 7;
    }
}
BENCHMARK(BM_NearestSegmentOfOneMouseMove)->Unit(benchmark::kMicrosecond);

}  // namespace
