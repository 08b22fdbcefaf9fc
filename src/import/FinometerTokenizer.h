// Cutting the lines of a Finometer beat export into fields.
#pragma once

#include <array>
#include <string_view>

namespace zelt {

constexpr int FinometerFieldCount = 14;
using FinometerFields = std::array<std::string_view, FinometerFieldCount>;

// The field separator a line shows: TAB when it holds one, else blank, else comma; '\0' when
// it holds none of them.
char FinometerSeparator(std::string_view line);

// Cuts a data line the way the parser reads it. Blank runs count as one blank and blanks at
// the ends of the line are ignored; fields 1..13 end at the next separator, field 14 is the
// rest of the line. Missing fields are empty; every field is trimmed of blanks.
FinometerFields SplitFinometerLine(std::string_view line, char separator);

// The import preview reads lines differently: separators at the ends of the line are ignored
// and a run of separators counts as one, so empty fields vanish.
int CollapsedSeparatorCount(std::string_view line, char separator);
// Field `index` (1-based) of such a line; empty when the line has fewer fields.
std::string_view CollapsedField(std::string_view line, char separator, int index);

}  // namespace zelt
