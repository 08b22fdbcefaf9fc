// The number in one field of a recording line.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

// Reads a field with ',' taken as '.' (decimal commas); a field that is not a number reads
// `notANumber`. Blanks around the field are ignored, a leading '+' is accepted; "inf", "nan"
// and hexadecimal forms are not numbers. `scratch` is reused between calls so that an
// unusual field costs no allocation.
float ReadFieldNumber(std::string_view field, float notANumber, std::string& scratch);

}  // namespace zelt
