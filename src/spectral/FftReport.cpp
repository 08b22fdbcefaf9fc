/*
 * Fills the FFT report texts: the paper and layout from var.ReportFormat, the shared header, a
 * note that appears only when band power comes from the smoothed spectrum, then each graph's
 * parameter, bands and ratios through FillSpectralGraphReport.
 */
#include "spectral/FftReport.h"

#include "spectral/SpectralReportTexts.h"

namespace zelt {

AnalysisReportTexts FftReport(const FftWindowState& state, const FftResults& results,
                              const Variable& var) {
    AnalysisReportTexts report;
    report.paper = ReportPaperOf(var.ReportFormat);
    // Any paper other than A4 takes the Letter layout.
    report.layoutName = report.paper == ReportPaper::A4 ? kFftReportA4 : kFftReportLetter;
    FillAnalysisReportHeader(report, var, kFftReportTitle, "QRLabel3");
    // Without the smoothed source both note labels are set to empty texts, which clears a note
    // left by an earlier report.
    const bool smoothedSource = state.areaSource == 1;
    report.labels["QRNote1"] = smoothedSource ? "Note:" : "";
    report.labels["QRNote2"] =
        smoothedSource ? "Power is calculated from the Smoothed Spectrum" : "";
    for (int g = 1; g <= 2; ++g) {
        const FftGraph& graph = results.graphs[static_cast<std::size_t>(g)];
        FillSpectralGraphReport(report, var, g, {graph.channel, graph.bands, graph.ratios},
                                MissingHfRatios::Empty, 3);
    }
    return report;
}

}  // namespace zelt
