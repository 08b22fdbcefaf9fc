// The FFT window's report layouts: A4 (TFFTAnQRForm) and Letter (TFFTAnQRLForm), portrait, the
// same content on both: for each graph the parameter, its chart, the ratio labels and the band
// memo under its column headings, then the notes.
#pragma once

#include "analysis/ui/AnalysisReports.h"

namespace zelt {

const ReportLayoutPair& FftReportLayouts();

}  // namespace zelt
