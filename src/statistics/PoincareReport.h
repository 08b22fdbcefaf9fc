// The report of the Poincare plot window: the texts of its A4 and Letter layouts, which show
// the window's value labels as they stand beside the two charts.
#pragma once

#include <array>

#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"
#include "statistics/PoincareTexts.h"

namespace zelt {

inline constexpr const char* kScatReportTitle = "Poincare Analysis";
inline constexpr const char* kScatReportA4 = "TScatQRForm";
inline constexpr const char* kScatReportLetter = "TScatQRLForm";

// The memos beside each report chart: labels, values (right-justified) and units.
struct PoincareReportMemos {
    const char* labels;
    const char* values;
    const char* units;
};
inline constexpr std::array<PoincareReportMemos, 2> kPoincareReportMemos = {{
    {"QRMemo1", "QRMemo2", "QRMemo3"},
    {"QRMemo4", "QRMemo5", "QRMemo6"},
}};

// Every text of the report: the common header, the range line QRLabellTitle, the parameter
// names QRann1 and QRann2 and the three memos of each graph. The layout follows
// var.ReportFormat.
AnalysisReportTexts PoincareReport(const std::array<PoincareGraphTexts, 2>& graphs,
                                   const Variable& var);

}  // namespace zelt
