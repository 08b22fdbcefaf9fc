// The two portrait reports of the segmented statistics window on A4 and Letter: the graphs
// report (TStatgrQRForm, TStatgrQRLForm) with both charts drawn straight onto the page and the
// indices and t-test of each beside it, and the segment table report (TStatgrQR2Form,
// TStatgrQR2LForm) with every segment of both parameters in QRMemo1.
#pragma once

#include "analysis/ui/AnalysisReports.h"
#include "model/Variable.h"
#include "platform/ReportLayout.h"
#include "statistics/SegmentTTest.h"
#include "statistics/SegmentedStatistics.h"

namespace zelt {

const ReportLayoutPair& SegmentedGraphsLayouts();
const ReportLayoutPair& SegmentTableLayouts();

// The header, names, indices and t-test fields of the graphs report; its charts are the
// window's, copied by the frame.
void FillSegmentedGraphsReport(platform::ReportLayout& layout, const SegmentedStatisticsData& data,
                               const SegmentTTestState& test, const Variable& var);

// The header and the segment rows of the table report.
void FillSegmentTableReport(platform::ReportLayout& layout, const SegmentedStatisticsData& data,
                            const Variable& var);

}  // namespace zelt
