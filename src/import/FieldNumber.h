// The number in one field of a recording line.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

// Reads a field with ',' taken as '.' (decimal commas); a field that is not a number reads
// `notANumber`. Blanks around the field are ignored, a leading '+' is accepted; "inf", "nan"
// and hexadecimal forms are not numbers. `scratch` is reused between calls so that an
// unusual field costs no allocation.
// A number whose magnitude lies beyond the single-precision range throws FieldOutOfRange.
float ReadFieldNumber(std::string_view field, float notANumber, std::string& scratch);

// A field that holds a number too large for single precision; the parser adds the line.
struct FieldOutOfRange {
    std::string text;  // the field as it stands in the file
};

}  // namespace zelt
