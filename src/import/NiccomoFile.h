// The Niccomo text export ("*.TXT"): header check and parser.
#pragma once

#include <string>
#include <string_view>

#include "model/Variable.h"

namespace zelt {

constexpr int NiccomoMaxColumns = 32;

// True when line 1 starts with the columns "time" and "ACI".
bool NiccomoHeaderValid(std::string_view bytes);

// Parses a whole file into a new recording (InputFormat 2). Throws ImportError.
Recording ReadNICData(std::string bytes);

}  // namespace zelt
