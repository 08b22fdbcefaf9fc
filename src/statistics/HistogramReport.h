// The portrait report of the histogram window: the common header and, beside each chart, the
// fixed label memos with their value and unit memos.
#pragma once

#include <array>

#include "model/AnalysisReportTexts.h"
#include "statistics/HistogramExport.h"

namespace zelt {

inline constexpr const char* kHistReportTitle = "Histogram Analysis";
inline constexpr const char* kHistReportA4 = "THistQRForm";
inline constexpr const char* kHistReportLetter = "THistQRLForm";

// The memos beside one chart, left to right: fixed labels, values, units, then the second
// column of fixed labels, values and units.
struct HistogramReportMemos {
    const char* labels;
    const char* values;
    const char* units;
    const char* labels2;
    const char* values2;
    const char* units2;
};
// Graph1, Graph2.
extern const std::array<HistogramReportMemos, 2> kHistReportMemos;

// Every text of the report; the layout follows var.ReportFormat.
AnalysisReportTexts HistogramReport(const HistogramExportData& data, const Variable& var);

}  // namespace zelt
