// The texts of the FFT window's A4 and Letter reports: header, parameter names, ratio labels,
// band memos and the note on the smoothed source.
#pragma once

#include "model/Variable.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftWindowState.h"
#include "model/AnalysisReportTexts.h"

namespace zelt {

inline constexpr const char* kFftReportTitle = "FFT Spectrum Analysis";
inline constexpr const char* kFftReportA4 = "TFFTAnQRForm";
inline constexpr const char* kFftReportLetter = "TFFTAnQRLForm";

// Every label and memo the report fills. The ratio labels that need the HF power are empty
// when it is 0; a percentage or n.u. value that does not exist is left blank.
AnalysisReportTexts FftReport(const FftWindowState& state, const FftResults& results,
                              const Variable& var);

}  // namespace zelt
