/*
 * Builds the plain-text lines of a spectrum window's export by appending to a caller's vector of
 * strings. AddBandTables drives the band part: for each of the two graphs it optionally writes the
 * name line from ParameterNameLine and the ratio block, then the rows from AddBandRows and the
 * totals from AddBandTotals. UpperFileName and DensityHeading each return a single line for the
 * caller to place.
 */
#include "spectral/SpectralExportLines.h"

#include <filesystem>

#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

std::string UpperFileName(const std::string& path) {
    // filename() drops the folders before upper-casing: "data/rec01.txt" gives "REC01.TXT".
    return StrUpperCase(std::filesystem::path(path).filename().string());
}

std::string ParameterNameLine(const Variable& var, int slot) {
    const int format = var.InputFormat;
    // Only formats 1 and 2 and slots 1..ParamCount index the name tables; anything else gives an
    // empty line.
    if (format < 1 || format > 2 || slot < 1 || slot > ParamCount) return {};
    return StrUpperCase(ParamNames[format][slot]) + " (" + ParamUnits[format][slot] + ")";
}

std::string DensityHeading(bool normalized, const Variable& var, int slot, int spectrumType) {
    if (normalized) return "Freq.(Hz)\tNormalized units(n.u.)";
    const int format = var.InputFormat;
    // The spectrum type is range-checked, not clamped, so a type of 4 writes "Freq.(Hz)\tAbsolute
    // units()" with an empty unit.
    const bool known = InCatalogue(format, slot) && spectrumType >= 1 && spectrumType <= 3;
    const std::string unit =
        known ? DensityUnits[format][slot][static_cast<std::size_t>(spectrumType)] : "";
    return "Freq.(Hz)\tAbsolute units(" + unit + ")";
}

namespace {

// The five ratio lines, a blank line, the column heads and a blank line.
void AddRatioLines(const BandRatioTexts& r, ExportLines& lines) {
    lines.push_back("LF/HF      = " + r.lfhf);
    lines.push_back("LF/(LF+HF) = " + r.lfShare);
    lines.push_back("HF/(LF+HF) = " + r.hfShare);
    lines.push_back("CCVLF      = " + r.ccvLf + " %");
    lines.push_back("CCVHF      = " + r.ccvHf + " %");
    lines.push_back(" ");
    lines.push_back("  Range (Hz)    max Freq. (Hz)   Power (abs.)   Power (n.u.)         %");
    lines.push_back(" ");
}

}  // namespace

void AddBandRows(const BandPowers& powers, const Variable& var, ExportLines& lines,
                 bool blankBeforeRange) {
    // An exact-zero total writes no rows at all; with the header the totals still follow.
    if (powers.totalAbs == 0) return;
    const std::string opening = blankBeforeRange ? " " : "";
    for (int b = 1; b <= BandCount; ++b) {
        // Bands are numbered 1..BandCount; a disabled band leaves no row.
        if (!var.BandEnabled[b]) continue;
        const BandPower& band = powers.bands[b];
        lines.push_back(opening + FixedText(var.BandMin[b], 5, 3) + "  " +
                        FixedText(var.BandMax[b], 0, 3) + FixedText(band.peakFrequency, 15, 3) +
                        FixedText(band.abs, 15, 6) +
                        (powers.nuAvailable ? FixedText(band.nu, 15, 3) : std::string(15, ' ')) +
                        FixedText(*BandPercent(powers, b), 15, 2));
    }
}

void AddBandTotals(const BandPowers& powers, ExportLines& lines) {
    lines.push_back(" ");
    lines.push_back(" Total power (abs.) = " + FixedText(powers.totalAbs, 0, 6));
    // The n.u. total keeps its caption without n.u. values and then ends right after "= ".
    lines.push_back(" Total power (n.u.) = " +
                    (powers.nuAvailable ? FixedText(powers.totalNu, 0, 6) : std::string()));
}

void AddBandTables(bool withHeader, const ExportLines& head, const BandTableGraph& graph1,
                   const BandTableGraph& graph2, bool blankAfterName, const Variable& var,
                   ExportLines& lines, bool blankBeforeRange) {
    // Without the header `head` is ignored.
    if (withHeader) lines.insert(lines.end(), head.begin(), head.end());
    // The graphs are walked by address so that the comparison with &graph1 below can pick the
    // separator.
    for (const BandTableGraph* graph : {&graph1, &graph2}) {
        if (withHeader) {
            lines.push_back(ParameterNameLine(var, graph->channel));
            lines.push_back("  ");
            if (blankAfterName) lines.push_back(" ");
            AddRatioLines(graph->ratios, lines);
        }
        AddBandRows(graph->bands, var, lines, blankBeforeRange);
        // Without the header only the rows are written, but the two blank lines after graph 1
        // still separate the graphs.
        if (withHeader) AddBandTotals(graph->bands, lines);
        if (graph == &graph1) {
            lines.push_back(" ");
            lines.push_back(" ");
        }
    }
}

}  // namespace zelt
