/*
 * Fills the printable histogram report. It picks the paper, the layout name and the common header
 * from the model, then writes six named memos per graph. The memos take the same graph texts the
 * text export prints, in two columns of labels, values and units.
 */
#include "statistics/HistogramReport.h"

#include <string>
#include <vector>

namespace zelt {

// Memo names for graph 1 and graph 2, in the order of HistogramReportMemos' fields.
// HistogramReport pairs entry g with data.graphs[g].
const std::array<HistogramReportMemos, 2> kHistReportMemos = {{
    {"QRMemo1", "QRMemo2", "QRMemo3", "QRMemo4", "QRMemo5", "QRMemo6"},
    {"QRMemo7", "QRMemo8", "QRMemo9", "QRMemo10", "QRMemo11", "QRMemo12"},
}};

namespace {

const std::vector<std::string> kLabelLines = {
    "Class interval:", "Mean:", "Std. Deviation:", "Std. Error:", "Mode:", "Median:"};
const std::vector<std::string> kLabelLines2 = {
    "F(x) Upper:", "Uncertaint:", "Dispersion:", "Skewenes:", "Kurtosis:", "Varuability Index:"};

void FillGraph(AnalysisReportTexts& report, const HistogramReportMemos& memos,
               const HistogramGraphTexts& graph) {
    const HistogramLabels& l = graph.labels;
    report.memos[memos.labels] = kLabelLines;
    report.memos[memos.values] = {graph.classWidth, l.mean, l.sigma, graph.sem, l.mode, l.median};
    report.memos[memos.units] = std::vector<std::string>(6, graph.unit);
    report.memos[memos.labels2] = kLabelLines2;
    report.memos[memos.values2] = {graph.gaussPeak, graph.uncertainty, l.dispersion,
                                   l.skewness,      l.kurtosis,        l.variabilityIndex};
    // Only two unit lines here: a blank beside F(x) Upper, then the unit beside Uncertainty. The
    // other values of this column get no unit line.
    report.memos[memos.units2] = {" ", graph.unit};
}

}  // namespace

AnalysisReportTexts HistogramReport(const HistogramExportData& data, const Variable& var) {
    AnalysisReportTexts report;
    report.paper = ReportPaperOf(var.ReportFormat);
    report.layoutName = report.paper == ReportPaper::A4 ? kHistReportA4 : kHistReportLetter;
    FillAnalysisReportHeader(report, var, kHistReportTitle);
    for (std::size_t g = 0; g < kHistReportMemos.size(); ++g)
        FillGraph(report, kHistReportMemos[g], data.graphs[g]);
    return report;
}

}  // namespace zelt
