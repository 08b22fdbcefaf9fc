// The largest recording the program accepts (MaxBeats beats about 0.49 s apart, about 25 hours),
// put straight into Var as a load would, with the range over the whole record and 5-second
// segments.
#pragma once

#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "import/Resampler.h"
#include "model/Variable.h"
#include "samplegen/SyntheticRecording.h"

namespace zelt::bench {

inline constexpr double kSampleStep = 0.5;
inline constexpr int kSegmentSeconds = 5;

// The values of the fourteen slots for one beat, in the units the readers store.
inline std::array<double, ParamCount + 1> SlotValues(const samplegen::Beat& beat) {
    return {0,       beat.rri * 1000,   beat.hr, beat.sp,         beat.mp,
            beat.dp, beat.sp - beat.dp, beat.sv, beat.co,         beat.et * 1000,
            beat.pr, beat.ai,           beat.ac, beat.pep * 1000, beat.pt * 1000};
}

// The recording as a load leaves it, with every slot present and the values unrounded; the
// slots in `resampled` are also resampled onto the 0.5 s grid.
inline Recording LargestRecording(const std::vector<int>& resampled = {}) {
    samplegen::GeneratorOptions options;
    options.beatCount = MaxBeats;
    options.meanBeatInterval = 0.49;
    options.seed = 7;
    const std::vector<samplegen::Beat> beats = GenerateBeats(options);

    Recording rec;
    rec.BeatTime.resize(beats.size());
    for (int slot = 1; slot <= ParamCount; ++slot) {
        rec.BeatSeries[slot].resize(beats.size());
        rec.SlotColumns[slot] = slot;
    }
    for (std::size_t i = 0; i < beats.size(); ++i) {
        rec.BeatTime[i] = static_cast<float>(beats[i].time);
        const auto values = SlotValues(beats[i]);
        for (int slot = 1; slot <= ParamCount; ++slot)
            rec.BeatSeries[slot][i] = static_cast<float>(values[slot]);
    }
    rec.LastBeatIndex = static_cast<int32_t>(beats.size()) - 1;
    rec.ResampledCount = static_cast<int32_t>(std::floor(beats.back().time / kSampleStep));
    for (int slot : resampled) ResampleBeatSeries(rec, slot, kSampleStep);
    return rec;
}

// Every slot's beats put straight into Var; the slots in `resampled` are also resampled.
inline void LoadLargestRecording(const std::vector<int>& resampled = {}) {
    ResetVariable();
    Var.CommitRecording(LargestRecording(resampled));
    Var.SampleStep = kSampleStep;
    Var.RecordDuration = Var.ResampledCount * kSampleStep;
    Var.DrawnLastSample = Var.ResampledCount - 1;
    Var.RangeStart = 0;
    Var.RangeEnd = Var.RecordDuration;
    Var.RangeLastSample = Var.ResampledCount - 1;
    Var.SegmentLength = kSegmentSeconds;
    Var.SegmentStepDivisor = 1;
}

// All five bands at their usual limits: ULF, VLF, LF, HF and VHF.
inline void UseStandardBands() {
    constexpr double limits[6][2] = {{0, 0},       {0, 0.0033}, {0.0033, 0.04},
                                     {0.04, 0.15}, {0.15, 0.4}, {0.4, 1.0}};
    for (int b = 1; b <= 5; ++b) {
        Var.BandMin[b] = limits[b][0];
        Var.BandMax[b] = limits[b][1];
        Var.BandEnabled[b] = true;
    }
}

// The same with slots 1 to `resampledSlots` resampled as a load would, RR intervals on Graph1 and
// heart rate on Graph2, numbers with three places.
inline void LoadLargestRecordingResampled(int resampledSlots) {
    std::vector<int> resampled(static_cast<std::size_t>(resampledSlots));
    std::iota(resampled.begin(), resampled.end(), 1);
    LoadLargestRecording(resampled);
    Var.InputFormat = 1;
    Var.Channel1 = 1;
    Var.Channel2 = 2;
    Var.Decimals2 = 3;
}

}  // namespace zelt::bench
