// The landscape report of the summary statistics window on A4 (TStatQRForm) and Letter
// (TStatQRLForm): the shared header, the information memos QRMemo8 to QRMemo10, the row labels
// in QRCol and one right-justified memo per parameter column over the table band QRLa, and the
// footer with the date and time of printing.
#pragma once

#include "analysis/ui/AnalysisReports.h"
#include "model/Variable.h"
#include "platform/ReportLayout.h"
#include "statistics/SummaryStatisticsGrid.h"

namespace zelt {

const ReportLayoutPair& StatReportLayouts();

// Puts the window's table into the layout: every memo cleared and filled with the cells of the
// grid, the information memos and the column memos placed for the grid's column count.
void FillStatReport(platform::ReportLayout& layout, const SummaryStatisticsGrid& grid,
                    const Variable& var);

}  // namespace zelt
