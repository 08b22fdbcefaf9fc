/*
 * Fills the time-diagram report's texts from the model: the layout chosen by paper, the shared
 * header, the patient memo, and the file and time labels. It also builds the slide preview's
 * title.
 */
#include "model/TimedReportTexts.h"

#include <filesystem>

#include "common/NumberText.h"

namespace zelt {

namespace {

// A printf-style pattern of at least 10 characters with 3 decimals, so 12.5 prints as "
// 12.500".
constexpr const char* kSecondsPattern = "%10.3f";

}  // namespace

AnalysisReportTexts TimedReportTexts(const Variable& var) {
    AnalysisReportTexts report;
    report.paper = ReportPaperOf(var.ReportFormat);
    report.layoutName = report.paper == ReportPaper::A4 ? "TTimedQRForm" : "TTimedQRLForm";
    FillAnalysisReportHeader(report, var, kTimedReportTitle);

    std::vector<std::string>& patient = report.memos["QRMemo2"];
    // PatientRecord entry 0 is unused, so fields 1..12 are taken in order.
    for (int field = 1; field <= kPatientRecordLines; ++field)
        patient.push_back(var.PatientRecord[static_cast<size_t>(field)]);

    report.labels["QRFileSize"] = var.FileSizeText;
    report.labels["QRFileDate"] = var.FileDateText;
    report.labels["QRFileTime"] = var.FileTimeText;
    report.labels["QRDuration"] = FormatPattern(kSecondsPattern, var.RecordDuration);
    report.labels["QRtmin"] = FormatPattern(kSecondsPattern, var.RangeStart);
    report.labels["QRtmax"] = FormatPattern(kSecondsPattern, var.RangeEndClamped);
    return report;
}

std::string SlidePreviewTitle(const std::string& dataFileName) {
    // filename() drops the folders, so "/data/run1.out" gives "run1.out".
    return "Print Preview / Data File = " + std::filesystem::path(dataFileName).filename().string();
}

}  // namespace zelt
