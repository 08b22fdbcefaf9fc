// The Niccomo text export ("*.TXT"): header check and parser.
#pragma once

#include <string>
#include <string_view>

#include "model/Variable.h"

namespace zelt {

constexpr int NiccomoMaxColumns = 32;

// True when line 1 starts with the columns "time" and "ACI".
bool NiccomoHeaderValid(std::string_view bytes);

// Parses a whole file into a new recording (InputFormat 2, NiccomoInput 1). Columns are found
// by their names in line 1 (the first 32 columns only); a field that is not a number reads
// 0.001. Throws ImportError for more than MaxBeats beats and beat times that run out of range.
Recording ReadNICData(std::string bytes);

}  // namespace zelt
