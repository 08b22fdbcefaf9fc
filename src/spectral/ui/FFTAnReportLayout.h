// The FFT window's report layouts: A4 (TFFTAnQRForm) and Letter (TFFTAnQRLForm), portrait, the
// same content on both: for each graph the parameter, its chart, the ratio labels and the band
// memo under its column headings, then the notes.
#pragma once

#include "analysis/ui/AnalysisReports.h"

namespace zelt {

const ReportLayoutPair& FftReportLayouts();

namespace platform {
class ReportLayout;
}

// Sets the value-axis titles of the report's copies of both charts in a smaller font than the
// window's: the charts are shorter on paper, and a title longer than its axis is cut off.
void FitReportAxisTitles(platform::ReportLayout& layout);

}  // namespace zelt
