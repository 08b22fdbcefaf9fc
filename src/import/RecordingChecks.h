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

// Refuses a file whose line `line` holds the value `text`, too large for the program.
[[noreturn]] void RefuseValueOutOfRange(size_t line, const std::string& text);

// Refuses a recording whose values of `slot` are too large to resample: names the line of the
// beat with the largest of them.
[[noreturn]] void RefuseValuesTooLargeToResample(const Recording& rec, int slot);

}  // namespace zelt
