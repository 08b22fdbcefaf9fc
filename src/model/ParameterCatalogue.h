// The parameter vocabulary of both input formats: names, captions, units, abbreviations and
// the fixed lists of labels. Tables are indexed [format 1..2][slot 1..14]; index 0 is empty.
#pragma once

#include <array>
#include <string>

#include "model/Variable.h"

namespace zelt {

using SlotTexts = std::array<const char*, ParamCount + 1>;
using FormatSlotTexts = std::array<SlotTexts, 3>;

extern const FormatSlotTexts ParamAbbrevs;
extern const FormatSlotTexts ParamNames;
extern const FormatSlotTexts ParamCaptions;
extern const FormatSlotTexts ParamUnits;
// [format][slot][spectrum type 1..3: amplitude, RMS, power]; type 0 is empty.
extern const std::array<std::array<std::array<const char*, 4>, ParamCount + 1>, 3> DensityUnits;

extern const std::array<const char*, 4> DensityLabels;   // 1..3
extern const std::array<const char*, 4> SpectrumTitles;  // 0..3
extern const std::array<const char*, 12> WindowNames;    // list index 0..11
extern const std::array<const char*, 28> StatLabels;     // 0..27

// The column names of a Niccomo file, by slot 1..14.
extern const SlotTexts NiccomoColumnNames;

// The objectName of the parameter button of `slot` (1..14) for graph 1 (upper) or 2 (lower), in
// the main window and in the analysis windows alike: sbRR .. sbPI, sbRR1 .. sbpi1.
const char* ParameterButtonName(int graph, int slot);

// The text of `table` for a format (1..2) and slot (1..14); empty for any other format or slot.
const char* CatalogueText(const FormatSlotTexts& table, int format, int slot);

// Long name, " (", unit and ")": the axis title of a parameter.
std::string AxisTitle(int format, int slot);

}  // namespace zelt
