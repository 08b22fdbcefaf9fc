// The report layouts of the spectrum windows, A4 and Letter, portrait, the same content on both:
// for each graph the parameter, its chart, the ratio labels and the band memo under its column
// headings. FFT: TFFTAnQRForm and TFFTAnQRLForm, with the notes on the smoothed source below;
// autoregressive: TARAnQRForm and TARAnQRLForm, with larger memo type.
#pragma once

#include "analysis/ui/AnalysisReports.h"

namespace zelt {

const ReportLayoutPair& FftReportLayouts();
const ReportLayoutPair& ArReportLayouts();

namespace platform {
class ReportLayout;
}

// Sets the value-axis titles of a spectral report's copies of both charts in a smaller font than
// the window's: the charts are shorter on paper, and a title longer than its axis is cut off.
void FitSpectralReportAxisTitles(platform::ReportLayout& layout);

}  // namespace zelt
