// What every loaded recording must satisfy, and the refusals when it does not.
#pragma once

#include <cstddef>
#include <string>

#include "model/Variable.h"

namespace zelt {

// Refuses more beats than the arrays of a recording hold (MaxBeats).
void CheckCapacity(size_t beatCount);

// Refuses a record too short to resample: fewer than 3 beats, or a last beat time not above 0.
void CheckBeatTimes(const Recording& rec);

// Refuses a recording in which no parameter is present.
void CheckSomeSlotPresent(const Recording& rec);

// The time of the next beat, `interval` seconds after `time`, in single precision. Refuses a
// time that runs out of the range of a float; `line` is the 1-based line of the beat.
float NextBeatTime(float time, float interval, size_t line);

// Keeps the file's bytes in the recording and notes where each line starts; returns the
// number of lines.
size_t KeepRawText(Recording& rec, std::string&& bytes);

// Sizes BeatTime and every slot row (1..14) for `beatCount` beats, all zero.
void SizeBeatArrays(Recording& rec, size_t beatCount);

}  // namespace zelt
