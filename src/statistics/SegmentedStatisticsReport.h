// The two reports of the segmented statistics window: the graphs report (both charts with the
// indices and the t-test) and the segment table report.
#pragma once

#include <array>

#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"
#include "statistics/SegmentTTest.h"
#include "statistics/SegmentedStatistics.h"

namespace zelt {

inline constexpr const char* kSegmentedReportTitle = "Segmented Statistics";
inline constexpr const char* kSegmentedGraphsA4 = "TStatgrQRForm";
inline constexpr const char* kSegmentedGraphsLetter = "TStatgrQRLForm";
inline constexpr const char* kSegmentTableA4 = "TStatgrQR2Form";
inline constexpr const char* kSegmentTableLetter = "TStatgrQR2LForm";

// The fixed captions beside each chart of the graphs report, in the order of its rows.
inline constexpr std::array<const char*, 8> kSegmentedGraphsCaptions = {
    "Seg. Length", "No. of Seg.", "SDANN", "SDNN Index", "SDASD", "T Value", "Group 1", "Group 2"};
// The column captions of the segment table report.
inline constexpr std::array<const char*, 7> kSegmentTableCaptions = {
    "No.", "Time", "Mean", "Std. Dev.", "Std. Err.", "95 % Conf. I.", "99 % Conf. I."};

// The labels of the graphs report: the common header, then per chart the parameter name, the
// segment length and count, the indices and the t-test fields. The layout follows
// var.ReportFormat.
AnalysisReportTexts SegmentedGraphsReport(const SegmentedStatisticsData& data,
                                          const SegmentTTestState& test, const Variable& var);

// The common header and QRMemo1 with each chart's name and segment rows.
AnalysisReportTexts SegmentTableReport(const SegmentedStatisticsData& data, const Variable& var);

}  // namespace zelt
