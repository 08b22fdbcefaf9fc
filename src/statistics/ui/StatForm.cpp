// The summary statistics window: creation, export, report and settings page.
#include "statistics/ui/StatForm.h"

#include <QDialog>
#include <QLabel>

#include "platform/Colors.h"
#include "statistics/SummaryStatisticsExport.h"
#include "statistics/SummaryStatisticsLayout.h"
#include "statistics/SummaryStatisticsReport.h"
#include "statistics/ui/StatReportLayout.h"

namespace zelt {

namespace {

AnalysisWindowTraits StatTraits() {
    AnalysisWindowTraits traits;
    traits.kind = Launcher::Statistics;
    traits.formName = "StatForm";
    traits.caption = kStatFormCaption;
    traits.settingsPage = kStatSettingsPage;
    traits.reportTitle = kStatReportTitle;
    traits.chartCount = 0;
    traits.segmentGuardTexts = SegmentGuardTexts::Long;
    return traits;
}

}  // namespace

TStatForm::TStatForm(QWidget* parent) : TAnalysisFrame(StatTraits(), parent) {
    BuildGrids();
}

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

void TStatForm::WriteTextExport(const std::string& path) {
    WriteSummaryStatisticsExport(path, data_);
}

std::unique_ptr<platform::ReportLayout> TStatForm::CreateReportLayout(ReportPaper paper) const {
    return paper == ReportPaper::A4 ? TStatQRForm() : TStatQRLForm();
}

void TStatForm::FillReport(platform::ReportLayout& layout) {
    FillStatReport(layout, grid_, Var);
}

void TStatForm::FillPreferencesPage(QDialog& settings) {
    const StatColours colours = StatColoursOf(ActiveSet());
    const std::pair<const char*, int32_t> edits[] = {{"SPanelEdit", colours.panel},
                                                     {"SGridEdit", colours.subtitlesBack},
                                                     {"STitleEdit", colours.title},
                                                     {"SResults1Edit", colours.results}};
    for (const auto& [name, colour] : edits) {
        QWidget* edit = settings.findChild<QWidget*>(name);
        if (!edit) continue;
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, platform::ColorFromDisplaySet(colour));
        edit->setPalette(palette);
    }
}

}  // namespace zelt
