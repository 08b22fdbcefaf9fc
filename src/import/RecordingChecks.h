// What every loaded recording must satisfy, and the refusals when it does not.
#pragma once

#include <cstddef>

#include "model/Variable.h"

namespace zelt {

// Refuses more beats than the arrays of a recording hold (MaxBeats).
void CheckCapacity(size_t beatCount);

// Refuses a record too short to resample: fewer than 3 beats, or a last beat time not above 0.
void CheckBeatTimes(const Recording& rec);

// Refuses a recording in which no parameter is present.
void CheckSomeSlotPresent(const Recording& rec);

}  // namespace zelt
