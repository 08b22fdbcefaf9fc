// The landscape report of the summary statistics window: its texts (the window's cells, so
// the paper shows what the screen shows) and the places of its memos.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"
#include "statistics/SummaryStatisticsGrid.h"

namespace zelt {

inline constexpr const char* kStatReportTitle = "Summary Statistics";
inline constexpr const char* kStatReportA4 = "TStatQRForm";
inline constexpr const char* kStatReportLetter = "TStatQRLForm";

// The memos that take the table's columns, column k in memo k; with 12 columns the last two
// stay empty.
extern const std::array<const char*, ParamCount> kStatColumnMemos;

// Every text of the report: the common header, the information memos QRMemo8 to QRMemo10, the
// row labels in QRCol and the columns. The memos the report clears are all present, empty
// when nothing fills them. The layout follows var.ReportFormat.
AnalysisReportTexts SummaryStatisticsReport(const SummaryStatisticsGrid& grid, const Variable& var);

// Left edge and width of a memo, in whole units of the layout.
struct MemoPlace {
    std::string name;
    int left = 0;
    int width = 0;
};

// The designed places the placement starts from, in whole units of the layout (the report
// layer picks the unit, e.g. tenths of a millimetre, since the column width is an integer
// division).
struct StatReportDesign {
    int memo8Left = 0, memo8Width = 0;  // QRMemo8
    int laLeft = 0, laWidth = 0;        // QRLa, the band the columns share
    int colWidth = 0;                   // QRCol
};

// QRMemo9 and QRMemo10 beside QRMemo8 (widths W and 3W, W the width of QRMemo8); QRCol at the
// left edge of QRLa; then the fourteen column memos, each (QRLa width - QRCol width) div
// columnCount wide, side by side from the right edge of QRCol.
std::vector<MemoPlace> StatReportPlaces(const StatReportDesign& design, int columnCount);

}  // namespace zelt
