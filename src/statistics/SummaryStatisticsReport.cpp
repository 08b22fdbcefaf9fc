/*
 * Fills the summary report's memo texts from a finished SummaryStatisticsGrid and computes the
 * memos' places. SummaryStatisticsReport picks the A4 or Letter layout from var.ReportFormat and
 * fills the common header. It then clears every memo it owns and fills the three information
 * memos, the row labels and as many columns as there are column memos. StatReportPlaces works from
 * the design sizes alone and does not use the texts.
 */
#include "statistics/SummaryStatisticsReport.h"

#include "model/ParameterCatalogue.h"

namespace zelt {

// QRMemo8 to QRMemo10 hold the information texts, so they are not in this list.
const std::array<const char*, ParamCount> kStatColumnMemos = {
    "QRMemo1",  "QRMemo2",  "QRMemo3",  "QRMemo4",  "QRMemo5",  "QRMemo6",  "QRMemo7",
    "QRMemo14", "QRMemo15", "QRMemo16", "QRMemo17", "QRMemo18", "QRMemo19", "QRMemo20",
};

namespace {

// Sets each owned memo to an empty list, so every one of them exists in the map even when no
// column fills it.
void ClearMemos(AnalysisReportTexts& report) {
    for (const char* name : kStatColumnMemos) report.memos[name] = {};
    for (const char* name : {"QRMemo8", "QRMemo9", "QRMemo10", "QRCol"}) report.memos[name] = {};
}

// The row labels without the window's indent.
std::vector<std::string> RowLabelLines() {
    std::vector<std::string> lines = {" ", " "};
    for (int label = 1; label <= 15; ++label)
        lines.emplace_back(StatLabels[static_cast<std::size_t>(label)]);
    for (int label = kSegmentsStatLabel; label <= 22; ++label)
        lines.emplace_back(StatLabels[static_cast<std::size_t>(label)]);
    return lines;
}

}  // namespace

AnalysisReportTexts SummaryStatisticsReport(const SummaryStatisticsGrid& grid,
                                            const Variable& var) {
    AnalysisReportTexts report;
    report.paper = ReportPaperOf(var.ReportFormat);
    report.layoutName = report.paper == ReportPaper::A4 ? kStatReportA4 : kStatReportLetter;
    FillAnalysisReportHeader(report, var, kStatReportTitle);
    ClearMemos(report);
    // info[1], info[3] and info[5] are the value cells of BuildInfo's label and value pairs; the
    // labels in front of them are written here.
    report.memos["QRMemo8"] = {"No. of samples:" + grid.info[1]};
    report.memos["QRMemo9"] = {"Duration:" + grid.info[3]};
    report.memos["QRMemo10"] = {"Time Range:" + grid.info[5]};
    report.memos["QRCol"] = RowLabelLines();
    // Copies all 21 cells of each column, caption and unit included. Grid columns beyond the
    // number of memos are dropped.
    for (std::size_t k = 0; k < grid.columns.size() && k < kStatColumnMemos.size(); ++k)
        report.memos[kStatColumnMemos[k]].assign(grid.columns[k].begin(), grid.columns[k].end());
    return report;
}

// With memo8Left 100 and width 50, QRMemo9 is placed at 150 with width 50 and QRMemo10 at 200 with
// width 150. With laWidth 2000, colWidth 300 and 12 columns, each column memo is 1700 div 12 = 141
// wide, leaving 8 units over. Every memo in kStatColumnMemos is placed even past columnCount, and
// columnCount 0 gives them width 0.
std::vector<MemoPlace> StatReportPlaces(const StatReportDesign& design, int columnCount) {
    const int w8 = design.memo8Width;
    const int memo9Left = design.memo8Left + w8;
    std::vector<MemoPlace> places = {
        {"QRMemo9", memo9Left, w8},
        {"QRMemo10", memo9Left + w8, 3 * w8},
        {"QRCol", design.laLeft, design.colWidth},
    };
    const int columnWidth = columnCount > 0 ? (design.laWidth - design.colWidth) / columnCount : 0;
    int left = design.laLeft + design.colWidth;
    for (const char* name : kStatColumnMemos) {
        places.push_back({name, left, columnWidth});
        left += columnWidth;
    }
    return places;
}

}  // namespace zelt
