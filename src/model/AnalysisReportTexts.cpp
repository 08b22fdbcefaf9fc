/*
 * Picks the report paper from the format number and fills the header labels every analysis report
 * shares. Existing captions under the same label names are overwritten.
 */
#include "model/AnalysisReportTexts.h"

#include <filesystem>

#include "common/TextRoutines.h"

namespace zelt {

ReportPaper ReportPaperOf(int32_t reportFormat) {
    return reportFormat == 0 ? ReportPaper::A4 : ReportPaper::Letter;
}

void FillAnalysisReportHeader(AnalysisReportTexts& report, const Variable& var,
                              const std::string& title, const std::string& fileNameLabel) {
    report.labels["QRLabel1"] = title;
    // Only the last path component is kept and upper-cased; for example, "/data/run1.dat" gives
    // "RUN1.DAT".
    report.labels[fileNameLabel] =
        StrUpperCase(std::filesystem::path(var.DataFileName).filename().string());
    report.labels["QRprogram"] = var.ShortName + " - " + var.ProductTitle + " / " + var.VersionText;
    report.labels["QRLogo"] = "velmora";
    report.labels["QRUser"] = "";
}

}  // namespace zelt
