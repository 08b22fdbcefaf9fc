#include "spectral/FftExport.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "common/TextRoutines.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

constexpr int kFrequencyAxisFlag = 3;  // FFTAutoScale entry of the frequency axis

using Lines = std::vector<std::string>;

std::string UpperFileName(const std::string& path) {
    return StrUpperCase(std::filesystem::path(path).filename().string());
}

bool ValidSlot(int format, int slot) {
    return format >= 1 && format <= 2 && slot >= 1 && slot <= ParamCount;
}

int SpectrumType(const FftWindowState& state) {
    return std::clamp(state.spectrumType, 1, 3);
}

std::string TitleLine(const FftWindowState& state, const FftResults& results, const Variable& var) {
    return std::string(SpectrumTitles[static_cast<std::size_t>(SpectrumType(state) - 1)]) +
           " Spectrum of " + UpperFileName(var.DataFileName) + " from " +
           FloatToStr(var.RangeStart) + " to " +
           FloatToStr(results.points * var.SampleStep + var.RangeStart) + " s";
}

std::string FootLine(const FftWindowState& state, const FftResults& results) {
    const auto window =
        static_cast<std::size_t>(std::clamp(state.windowIndex, 0, FftWindowCount - 1));
    return "(" + FloatToStr(results.points) + " data points, " + WindowNames[window] + " Window, " +
           "res.=" + FixedText(results.binWidth, 0, 4) + " Hz/line)";
}

std::string NameLine(const Variable& var, int slot) {
    if (!ValidSlot(var.InputFormat, slot)) return {};
    return StrUpperCase(ParamNames[var.InputFormat][slot]) + " (" +
           ParamUnits[var.InputFormat][slot] + ")";
}

std::string SpectrumHeading(const FftWindowState& state, const Variable& var, int slot) {
    if (state.normalized) return "Freq.(Hz)\tNormalized units(n.u.)";
    const std::string unit =
        ValidSlot(var.InputFormat, slot)
            ? DensityUnits[var.InputFormat][slot][static_cast<std::size_t>(SpectrumType(state))]
            : "";
    return "Freq.(Hz)\tAbsolute units(" + unit + ")";
}

// The rows from the first point at or above the lower bound to the last one at or below the
// upper bound, never past the last point.
void AddSpectrumRows(const FftGraph& graph, double lower, double upper, Lines& lines) {
    if (!graph.curveShown) return;
    const BandWalk rows =
        WalkBand({graph.frequencies, graph.plotted, 0}, lower, upper, BandWalkEnd::LastInside);
    for (int j = rows.firstPoint; j >= 0 && j <= rows.lastPoint; ++j) {
        const auto i = static_cast<std::size_t>(j);
        lines.push_back(FixedText(graph.frequencies[i], 0, 5) + "\t" + "\t" +
                        FixedText(graph.plotted[i], 0, 7));
    }
}

void AddSpectrumFile(const FftWindowState& state, const FftResults& results, const Variable& var,
                     Lines& lines) {
    const bool automatic = var.FFTAutoScale[kFrequencyAxisFlag] == 1;
    const double lower = automatic ? 0 : state.xMin;
    const double upper = automatic ? results.span : state.xMax;
    lines.push_back(TitleLine(state, results, var));
    lines.push_back(FootLine(state, results));
    for (int g = 1; g <= 2; ++g) {
        const FftGraph& graph = results.graphs[static_cast<std::size_t>(g)];
        lines.push_back(" ");
        lines.push_back(" ");
        lines.push_back(NameLine(var, graph.channel));
        lines.push_back("  ");
        lines.push_back(SpectrumHeading(state, var, graph.channel));
        AddSpectrumRows(graph, lower, upper, lines);
    }
}

std::string BlankOr(bool shown, const std::string& text, int width) {
    return shown ? text : std::string(static_cast<std::size_t>(width), ' ');
}

void AddBandRows(const FftGraph& graph, const Variable& var, Lines& lines) {
    const BandPowers& powers = graph.bands;
    if (powers.totalAbs == 0) return;
    for (int b = 1; b <= BandCount; ++b) {
        if (!var.BandEnabled[b]) continue;
        const BandPower& band = powers.bands[b];
        // The range column opens with a blank before the lower limit: " 0.040  0.150".
        lines.push_back(" " + FixedText(var.BandMin[b], 5, 3) + "  " +
                        FixedText(var.BandMax[b], 0, 3) + FixedText(band.peakFrequency, 15, 3) +
                        FixedText(band.abs, 15, 6) +
                        BlankOr(powers.nuAvailable, FixedText(band.nu, 15, 3), 15) +
                        FixedText(*BandPercent(powers, b), 15, 2));
    }
}

void AddBandHeader(const FftGraph& graph, const Variable& var, Lines& lines) {
    const BandRatioTexts& r = graph.ratios;
    lines.push_back(NameLine(var, graph.channel));
    lines.push_back("  ");
    lines.push_back(" ");
    lines.push_back("LF/HF      = " + r.lfhf);
    lines.push_back("LF/(LF+HF) = " + r.lfShare);
    lines.push_back("HF/(LF+HF) = " + r.hfShare);
    lines.push_back("CCVLF      = " + r.ccvLf + " %");
    lines.push_back("CCVHF      = " + r.ccvHf + " %");
    lines.push_back(" ");
    lines.push_back("  Range (Hz)    max Freq. (Hz)   Power (abs.)   Power (n.u.)         %");
    lines.push_back(" ");
}

void AddBandTotals(const FftGraph& graph, Lines& lines) {
    const BandPowers& powers = graph.bands;
    lines.push_back(" ");
    lines.push_back(" Total power (abs.) = " + FixedText(powers.totalAbs, 0, 6));
    lines.push_back(" Total power (n.u.) = " +
                    (powers.nuAvailable ? FixedText(powers.totalNu, 0, 6) : std::string()));
}

void AddBandTable(bool withHeader, const FftWindowState& state, const FftResults& results,
                  const Variable& var, Lines& lines) {
    for (int g = 1; g <= 2; ++g) {
        const FftGraph& graph = results.graphs[static_cast<std::size_t>(g)];
        if (withHeader) {
            if (g == 1) {
                lines.push_back(TitleLine(state, results, var));
                lines.push_back(FootLine(state, results));
                lines.push_back(" ");
                lines.push_back(" ");
            }
            AddBandHeader(graph, var, lines);
        }
        AddBandRows(graph, var, lines);
        if (withHeader) AddBandTotals(graph, lines);
        if (g == 1) {
            lines.push_back(" ");
            lines.push_back(" ");
        }
    }
}

}  // namespace

FftExportLayout FftExportLayoutOf(int filterIndex) {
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
