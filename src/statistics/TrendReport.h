// The two reports of the trend window: the graphs report (both charts with the whole-record and
// range coefficients beneath) and the coefficient table of every fitted segment.
#pragma once

#include <array>

#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"
#include "statistics/TrendTexts.h"

namespace zelt {

inline constexpr const char* kTrendReportA4 = "TTrendQRForm";
inline constexpr const char* kTrendReportLetter = "TTrendQRLForm";
inline constexpr const char* kTrendTableReportA4 = "TTrendQR2Form";
inline constexpr const char* kTrendTableReportLetter = "TTrendQR2LForm";

// The fixed captions over the columns of the graphs report's memo ("R" with a raised "2").
inline constexpr std::array<const char*, 7> kTrendReportColumnCaptions = {
    "from", "to", "Coef. A", "Coef. B", "R", "2", "SEE"};

// The common header and QRMemo2: per graph the long name, the whole-record row and, while
// zoomed, the range row; a line " " between the graphs. The layout follows var.ReportFormat.
AnalysisReportTexts TrendGraphsReport(const TrendData& data, const Variable& var);

// The common header and QRMemo1: per graph the long name, " ", one row per fitted segment;
// a line " " between the graphs.
AnalysisReportTexts TrendTableReport(const TrendData& data, const Variable& var);

}  // namespace zelt
