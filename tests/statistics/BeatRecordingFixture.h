// Small recordings put straight into Var for the statistics tests.
#pragma once

#include <cmath>
#include <vector>

#include "model/Variable.h"

namespace zelt::testing_support {

constexpr double kTestSampleStep = 0.5;

// Beat times and the values of one slot; the range covers the whole record of
// `recordDuration` seconds, segments are `segmentLength` seconds long.
inline void LoadBeats(const std::vector<float>& times, const std::vector<float>& values,
                      double recordDuration, int segmentLength, int slot = 1) {
    ResetVariable();
    Var.BeatTime = times;
    Var.BeatSeries[slot] = values;
    Var.SlotColumns[slot] = 1;
    Var.LastBeatIndex = static_cast<int32_t>(times.size()) - 1;
    Var.SampleStep = kTestSampleStep;
    Var.ResampledCount = static_cast<int32_t>(std::lround(recordDuration / kTestSampleStep));
    Var.RecordDuration = recordDuration;
    Var.RangeStart = 0;
    Var.RangeEnd = recordDuration;
    Var.DrawnLastSample = Var.ResampledCount - 1;
    Var.SegmentLength = segmentLength;
    Var.SegmentStepDivisor = 1;
}

// A zoomed range as the main window publishes it: the last drawn sample ends at `end`.
inline void SelectRange(double start, double end) {
    Var.RangeStart = start;
    Var.RangeEnd = end;
    Var.DrawnLastSample = static_cast<int32_t>(std::lround(end / kTestSampleStep)) - 1;
}

}  // namespace zelt::testing_support
