// The portrait report layouts of the histogram window on A4 and Letter paper: the common header
// and footer, and for each graph its chart over a row of label, value and unit memos.
#pragma once

#include <memory>

#include "model/AnalysisReportTexts.h"
#include "platform/ReportLayout.h"

namespace zelt {

std::unique_ptr<platform::ReportLayout> THistQRForm();
std::unique_ptr<platform::ReportLayout> THistQRLForm();

// Puts the report's texts into a layout made by one of the two.
void FillHistReport(platform::ReportLayout& layout, const AnalysisReportTexts& texts);

}  // namespace zelt
