/*
 * Builds the autoregressive window's export text from the module-level results. ArExportText picks
 * the layout: either a header followed by a heading and density rows for graphs 1 and 2, or both
 * graphs' channels, band powers and ratio texts handed to the band-table writer shared with the
 * FFT window. Every line is gathered into one list and joined once at the end. WriteArExport
 * writes that joined text through WriteFileAtomic.
 */
#include "spectral/ArExport.h"

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "model/ParameterCatalogue.h"
#include "spectral/ArTexts.h"
#include "spectral/SpectralExportLines.h"

namespace zelt {

namespace {

constexpr int kPowerDensity = 3;  // the density unit and label of the power spectrum

// The end time is points × SampleStep + RangeStart, so 256 points at 0.5 s from 10 s reads "from
// 10 to 138 s".
std::string TitleLine(const ArResults& results, const Variable& var) {
    return std::string(SpectrumTitles[3]) + " Spectrum of " + UpperFileName(var.DataFileName) +
           " from " + FloatToStr(var.RangeStart) + " to " +
           FloatToStr(results.points * var.SampleStep + var.RangeStart) + " s";
}

// Both layouts begin with these four lines: title, chart foot, then two lines of one blank each.
void AddHeader(const ArResults& results, const Variable& var, ExportLines& lines) {
    lines.push_back(TitleLine(results, var));
    lines.push_back(ArChartFoot(results));
    lines.push_back(" ");
    lines.push_back(" ");
}

// Rows 1 .. PointsPerHz; a row past the computed grid holds 0.
void AddDensityRows(const ArGraph& graph, const ArResults& results, ExportLines& lines) {
    // With the curve hidden (n.u. mode without a reference) the parameter name and heading are
    // still written but no rows follow. Row i sits at i / PointsPerHz Hz, so the rows cover only
    // the first hertz: at 200 points per Hz, 0.00500 .. 1.00000.
    if (!graph.curveShown || results.pointsPerHz <= 0) return;
    for (int i = 1; i <= results.pointsPerHz; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const double value = index < graph.plotted.size() ? graph.plotted[index] : 0.0;
        lines.push_back(FixedText(static_cast<double>(i) / results.pointsPerHz, 0, 5) + "\t\t" +
                        FixedText(value, 0, 7));
    }
}

void AddDensityFile(const ArWindowState& state, const ArResults& results, const Variable& var,
                    ExportLines& lines) {
    AddHeader(results, var, lines);
    // Graphs are indexed 1 and 2 (slot 0 unused), and the second block is set off by two blank
    // lines.
    for (int g = 1; g <= 2; ++g) {
        const ArGraph& graph = results.graphs[static_cast<std::size_t>(g)];
        if (g == 2) {
            lines.push_back(" ");
            lines.push_back(" ");
        }
        lines.push_back(ParameterNameLine(var, graph.channel));
        lines.push_back("  ");
        lines.push_back(DensityHeading(state.normalized, var, graph.channel, kPowerDensity));
        AddDensityRows(graph, results, lines);
    }
}

void AddBandTable(bool withHeader, const ArResults& results, const Variable& var,
                  ExportLines& lines) {
    // The header is built in its own list and passed separately, so whether it appears is left to
    // withHeader inside the shared writer.
    ExportLines head;
    AddHeader(results, var, head);
    const ArGraph& g1 = results.graphs[1];
    const ArGraph& g2 = results.graphs[2];
    AddBandTables(withHeader, head, {g1.channel, g1.bands, g1.ratios},
                  {g2.channel, g2.bands, g2.ratios}, false, var, lines);
}

}  // namespace

std::string ArExportText(FftExportLayout layout, const ArWindowState& state,
                         const ArResults& results, const Variable& var) {
    ExportLines lines;
    // Only the Spectrum layout gives density rows; any other layout gives the band table, with its
    // header only for BandTable.
    if (layout == FftExportLayout::Spectrum)
        AddDensityFile(state, results, var, lines);
    else
        AddBandTable(layout == FftExportLayout::BandTable, results, var, lines);
    return JoinLines(lines);
}

void WriteArExport(const std::string& path, FftExportLayout layout, const ArWindowState& state,
                   const ArResults& results, const Variable& var) {
    WriteFileAtomic(path, ArExportText(layout, state, results, var));
}

}  // namespace zelt
