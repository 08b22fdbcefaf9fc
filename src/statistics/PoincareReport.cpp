/*
 * Fills the report texts of the Poincare window. The paper and layout come from the variable's
 * report format, followed by the common header, the range line and both parameter names. Each
 * graph then gets three parallel memos of labels, values and units, with one line per index.
 */
#include "statistics/PoincareReport.h"

namespace zelt {

namespace {

// The memos are cleared first, so a repeated call replaces their lines instead of appending, and
// the three stay line for line in step.
void FillMemos(const PoincareGraphTexts& graph, const PoincareReportMemos& names,
               AnalysisReportTexts& report) {
    std::vector<std::string>& labels = report.memos[names.labels];
    std::vector<std::string>& values = report.memos[names.values];
    std::vector<std::string>& units = report.memos[names.units];
    labels.clear();
    values.clear();
    units.clear();
    for (std::size_t k = 0; k < graph.captions.size(); ++k) {
        const auto index = static_cast<PoincareIndex>(k);
        labels.push_back(PoincareReportLabel(index, graph.parameter.abbreviation));
        values.push_back(graph.captions[k]);
        const std::string unit = PoincareIndexUnit(index, graph.parameter.unit);
        // A ratio's unit line holds one blank.
        units.push_back(unit.empty() ? " " : unit);
    }
}

}  // namespace

AnalysisReportTexts PoincareReport(const std::array<PoincareGraphTexts, 2>& graphs,
                                   const Variable& var) {
    AnalysisReportTexts report;
    report.paper = ReportPaperOf(var.ReportFormat);
    // Any paper other than A4 takes the Letter layout.
    report.layoutName = report.paper == ReportPaper::A4 ? kScatReportA4 : kScatReportLetter;
    FillAnalysisReportHeader(report, var, kScatReportTitle);
    report.labels["QRLabellTitle"] = PoincareRangeText(var.RangeStart, var.RangeEndClamped);
    report.labels["QRann1"] = graphs[0].parameter.name;
    report.labels["QRann2"] = graphs[1].parameter.name;
    // Graph g fills the memos of kPoincareReportMemos[g]: QRMemo1 to 3 for the first, QRMemo4 to 6
    // for the second.
    for (std::size_t g = 0; g < graphs.size(); ++g)
        FillMemos(graphs[g], kPoincareReportMemos[g], report);
    return report;
}

}  // namespace zelt
