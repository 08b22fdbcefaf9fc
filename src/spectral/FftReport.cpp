#include "spectral/FftReport.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

// The report's labels of one graph: LF/HF, the two shares, CCV LF, CCV HF.
struct RatioLabelNames {
    const char* lfhf;
    const char* lfShare;
    const char* hfShare;
    const char* ccvLf;
    const char* ccvHf;
    const char* memo;
    const char* abbreviation;
    const char* name;
};
constexpr std::array<RatioLabelNames, 3> kGraphLabels = {{
    {},
    {"QRLabel23", "QRLabel10", "QRLabel12", "QRLabel13", "QRLabel14", "QRMemo1", "QRLabelA",
     "QRLabel8"},
    {"QRLabel16", "QRLabel24", "QRLabel25", "QRLabel18", "QRLabel20", "QRMemo2", "QRLabelB",
     "QRLabel9"},
}};

std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

void FillRatios(const FftGraph& graph, const RatioLabelNames& names, AnalysisReportTexts& report) {
    const BandRatioTexts& r = graph.ratios;
    const bool hf = graph.bands.bands[HighFrequencyBand].abs != 0;
    report.labels[names.lfhf] = hf ? "LF/HF= " + r.lfhf : "";
    report.labels[names.lfShare] = hf ? "LF/(LF+HF)= " + r.lfShare : "";
    report.labels[names.hfShare] = hf ? "HF/(LF+HF)= " + r.hfShare : "";
    report.labels[names.ccvLf] = "CCV LF= " + r.ccvLf + " %";
    report.labels[names.ccvHf] = "CCV HF= " + r.ccvHf + " %";
}

std::vector<std::string> BandMemo(const FftGraph& graph, const Variable& var) {
    const BandPowers& powers = graph.bands;
    std::vector<std::string> lines;
    for (int b = 1; b <= BandCount; ++b) {
        if (!var.BandEnabled[b]) continue;
        const BandPower& band = powers.bands[b];
        const auto percent = BandPercent(powers, b);
        lines.push_back(std::string(kBandNames[b]) + "    " + FixedText(var.BandMin[b], 3) + " - " +
                        FixedText(var.BandMax[b], 3) + FixedText(band.peakFrequency, 13, 3) +
                        FixedText(band.abs, 13, 3) +
                        (powers.nuAvailable ? FixedText(band.nu, 13, 3) : Blanks(13)) +
                        (percent ? FixedText(*percent, 13, 2) : Blanks(13)));
    }
    lines.push_back(FixedText(powers.totalAbs, 13, 3) +
                    (powers.nuAvailable ? FixedText(powers.totalNu, 13, 3) : Blanks(13)) +
                    (powers.totalAbs != 0 ? FixedText(100, 13, 0) : Blanks(13)));
    return lines;
}

std::string ParamText(const Variable& var, int slot, bool longName) {
    if (var.InputFormat < 1 || var.InputFormat > 2 || slot < 1 || slot > ParamCount) return {};
    return longName ? ParamNames[var.InputFormat][slot] : ParamAbbrevs[var.InputFormat][slot];
}

}  // namespace

AnalysisReportTexts FftReport(const FftWindowState& state, const FftResults& results,
                              const Variable& var) {
    AnalysisReportTexts report;
    report.paper = ReportPaperOf(var.ReportFormat);
    report.layoutName = report.paper == ReportPaper::A4 ? kFftReportA4 : kFftReportLetter;
    FillAnalysisReportHeader(report, var, kFftReportTitle, "QRLabel3");
    const bool smoothedSource = state.areaSource == 1;
    report.labels["QRNote1"] = smoothedSource ? "Note:" : "";
    report.labels["QRNote2"] =
        smoothedSource ? "Power is calculated from the Smoothed Spectrum" : "";
    for (int g = 1; g <= 2; ++g) {
        const FftGraph& graph = results.graphs[static_cast<std::size_t>(g)];
        const RatioLabelNames& names = kGraphLabels[static_cast<std::size_t>(g)];
        report.labels[names.abbreviation] = ParamText(var, graph.channel, false);
        report.labels[names.name] = ParamText(var, graph.channel, true);
        FillRatios(graph, names, report);
        report.memos[names.memo] = BandMemo(graph, var);
    }
    return report;
}

}  // namespace zelt
