/*
 * Builds the print layouts of the analysis reports. MakeReportLayout chooses A4 for
 * ReportPaper::A4 and Letter for every other paper, then sets the title and margins, adds the
 * shared header and footer, and finally adds the pair's body if it has one. GraphsReport sets only
 * the title, the layouts and the two "Print Graphs" captions, and keeps every other default.
 */
#include "analysis/ui/AnalysisReports.h"

#include "common/ui/ReportHeaderLayout.h"
#include "platform/QtText.h"

namespace zelt {

std::unique_ptr<platform::ReportLayout> MakeReportLayout(const ReportLayoutPair& pair,
                                                         ReportPaper paper,
                                                         const std::string& title) {
    auto layout = std::make_unique<platform::ReportLayout>(
        paper == ReportPaper::A4 ? platform::PaperSize::A4 : platform::PaperSize::Letter,
        pair.orientation);
    layout->title = platform::ToQ(title);
    layout->margins = pair.margins;
    AddReportHeader(*layout);
    AddReportFooter(*layout);
    if (pair.addBody) pair.addBody(*layout);
    return layout;
}

AnalysisReport GraphsReport(std::string title, ReportLayoutPair layouts) {
    AnalysisReport report;
    report.title = std::move(title);
    report.layouts = std::move(layouts);
    report.print.caption = "&Print Graphs";
    report.preview.caption = "Print Graphs Pre&view";
    return report;
}

}  // namespace zelt
