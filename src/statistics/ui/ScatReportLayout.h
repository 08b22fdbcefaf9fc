// The portrait report of the Poincare plot window on A4 (TScatQRForm) and Letter
// (TScatQRLForm): the shared header, the range line QRLabellTitle, the two square charts
// QRChart1 and QRChart2 one above the other, each under its parameter name (QRann1, QRann2)
// with its memos of labels, values and units to its right, and the footer with the date and
// time of printing.
#pragma once

#include <array>

#include "analysis/ui/AnalysisReports.h"
#include "platform/ReportLayout.h"
#include "statistics/PoincareTexts.h"

namespace zelt {

const ReportLayoutPair& ScatReportLayouts();

// Every text of the report from the window's value labels and the model.
void FillScatReport(platform::ReportLayout& layout,
                    const std::array<PoincareGraphTexts, 2>& graphs);

}  // namespace zelt
