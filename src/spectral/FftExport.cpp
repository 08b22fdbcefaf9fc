/*
 * Builds the FFT window's export text in one of two forms. The spectrum file has a title line and
 * a foot line, then for each graph two blank lines, the parameter name, a density heading and the
 * frequency/value rows that lie within the frequency axis range. The band-table forms hand both
 * graphs' channels, bands and ratio texts to AddBandTables with the same title and foot lines.
 * FftExportText joins the lines, and WriteFftExport passes that text to WriteFileAtomic.
 */
#include "spectral/FftExport.h"

#include <algorithm>
#include <vector>

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "model/ParameterCatalogue.h"
#include "spectral/SpectralExportLines.h"

namespace zelt {

namespace {

constexpr int kFrequencyAxisFlag = 3;  // FFTAutoScale entry of the frequency axis

using Lines = ExportLines;

// Clamping keeps the title index inside 0..2 and the density heading inside types 1..3, whatever
// the stored type.
int SpectrumType(const FftWindowState& state) {
    return std::clamp(state.spectrumType, 1, 3);
}

std::string TitleLine(const FftWindowState& state, const FftResults& results, const Variable& var) {
    // The end time is the range start plus the analysed points times the sample step: 512 points
    // at 0.5 s from 10 s give "to 266 s".
    return std::string(SpectrumTitles[static_cast<std::size_t>(SpectrumType(state) - 1)]) +
           " Spectrum of " + UpperFileName(var.DataFileName) + " from " +
           FloatToStr(var.RangeStart) + " to " +
           FloatToStr(results.points * var.SampleStep + var.RangeStart) + " s";
}

std::string FootLine(const FftWindowState& state, const FftResults& results) {
    // The window index is clamped into the list, so any stored index names some window.
    const auto window =
        static_cast<std::size_t>(std::clamp(state.windowIndex, 0, FftWindowCount - 1));
    return "(" + FloatToStr(results.points) + " data points, " + WindowNames[window] + " Window, " +
           "res.=" + FixedText(results.binWidth, 0, 4) + " Hz/line)";
}

// The rows from the first point at or above the lower bound to the last one at or below the
// upper bound, never past the last point.
void AddSpectrumRows(const FftGraph& graph, double lower, double upper, Lines& lines) {
    // A hidden curve (n.u. mode without a reference) exports no rows, only the headings.
    if (!graph.curveShown) return;
    // The walk is used only for its point range, so a step of 0 is enough; its area is ignored.
    const BandWalk rows =
        WalkBand({graph.frequencies, graph.plotted, 0}, lower, upper, BandWalkEnd::LastInside);
    // A walk that counted nothing gives firstPoint -1, and the j >= 0 test then skips the loop.
    for (int j = rows.firstPoint; j >= 0 && j <= rows.lastPoint; ++j) {
        const auto i = static_cast<std::size_t>(j);
        // Two tabs leave an empty column between frequency and value.
        lines.push_back(FixedText(graph.frequencies[i], 0, 5) + "\t" + "\t" +
                        FixedText(graph.plotted[i], 0, 7));
    }
}

void AddSpectrumFile(const FftWindowState& state, const FftResults& results, const Variable& var,
                     Lines& lines) {
    // An automatic frequency axis exports 0 .. results.span; otherwise it exports the window's
    // xMin .. xMax.
    const bool automatic = var.FFTAutoScale[kFrequencyAxisFlag] == 1;
    const double lower = automatic ? 0 : state.xMin;
    const double upper = automatic ? results.span : state.xMax;
    lines.push_back(TitleLine(state, results, var));
    lines.push_back(FootLine(state, results));
    // Graphs 1 and 2 are the upper and lower charts; index 0 is unused.
    for (int g = 1; g <= 2; ++g) {
        const FftGraph& graph = results.graphs[static_cast<std::size_t>(g)];
        lines.push_back(" ");
        lines.push_back(" ");
        lines.push_back(ParameterNameLine(var, graph.channel));
        lines.push_back("  ");
        lines.push_back(DensityHeading(state.normalized, var, graph.channel, SpectrumType(state)));
        AddSpectrumRows(graph, lower, upper, lines);
    }
}

void AddBandTable(bool withHeader, const FftWindowState& state, const FftResults& results,
                  const Variable& var, Lines& lines) {
    const FftGraph& g1 = results.graphs[1];
    const FftGraph& g2 = results.graphs[2];
    // The title, the foot and two single-space lines are the header lines; withHeader decides
    // whether they are written.
    AddBandTables(withHeader, {TitleLine(state, results, var), FootLine(state, results), " ", " "},
                  {g1.channel, g1.bands, g1.ratios}, {g2.channel, g2.bands, g2.ratios}, true, var,
                  lines, true);
}

}  // namespace

FftExportLayout FftExportLayoutOf(int filterIndex) {
    // Filter index 1 and any index other than 2 or 3 give the spectrum file.
    if (filterIndex == 2) return FftExportLayout::BandTable;
    if (filterIndex == 3) return FftExportLayout::BandTableNoHeader;
    return FftExportLayout::Spectrum;
}

std::string FftExportText(FftExportLayout layout, const FftWindowState& state,
                          const FftResults& results, const Variable& var) {
    Lines lines;
    if (layout == FftExportLayout::Spectrum)
        AddSpectrumFile(state, results, var, lines);
    else
        AddBandTable(layout == FftExportLayout::BandTable, state, results, var, lines);
    return JoinLines(lines);
}

void WriteFftExport(const std::string& path, FftExportLayout layout, const FftWindowState& state,
                    const FftResults& results, const Variable& var) {
    WriteFileAtomic(path, FftExportText(layout, state, results, var));
}

}  // namespace zelt
