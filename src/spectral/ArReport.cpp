/*
 * Fills the report texts. The paper chosen by var.ReportFormat picks the A4 or Letter layout name,
 * the shared header filler sets the title, and each of graphs 1 and 2 then gets its parameter
 * name, band memo and ratio labels from its channel, band powers and ratio texts.
 */
#include "spectral/ArReport.h"

#include "spectral/SpectralReportTexts.h"

namespace zelt {

AnalysisReportTexts ArReport(const ArResults& results, const Variable& var) {
    AnalysisReportTexts report;
    report.paper = ReportPaperOf(var.ReportFormat);
    report.layoutName = report.paper == ReportPaper::A4 ? kArReportA4 : kArReportLetter;
    FillAnalysisReportHeader(report, var, kArReportTitle, "QRLabel3");
    for (int g = 1; g <= 2; ++g) {
        const ArGraph& graph = results.graphs[static_cast<std::size_t>(g)];
        // The memo shows the powers with six places.
        FillSpectralGraphReport(report, var, g, {graph.channel, graph.bands, graph.ratios},
                                MissingHfRatios::CaptionOnly, 6);
    }
    return report;
}

}  // namespace zelt
