// The summary statistics window: creation, export, report and settings page.
#include "statistics/ui/StatForm.h"

#include <QLabel>

#include "statistics/SummaryStatisticsExport.h"
#include "statistics/SummaryStatisticsLayout.h"
#include "statistics/SummaryStatisticsReport.h"
#include "statistics/ui/StatReportLayout.h"

namespace zelt {

namespace {

// Traits for the frame constructor: no charts, one report whose layouts are the summary table's A4
// and Letter pair, and the long segment guard texts.
AnalysisWindowTraits StatTraits() {
    AnalysisWindowTraits traits;
    traits.kind = Launcher::Statistics;
    traits.formName = "StatForm";
    traits.caption = kStatFormCaption;
    traits.settingsPage = kStatSettingsPage;
    traits.chartCount = 0;
    AnalysisReport report;
    report.title = kStatReportTitle;
    report.layouts = StatReportLayouts();
    traits.reports = {report};
    traits.segmentGuardTexts = SegmentGuardTexts::Long;
    return traits;
}

}  // namespace

// The labels and grids are built at construction, before any creation step fills them; LayOut
// returns early while SGrid2 is still null.
TStatForm::TStatForm(QWidget* parent) : TAnalysisFrame(StatTraits(), parent) {
    BuildGrids();
}

// The order matters: the column count is read first, the statistics are recomputed before they are
// collected, and the table texts are built from the collected data.
void TStatForm::CreationSteps() {
    statColumnCount_ = zelt::StatColumnCount(Var);
    RecomputeSummaryStatistics();
    data_ = CollectSummaryStatistics(Var);
    grid_ = BuildSummaryGrid(data_);
}

void TStatForm::CreationFinished() {
    LabelTitle->setText(kSummaryTitle);
    LabelTitle->adjustSize();
    NarisiStat();
}

std::optional<TextExportFormat> TStatForm::ExportFormat() const {
    return TextExportFormat{kSummaryExportFilter, kSummaryExportExtension};
}

// The filter index is ignored because there is only one export format.
void TStatForm::WriteTextExport(const std::string& path, int) {
    WriteSummaryStatisticsExport(path, data_);
}

void TStatForm::FillReport(int, platform::ReportLayout& layout) {
    FillStatReport(layout, grid_, Var);
}

}  // namespace zelt
