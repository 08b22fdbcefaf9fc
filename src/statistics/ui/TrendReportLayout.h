// The two portrait reports of the trend window on A4 and Letter: the graphs report
// (TTrendQRForm, TTrendQRLForm) with both charts over the coefficients of the whole record and
// the range in QRMemo2, and the coefficient table of the segments (TTrendQR2Form,
// TTrendQR2LForm) in QRMemo1, which runs on over as many pages as it needs.
#pragma once

#include "analysis/ui/AnalysisReports.h"

namespace zelt {

const ReportLayoutPair& TrendGraphsLayouts();
const ReportLayoutPair& TrendTableLayouts();

}  // namespace zelt
