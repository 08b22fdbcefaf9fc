// Locale-independent number parsing. A field is trimmed of blanks; a leading '+' is accepted;
// "inf", "nan" and hexadecimal forms are not numbers; the whole field must convert.
#pragma once

#include <optional>
#include <string_view>

namespace zelt {

std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// ParseDouble, and when that fails for a text holding a ',', again with every ',' read as '.'
// (a decimal comma, as settings files written under a comma locale hold them).
std::optional<double> ParseDoubleAnySeparator(std::string_view text);
// A whole decimal integer (sign allowed); no fraction, no exponent.
std::optional<long long> ParseInteger(std::string_view text);

std::string_view TrimBlanks(std::string_view text);

}  // namespace zelt
