// Puts a report's texts, built in the core and keyed by item name, into its layout.
#pragma once

#include "model/AnalysisReportTexts.h"

namespace zelt::platform {

class ReportLayout;

// Every label gets its caption and every memo its lines (replacing what it held). A name the
// layout lacks is a programming error (std::logic_error).
void ApplyReportTexts(const AnalysisReportTexts& texts, ReportLayout& layout);

}  // namespace zelt::platform
