/*
 * Builds the two printable trend reports from a TrendData snapshot. Each starts from a header
 * whose layout name depends on the paper that the Variable's ReportFormat selects, and then one
 * memo gets a run of text rows per graph. Each row is fixed-width text: the range or segment
 * bounds, then the four coefficient cells from TrendValueCells. An empty fit gives blank cells of
 * the same width, so the columns stay lined up under the captions.
 */
#include "statistics/TrendReport.h"

#include <string>
#include <vector>

#include "common/NumberText.h"

namespace zelt {

namespace {

// Every coefficient cell (A, B, R·R, SEE) takes this many characters, in range rows and segment
// rows alike.
constexpr int kValueWidth = 16;
constexpr const char* kSpacer = " ";

// Only the layout name differs between A4 and the other paper; the header fill is the same for
// both reports.
AnalysisReportTexts ReportOf(const Variable& var, const char* a4, const char* letter) {
    AnalysisReportTexts report;
    report.paper = ReportPaperOf(var.ReportFormat);
    report.layoutName = report.paper == ReportPaper::A4 ? a4 : letter;
    FillAnalysisReportHeader(report, var, kTrendReportTitle);
    return report;
}

std::string RangeRow(double from, double to, const TrendFit& fit, int decimals) {
    return FixedText(from, 10, 1) + FixedText(to, 10, 1) +
           TrendValueCells(fit, kValueWidth, decimals);
}

// The row shows the segment number as k + 1, where k = firstIndex + p. For example, firstIndex 2
// and p 0 print "3". The bounds are printed with no decimals, and the fit is taken by table
// position p, not by k.
std::string SegmentRow(const TrendData& data, const TrendGraphData& graph, int32_t p) {
    const int64_t k = data.segments.firstIndex + p;
    return FixedText(static_cast<double>(k + 1), 3, 0) + FixedText(data.segments.Start(p), 10, 0) +
           FixedText(data.segments.End(p), 10, 0) +
           TrendValueCells(graph.fits.Segment(p), kValueWidth, data.decimals2);
}

}  // namespace

AnalysisReportTexts TrendGraphsReport(const TrendData& data, const Variable& var) {
    AnalysisReportTexts report = ReportOf(var, kTrendReportA4, kTrendReportLetter);
    std::vector<std::string>& memo = report.memos["QRMemo2"];
    for (int graph = 1; graph <= 2; ++graph) {
        const TrendGraphData& g = data.Graph(graph);
        // The spacer line goes only before Graph2, so it separates the graphs without leading or
        // trailing blanks.
        if (graph == 2) memo.push_back(kSpacer);
        memo.push_back(g.longName);
        memo.push_back(RangeRow(0, data.recordDuration, g.fits.whole, data.decimals2));
        // While unzoomed, each graph has just its name and the whole-record row, and the range fit
        // is left out.
        if (data.zoomActive)
            memo.push_back(RangeRow(data.rangeStart, data.rangeEnd, g.fits.range, data.decimals2));
    }
    return report;
}

AnalysisReportTexts TrendTableReport(const TrendData& data, const Variable& var) {
    AnalysisReportTexts report = ReportOf(var, kTrendTableReportA4, kTrendTableReportLetter);
    std::vector<std::string>& memo = report.memos["QRMemo1"];
    for (int graph = 1; graph <= 2; ++graph) {
        const TrendGraphData& g = data.Graph(graph);
        if (graph == 2) memo.push_back(kSpacer);
        memo.push_back(g.longName);
        memo.push_back(kSpacer);
        // A count of 0 leaves each graph with only its name and a spacer line.
        for (int32_t p = 0; p < data.segments.count; ++p) memo.push_back(SegmentRow(data, g, p));
    }
    return report;
}

}  // namespace zelt
