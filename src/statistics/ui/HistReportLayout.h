// The portrait report of the histogram window on A4 (THistQRForm) and Letter (THistQRLForm): the
// common header and footer, and for each graph its chart over a row of label, value and unit
// memos.
#pragma once

#include "analysis/ui/AnalysisReports.h"
#include "model/AnalysisReportTexts.h"
#include "platform/ReportLayout.h"

namespace zelt {

const ReportLayoutPair& HistReportLayouts();

// Puts the report's texts into a layout made by one of the two.
void FillHistReport(platform::ReportLayout& layout, const AnalysisReportTexts& texts);

}  // namespace zelt
