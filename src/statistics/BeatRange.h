// The beats of a time range.
#pragma once

#include <cstdint>
#include <span>

namespace zelt {

struct BeatRange {
    int32_t first = 0;  // first beat at or after the range start
    int32_t last = -1;  // last beat at or before the end bound
    int32_t count = 0;  // beats between the two, never negative
};

// Beats with rangeStart <= time <= endBound, times ascending. With toRecordEnd the range runs
// to the last beat whatever the bound. When no beat starts the range, first is the beat count.
BeatRange FindBeatRange(std::span<const float> beatTime, double rangeStart, double endBound,
                        bool toRecordEnd);

}  // namespace zelt
