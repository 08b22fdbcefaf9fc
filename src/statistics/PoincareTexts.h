// The texts of the Poincare plot window: the captions of its value labels (which the export
// and the report take over as they stand), the labels captioned with the parameter's
// abbreviation and unit, and the axis titles.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "statistics/PoincarePlot.h"

namespace zelt {

using PoincareCaptions = std::array<std::string, kPoincareIndexCount>;

// A value of the window (an index or a cursor read-out): fixed point with `decimals` places
// (none when negative), a point as separator, no leading blanks.
std::string PoincareNumberText(double value, int decimals);

// Each index with `decimals` places and no leading blanks; empty where it has no value.
PoincareCaptions PoincareValueCaptions(const PoincareIndices& indices, int decimals);

// The label of an index in the text export ("  SD1 abs.     =   ") and in the report memo
// ("SD1 abs.:"), with the parameter's abbreviation where the label names it.
std::string PoincareExportLabel(PoincareIndex index, const std::string& abbreviation);
std::string PoincareReportLabel(PoincareIndex index, const std::string& abbreviation);
// The unit an index is given in: the parameter's unit, its square, "n.u." or "%"; empty for
// the ratios.
std::string PoincareIndexUnit(PoincareIndex index, const std::string& unit);

// The objectName of the value label of an index on graph 1 (LabelSTD1 .. Labelss) or graph 2
// (the same names ending in 2).
std::string PoincareValueLabelName(PoincareIndex index, int graph);

// The parameter's catalogue texts a graph's captions are built from.
struct PoincareParameter {
    std::string name;          // ParamNames
    std::string unit;          // ParamUnits
    std::string abbreviation;  // ParamAbbrevs
};
// Empty texts for a format or slot outside the catalogue.
PoincareParameter PoincareParameterOf(int format, int slot);

// What the export and the report print of one graph.
struct PoincareGraphTexts {
    PoincareParameter parameter;
    PoincareCaptions captions;  // the window's value labels as shown
};

// objectName and caption of every label of a graph that names the parameter: the captions of
// SD1, SD2 and the ranges, and the two beside the cursor read-out.
std::vector<std::pair<std::string, std::string>> PoincareCaptionLabels(
    const PoincareParameter& parameter, int graph);

// abbreviation + "n+1 (unit)" on the left axis, abbreviation + "n (unit)" on the bottom.
std::string PoincareLeftAxisTitle(const PoincareParameter& parameter);
std::string PoincareBottomAxisTitle(const PoincareParameter& parameter);

// What the cursor read-outs show outside the plot rectangle.
inline constexpr const char* kPoincareCursorOutside = "cursor";

// "from <start> to <end> s", both in the shortest general form: the report's range line.
std::string PoincareRangeText(double rangeStart, double rangeEndClamped);

}  // namespace zelt
