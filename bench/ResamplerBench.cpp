// Resampling one slot of the largest recording the program accepts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "import/Resampler.h"

namespace zelt {
namespace {

// 187,201 beats about 0.49 s apart with slow (0.1 Hz) and respiratory (0.25 Hz) swings and a
// little deterministic jitter; the value follows the same swings.
Recording LargestRecording() {
    Recording rec;
    rec.LastBeatIndex = MaxBeats - 1;
    rec.BeatTime.resize(MaxBeats);
    auto& values = rec.BeatSeries[1];
    values.resize(MaxBeats);
    double t = 0;
    unsigned jitter = 12345;
    for (int j = 0; j < MaxBeats; ++j) {
        jitter = jitter * 1103515245u + 12345u;
        const double noise = ((jitter >> 16) % 1000) / 1000.0 - 0.5;
        const double swing = 0.03 * std::sin(2 * std::numbers::pi * 0.1 * t) +
                             0.02 * std::sin(2 * std::numbers::pi * 0.25 * t);
        rec.BeatTime[j] = static_cast<float>(t);
        values[j] = static_cast<float>(120 + 400 * swing + 2 * noise);
        t += 0.49 + swing + 0.02 * noise;
    }
    rec.SlotColumns[1] = 1;
    return rec;
}

void BM_ResampleLargestRecordSlot(benchmark::State& state) {
    Recording rec = LargestRecording();
    for (auto _ : state) {
        ResampleBeatSeries(rec, 1, 0.5);
        benchmark::DoNotOptimize(rec.ResampledSeries[1].data());
    }
    state.counters["samples"] = rec.ResampledCount;
}
BENCHMARK(BM_ResampleLargestRecordSlot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
