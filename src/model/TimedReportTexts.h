// What the time-diagram report prints besides its charts, as texts keyed by the names of the
// layout's labels and memos, and the title of the slide print of Graph1.
#pragma once

#include <string>

#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"

namespace zelt {

inline constexpr const char* kTimedReportTitle = "Time Diagrams";
inline constexpr int kPatientRecordLines = 12;

// TTimedQRForm (A4) for ReportFormat 0, else TTimedQRLForm (Letter). Labels: the shared header,
// QRFileSize, QRFileDate, QRFileTime, and QRDuration, QRtmin, QRtmax as "%10.3f" of
// RecordDuration, RangeStart and RangeEndClamped; memo QRMemo2: the 12 PatientRecord fields.
AnalysisReportTexts TimedReportTexts(const Variable& var);

// "Print Preview / Data File = " and the data file's name without its folder.
std::string SlidePreviewTitle(const std::string& dataFileName);

}  // namespace zelt
