// What every parsed recording must satisfy, checked by the fuzz targets. A violation stops
// the run as a crash so that libFuzzer keeps the input.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "model/Variable.h"

namespace zelt::fuzz {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline void CheckRecording(const Recording& rec, std::string_view input, int maxColumn) {
    Require(rec.RawText == input);
    const auto beats = static_cast<size_t>(rec.BeatCount());
    Require(beats <= static_cast<size_t>(MaxBeats));
    Require(rec.BeatTime.size() == beats);
    Require(rec.LineStarts.size() >= static_cast<size_t>(rec.HeaderLineCount) + beats);
    if (beats > 0) Require(rec.BeatTime[0] == 0.0f);
    for (float t : rec.BeatTime) Require(std::isfinite(t));
    for (int slot = 1; slot <= ParamCount; ++slot) {
        Require(rec.BeatSeries[slot].size() == beats);
        for (float value : rec.BeatSeries[slot]) Require(std::isfinite(value));
        int column = rec.SlotColumns[slot];
        Require(column == 0 || (column >= 1 && column <= maxColumn) ||
                (slot == 6 && column == 111));
    }
}

}  // namespace zelt::fuzz
