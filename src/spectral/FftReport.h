// The texts of the FFT window's A4 and Letter reports: header, parameter names, ratio labels,
// band memos and the note on the smoothed source.
#pragma once

#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftWindowState.h"

namespace zelt {

inline constexpr const char* kFftReportTitle = "FFT Spectrum Analysis";
inline constexpr const char* kFftReportA4 = "TFFTAnQRForm";
inline constexpr const char* kFftReportLetter = "TFFTAnQRLForm";

// Every label and memo the report fills. The ratio labels that need the HF power are empty
// when it is 0; without power in the bands the memo's band values are blank and its total line
// still ends with 100.
AnalysisReportTexts FftReport(const FftWindowState& state, const FftResults& results,
                              const Variable& var);

}  // namespace zelt
