// What both parsers do alike when they fill a new recording.
#pragma once

#include <cstddef>
#include <string>

#include "model/Variable.h"

namespace zelt {

// Keeps the file's bytes in the recording and notes where each line starts; returns the
// number of lines.
size_t KeepRawText(Recording& rec, std::string&& bytes);

// Sizes BeatTime and every slot row (1..14) for `beatCount` beats, all zero, and sets
// LastBeatIndex (-1 for no beats).
void SizeBeatArrays(Recording& rec, size_t beatCount);

// The time of the next beat, `interval` seconds after `time`, in single precision. Refuses a
// time that runs out of the range of a float; `line` is the 1-based line of the beat.
float NextBeatTime(float time, float interval, size_t line);

}  // namespace zelt
