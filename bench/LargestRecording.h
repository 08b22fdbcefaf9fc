// The largest recording the program accepts (MaxBeats beats about 0.49 s apart, about 25
// hours), put into Var as a load would, with the range over the whole record in 5-second
// segments.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "model/Variable.h"
#include "samplegen/SyntheticRecording.h"

namespace zelt::bench {

constexpr double kSampleStep = 0.5;
constexpr int kSegmentSeconds = 5;

// The values of the fourteen slots for one beat, in the units the readers store.
inline std::array<double, zelt::ParamCount + 1> SlotValues(const zelt::samplegen::Beat& beat) {
    return {0,       beat.rri * 1000,   beat.hr, beat.sp,         beat.mp,
            beat.dp, beat.sp - beat.dp, beat.sv, beat.co,         beat.et * 1000,
            beat.pr, beat.ai,           beat.ac, beat.pep * 1000, beat.pt * 1000};
}

// Puts the generated beats into Var as a load would, with the range over the whole record.
inline void LoadLargestRecording() {
    zelt::ResetVariable();
    zelt::samplegen::GeneratorOptions options;
    options.beatCount = zelt::MaxBeats;
    options.meanBeatInterval = 0.49;
    options.seed = 7;
    const std::vector<zelt::samplegen::Beat> beats = GenerateBeats(options);

    zelt::Var.BeatTime.resize(beats.size());
    for (int slot = 1; slot <= zelt::ParamCount; ++slot) {
        zelt::Var.BeatSeries[slot].resize(beats.size());
        zelt::Var.SlotColumns[slot] = slot;
    }
    for (std::size_t i = 0; i < beats.size(); ++i) {
        zelt::Var.BeatTime[i] = static_cast<float>(beats[i].time);
        const auto values = SlotValues(beats[i]);
        for (int slot = 1; slot <= zelt::ParamCount; ++slot)
            zelt::Var.BeatSeries[slot][i] = static_cast<float>(values[slot]);
    }
    zelt::Var.LastBeatIndex = static_cast<int32_t>(beats.size()) - 1;
    zelt::Var.SampleStep = kSampleStep;
    zelt::Var.ResampledCount = static_cast<int32_t>(std::floor(beats.back().time / kSampleStep));
    zelt::Var.RecordDuration = zelt::Var.ResampledCount * kSampleStep;
    zelt::Var.DrawnLastSample = zelt::Var.ResampledCount - 1;
    zelt::Var.RangeStart = 0;
    zelt::Var.RangeEnd = zelt::Var.RecordDuration;
    zelt::Var.SegmentLength = kSegmentSeconds;
    zelt::Var.SegmentStepDivisor = 1;
}

}  // namespace zelt::bench
