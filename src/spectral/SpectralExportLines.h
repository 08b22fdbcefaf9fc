// Lines both spectrum windows write into their text exports: the parameter's name line, the
// band rows and the totals of a band table.
#pragma once

#include <string>
#include <vector>

#include "model/Variable.h"
#include "spectral/BandPowers.h"

namespace zelt {

using ExportLines = std::vector<std::string>;

// The upper-case file name of a path, without its folder.
std::string UpperFileName(const std::string& path);

// "<PARAMETER NAME> (<unit>)"; empty for a slot outside the format's parameters.
std::string ParameterNameLine(const Variable& var, int slot);

// "Freq.(Hz)\tNormalized units(n.u.)", or with the density unit of spectrum type 1..3 in
// "Freq.(Hz)\tAbsolute units(<unit>)".
std::string DensityHeading(bool normalized, const Variable& var, int slot, int spectrumType);

// One row per enabled band, when the total power is not 0: the range, peak, absolute and n.u.
// power and percentage, each in a field of 15 (n.u. blank when no n.u. values exist). The FFT
// window's range opens with a blank before the lower limit (`blankBeforeRange`).
void AddBandRows(const BandPowers& powers, const Variable& var, ExportLines& lines,
                 bool blankBeforeRange = false);

// A blank line and the two total lines.
void AddBandTotals(const BandPowers& powers, ExportLines& lines);

struct BandTableGraph {
    int channel = 0;
    const BandPowers& bands;
    const BandRatioTexts& ratios;
};

// The band tables of graph 1 and 2, two blank lines after graph 1. With the header: `head`
// (title, foot and two blank lines) first, and each graph's name line, "  ", (a blank line when
// `blankAfterName`), the ratio lines and column heads before its rows and the totals after
// them. Without the header, only the rows.
void AddBandTables(bool withHeader, const ExportLines& head, const BandTableGraph& graph1,
                   const BandTableGraph& graph2, bool blankAfterName, const Variable& var,
                   ExportLines& lines, bool blankBeforeRange = false);

}  // namespace zelt
