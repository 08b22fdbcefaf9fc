// The trend window: creation, display settings, menus, tool buttons, export and reports.
#include "statistics/ui/TrendForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include "common/ui/MainWindowCommands.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/Report.h"
#include "platform/ReportChartCopy.h"
#include "platform/ReportTextFill.h"
#include "platform/ToolGlyphs.h"
#include "statistics/TrendExport.h"
#include "statistics/TrendReport.h"
#include "statistics/ui/TrendLooks.h"
#include "statistics/ui/TrendReportLayout.h"

namespace zelt {

namespace {

AnalysisWindowTraits TrendTraits() {
    AnalysisWindowTraits traits;
    traits.kind = Launcher::Trend;
    traits.formName = "TrendForm";
    traits.caption = kTrendFormCaption;
    traits.settingsPage = kTrendSettingsPage;
    traits.reportTitle = kTrendReportTitle;
    traits.chartCount = 2;
    return traits;
}

QIcon ToggleIcon(TrendToggle toggle) {
    switch (toggle) {
        case TrendToggle::Whole:
            return ToolIcon(ToolGlyph::Trend);
        case TrendToggle::Zoomed:
            return ToolIcon(ToolGlyph::Zoom);
        case TrendToggle::Segments:
            return ToolIcon(ToolGlyph::Segmented);
        case TrendToggle::Tachogram:
            return ToolIcon(ToolGlyph::TimeDiagram);
        default:
            return ToolIcon(ToolGlyph::ShowSegments);
    }
}

}  // namespace

TTrendForm::TTrendForm(QWidget* parent) : TAnalysisFrame(TrendTraits(), parent) {
    BuildCharts();
    BuildPanel();
    BuildToolButtons();
    BuildPrintItems();
    if (auto* menu = findChild<QMenuBar*>("MainMenu")) AddDisplayMenu(*menu);
}

void TTrendForm::BuildToolButtons() {
    for (const TrendToggleInfo& info : kTrendToggles) {
        if (!info.button) continue;
        QAbstractButton* button =
            AddToolButton(info.button, info.buttonHint, ToggleIcon(info.toggle));
        button->setCheckable(true);
        const TrendToggle toggle = info.toggle;
        connect(button, &QAbstractButton::clicked, this,
                [this, toggle] { ToggleButtonClick(toggle); });
    }
    QAbstractButton* values = AddToolButton("sbValues", "Measurement ON/OFF", MeasurementIcon());
    values->setCheckable(true);
    connect(values, &QAbstractButton::clicked, this, &TTrendForm::sbValuesClick);
    connect(AddToolButton("SpeedButton3", "Print Trend Statistics", TableReportIcon(false)),
            &QAbstractButton::clicked, this, &TTrendForm::SpeedButton3Click);
    connect(AddToolButton("SpeedButton4", "Print Trend Statistics Preview", TableReportIcon(true)),
            &QAbstractButton::clicked, this, &TTrendForm::SpeedButton4Click);
}

void TTrendForm::BuildPrintItems() {
    QMenu* file = FileMenu();
    QAction* slide = MenuItem("PrintGraph1asSlide1");
    QAction* setup = MenuItem("FilePrintSetupItem");
    if (!file || !slide || !setup) return;
    auto insert = [&](QAction* before, const char* name, const char* caption, auto handler) {
        auto* item = new QAction(caption, file);
        item->setObjectName(name);
        file->insertAction(before, item);
        connect(item, &QAction::triggered, this, handler);
    };
    insert(slide, "PrintForm2", "Ptrint Trend Statistics", &TTrendForm::SpeedButton3Click);
    insert(setup, "PrintTrendStatisticsPreview1", "Print Trend Statististics Preview",
           &TTrendForm::SpeedButton4Click);
}

void TTrendForm::AddDisplayMenu(QMenuBar& menu) {
    if (showMenu_) return;
    showMenu_ = new QMenu("&Show", &menu);
    showMenu_->setObjectName("Show1");
    for (const TrendToggleInfo& info : kTrendToggles) {
        if (info.toggle == TrendToggle::Grid) showMenu_->addSeparator();
        QAction* item = showMenu_->addAction(info.menuCaption);
        item->setObjectName(info.menuName);
        item->setCheckable(true);
        const TrendToggle toggle = info.toggle;
        connect(item, &QAction::triggered, this, [this, toggle] { ShowItemClick(toggle); });
    }
    const auto* analyse = menu.findChild<QMenu*>("Analyse1");
    menu.insertMenu(analyse ? analyse->menuAction() : nullptr, showMenu_);
}

void TTrendForm::CreationSteps() {
    measureMode_ = false;
    for (QWidget* caption : segmentCaptions_) caption->setEnabled(false);
    for (const char* name : kSegmentValueLabels) valueLabels_.at(name)->hide();
    for (const char* name : {"SpeedButton3", "SpeedButton4"}) ToolButton(name)->setEnabled(true);
    for (const char* name : {"PrintForm2", "PrintTrendStatisticsPreview1"})
        MenuItem(name)->setEnabled(true);
    Var.AutoScaleBoxReady = 0;
    CheckYAuto->setChecked(Var.YAutoScale == 1);
    Var.AutoScaleBoxReady = 1;
}

std::optional<ChartStyleSlots> TTrendForm::StyleSlots(int) const {
    return kTrendChartStyleSlots;
}

void TTrendForm::ApplyOwnSettings() {
    for (int graph : {1, 2}) ApplyAxes(graph);
    flags_ = ReadTrendFlags(Var.CommonSet);
    ShowFlags();
    ApplySeriesColours();
    ShowZoomAvailability();
    for (const char* name : {"sbSeg", "sbValues"}) ToolButton(name)->setEnabled(true);
}

void TTrendForm::ShowZoomAvailability() {
    const bool zoomed = Var.ZoomActive != 0;
    MenuItem("Trend2")->setEnabled(zoomed);
    ToolButton("sbZoomed")->setEnabled(zoomed);
    for (QWidget* caption : rangeCaptions_) caption->setEnabled(zoomed);
    for (const char* name : kRangeValueLabels) valueLabels_.at(name)->setVisible(zoomed);
}

void TTrendForm::ShowFlags() {
    for (const TrendToggleInfo& info : kTrendToggles) {
        if (info.button) ToolButton(info.button)->setChecked(flags_[info.toggle]);
        MenuItem(info.menuName)->setChecked(flags_[info.toggle]);
    }
    for (int graph : {1, 2}) {
        Chart(graph).leftAxis().setGridVisible(flags_[TrendToggle::Grid]);
        Chart(graph).bottomAxis().setGridVisible(flags_[TrendToggle::Grid]);
    }
}

std::optional<TextExportFormat> TTrendForm::ExportFormat() const {
    return TextExportFormat{kTrendExportFilter, kTrendExportExtension};
}

void TTrendForm::WriteTextExport(const std::string& path) {
    ChartTrend->update();
    Chart2->update();
    WriteTrendExport(path, data_);
}

std::unique_ptr<platform::ReportLayout> TTrendForm::CreateReportLayout(ReportPaper paper) const {
    return paper == ReportPaper::A4 ? TTrendQRForm() : TTrendQRLForm();
}

void TTrendForm::FillReport(platform::ReportLayout& layout) {
    platform::ApplyReportTexts(TrendGraphsReport(data_, Var), layout);
}

std::unique_ptr<platform::ReportLayout> TTrendForm::PrintForm2Click() {
    std::unique_ptr<platform::ReportLayout> layout =
        ReportPaperOf(Var.ReportFormat) == ReportPaper::A4 ? TTrendQR2Form() : TTrendQR2LForm();
    const MainWindowCommands* main = MainCommandsTarget();
    if (const platform::Chart* logo = main ? main->LogoChart() : nullptr)
        if (auto* target = layout->find<platform::ReportChart>("QRChart3"))
            platform::CopyChartToReport(*target, *logo);
    platform::ApplyReportTexts(TrendTableReport(data_, Var), *layout);
    return layout;
}

void TTrendForm::PrintOrPreviewTable(bool print) {
    std::unique_ptr<platform::ReportLayout> layout;
    {
        const platform::BusyCursor busy;
        layout = PrintForm2Click();
    }
    if (print)
        platform::PrintReport(*layout, this);
    else
        platform::PreviewReport(*layout);
}

void TTrendForm::SpeedButton3Click() {
    PrintOrPreviewTable(true);
}

void TTrendForm::SpeedButton4Click() {
    PrintOrPreviewTable(false);
}

}  // namespace zelt
