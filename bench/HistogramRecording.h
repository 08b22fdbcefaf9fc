// The largest recording the program accepts, resampled, with the histogram window's choices:
// RR (class width 20 ms) over SP (2 mmHg), automatic x ranges, over the whole record.
#pragma once

#include "LargestRecording.h"
#include "import/Resampler.h"
#include "model/Variable.h"

namespace zelt::bench {

inline void LoadHistogramRecording() {
    LoadLargestRecording();
    Var.InputFormat = 1;
    for (int slot = 1; slot <= ParamCount; ++slot) ResampleBeatSeries(Var.Rec(), slot, kSampleStep);
    Var.DrawnLastSample = Var.ResampledCount - 1;
    Var.HistSampleCount = Var.ResampledCount;
    Var.RangeEndClamped = Var.RecordDuration;
    Var.Channel1 = 1;
    Var.Channel2 = 3;
    Var.HistClassWidth[FormatIndex(1, 1)] = 20;
    Var.HistClassWidth[FormatIndex(1, 3)] = 2;
    Var.YAutoScale = 1;
    Var.Decimals1 = 1;
    Var.Decimals2 = 3;
}

}  // namespace zelt::bench
