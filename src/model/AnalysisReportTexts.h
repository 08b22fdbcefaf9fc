// What an analysis window's report prints, as plain texts keyed by the names of the layout's
// labels and memos; the report layer puts them into the layout it builds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/Variable.h"

namespace zelt {

enum class ReportPaper { A4, Letter };

struct AnalysisReportTexts {
    std::string layoutName;  // the A4 or Letter layout of the window
    ReportPaper paper = ReportPaper::A4;
    std::map<std::string, std::string> labels;              // label name -> caption
    std::map<std::string, std::vector<std::string>> memos;  // memo name -> lines
};

// ReportFormat 0 asks for the A4 layouts, any other value for the Letter layouts.
ReportPaper ReportPaperOf(int32_t reportFormat);

// The header every analysis report shares: QRLabel1 the window's report title, the label
// `fileNameLabel` (QRLabel2, QRLabel3 in the spectral reports) the upper-cased file name of
// DataFileName, QRprogram, QRLogo and an empty QRUser.
void FillAnalysisReportHeader(AnalysisReportTexts& report, const Variable& var,
                              const std::string& title,
                              const std::string& fileNameLabel = "QRLabel2");

}  // namespace zelt
