// The texts of the autoregressive window's A4 and Letter reports: header, parameter names,
// ratio labels and band memos.
#pragma once

#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"
#include "spectral/ArSpectrum.h"

namespace zelt {

inline constexpr const char* kArReportTitle = "Autoregressive Spectrum";
inline constexpr const char* kArReportA4 = "TARAnQRForm";
inline constexpr const char* kArReportLetter = "TARAnQRLForm";

// Every label and memo the report fills. Without HF power the three ratio labels show their
// captions without values; without power in the bands the memo's band values are blank and its
// total line still ends with 100.
AnalysisReportTexts ArReport(const ArResults& results, const Variable& var);

}  // namespace zelt
