// The histogram window: creation, display settings, parameters and scales, the class-interval
// dialog, export, report and settings page.
#include "statistics/ui/HistForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableWidget>

#include "analysis/AnalysisAxisRules.h"
#include "common/ui/SharedDialogs.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "statistics/BeatStatistics.h"
#include "statistics/HistogramExport.h"
#include "statistics/HistogramReport.h"
#include "statistics/ui/BarDlgForm.h"
#include "statistics/ui/HistReportLayout.h"

namespace zelt {

namespace {

AnalysisWindowTraits HistTraits() {
    AnalysisWindowTraits traits;
    traits.kind = Launcher::Histogram;
    traits.formName = "HistForm";
    traits.caption = kHistFormCaption;
    traits.settingsPage = kHistSettingsPage;
    traits.reportTitle = kHistReportTitle;
    traits.chartCount = 2;
    return traits;
}

// The colour edits of the histogram page of the settings window and their display-set slots.
constexpr std::pair<const char*, int> kPreferenceColours[] = {
    {"Edit147", 146}, {"Edit148", 147}, {"Edit149", 148}, {"Edit150", 149},
    {"Edit151", 150}, {"Edit152", 151}, {"Edit153", 152}, {"Edit154", 153},
    {"Edit155", 154}, {"Edit156", 155}, {"Edit157", 156},
};
constexpr std::pair<const char*, int> kPreferenceChecks[] = {
    {"CheckHNB", 158}, {"CheckHGV", 159}, {"CheckHWP", 160},
    {"CheckRG", 161},  {"CheckPV", 162},  {"CheckHWG", 163},
};
constexpr std::pair<const char*, int> kPreferenceLists[] = {{"ComboHGrad", 157},
                                                            {"ComboPattern", 164}};

}  // namespace

THistForm::THistForm(QWidget* parent) : TAnalysisFrame(HistTraits(), parent) {
    BuildCharts();
    BuildToolButtons();
    BuildValuePanel();
    BuildClassTables();
    BuildGraphMenu();
    // This window's print items carry the short captions.
    MenuItem("FilePrintItem")->setText("&Print");
    MenuItem("FilePrintPreviewItem")->setText("Print Pre&view");
}

void THistForm::CreationSteps() {
    const platform::BusyCursor busy;
    Var.AutoScaleBoxReady = 0;
    CheckYAuto->setChecked(Var.YAutoScale == 1);
    SGrid1->hide();
    SGrid2->hide();
    AnalysisBeatRange();
    Var.AutoScaleBoxReady = 1;
}

void THistForm::CreationFinished() {
    NarisiHist();
}

std::optional<ChartStyleSlots> THistForm::StyleSlots(int) const {
    ChartStyleSlots style;
    style.background = 147;
    style.gradientVisible = 159;
    style.gradientStart = 148;
    style.gradientDirection = 157;
    style.backWall = 146;
    style.backWallTransparent = 158;
    style.grid = 154;
    style.axis = 155;
    style.title = 156;
    return style;
}

void THistForm::ApplyOwnSettings() {
    for (int graph : {1, 2}) ApplyChartTexts(graph);
    Hist.flags = LoadHistogramFlags(ActiveSet(), Var.CommonSet, Hist.flags.showTable);
    ApplySeriesStyle();
    ApplyBarWidth();
}

void THistForm::AfterDisplaySetChange() {
    NarisiHist();
}

void THistForm::AfterPreferences(bool accepted) {
    if (accepted) RecomputeBothGraphs(false);
    NarisiHist();
}

void THistForm::FillPreferencesPage(QDialog& settings) {
    const DisplaySet& set = ActiveSet();
    for (const auto& [name, slot] : kPreferenceColours)
        if (QWidget* edit = settings.findChild<QWidget*>(name)) {
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, platform::ColorFromDisplaySet(set[slot]));
            edit->setPalette(palette);
        }
    for (const auto& [name, slot] : kPreferenceChecks)
        if (auto* check = settings.findChild<QCheckBox*>(name)) check->setChecked(set[slot] == 1);
    for (const auto& [name, slot] : kPreferenceLists)
        if (QWidget* list = settings.findChild<QWidget*>(name))
            list->setProperty("currentIndex", set[slot]);
}

void THistForm::Recompute() {
    for (int graph : {1, 2})
        ChartOf(graph)->bottomAxis().setTitle(
            platform::ToQ(ValueAxisTitle(Var.InputFormat, HistogramChannel(graph))));
    RecomputeBothGraphs(true);
}

void THistForm::IzracunajHist() {
    const platform::BusyCursor busy;
    ComputeHistogramStatistics();
}

void THistForm::IzberiHist(int graph, int slot) {
    const HistogramGraphResult& result = ComputeHistogramOf(graph, slot);
    DrawSeries(graph, result);
    FillLabels();
    FillClassTable(graph, slot);
    xRanges_[static_cast<std::size_t>(graph)] = UpdateHistogramXRange(graph, slot);
    ApplyXRange(graph, xRanges_[static_cast<std::size_t>(graph)]);
}

void THistForm::RecomputeBothGraphs(bool rescanSeries) {
    for (int graph : {1, 2}) {
        const int slot = HistogramChannel(graph);
        if (rescanSeries) ScanAutoScale(graph, slot);
        ApplyXRange(graph, UpdateHistogramXRange(graph, slot));
    }
    IzracunajHist();
    for (int graph : {1, 2}) {
        const int slot = HistogramChannel(graph);
        ParameterMedian(slot);
        IzberiHist(graph, slot);
    }
}

void THistForm::CheckYAutoClick() {
    if (Var.AutoScaleBoxReady != 1) return;
    Var.YAutoScale = CheckYAuto->isChecked() ? 1 : 0;
    RecomputeBothGraphs(false);
}

void THistForm::SetBarWidth1Click() {
    auto* dialog = qobject_cast<TBarDlgForm*>(BarDlgForm.data());
    if (!dialog) {
        dialog = findChild<TBarDlgForm*>();
        if (!dialog) dialog = new TBarDlgForm(this);
    }
    const ClassIntervalRanges ranges{Hist.HistXMin[1], Hist.HistXMax[1], Hist.HistXMin[2],
                                     Hist.HistXMax[2]};
    dialog->load(ClassIntervalDialogTextsOf(Var), ranges);
    if (platform::Dialogs().exec(*dialog) == QDialog::Accepted) {
        StoreClassIntervalEntry(Var, Var.InputFormat, Var.Channel1, Var.Channel2, dialog->entry());
        RecomputeBothGraphs(false);
        NarisiHist();
    }
    for (platform::Chart* chart : {ChartHist, Chart2}) chart->update();
}

void THistForm::SpinEdit1Change(int percent) {
    Hist.flags.barWidth = percent;
    Var.CommonSet[kHistBarWidthSlot] = percent;
    ApplyBarWidth();
}

std::optional<TextExportFormat> THistForm::ExportFormat() const {
    return TextExportFormat{kHistogramExportFilter, kHistogramExportExtension};
}

void THistForm::WriteTextExport(const std::string& path) {
    for (platform::Chart* chart : {ChartHist, Chart2}) chart->update();
    WriteHistogramExport(path, CollectHistogramExport(Var, Hist));
}

std::unique_ptr<platform::ReportLayout> THistForm::CreateReportLayout(ReportPaper paper) const {
    return paper == ReportPaper::A4 ? THistQRForm() : THistQRLForm();
}

void THistForm::FillReport(platform::ReportLayout& layout) {
    FillHistReport(layout, HistogramReport(CollectHistogramExport(Var, Hist), Var));
}

void THistForm::BuildGraphMenu() {
    // The frame builds its menus while it is constructed, before this window's hooks exist, so
    // the "&Graph" menu goes in afterwards, between "&File" and "Analyse".
    auto* bar = findChild<QMenuBar*>("MainMenu");
    auto* analyse = bar->findChild<QMenu*>("Analyse1");
    auto* graphMenu = new QMenu("&Graph", bar);
    bar->insertMenu(analyse->menuAction(), graphMenu);
    QMenu& graph = *graphMenu;
    graph.setObjectName("Graph1");
    QMenu& show = *graph.addMenu("&Show");
    show.setObjectName("Show1");
    auto add = [this](QMenu& into, const char* name, const char* caption,
                      void (THistForm::*handler)(), bool checkable) {
        QAction* item = into.addAction(caption);
        item->setObjectName(name);
        item->setCheckable(checkable);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    add(show, "Bar1", "&Bar", &THistForm::Bar1Click, true);
    add(show, "Line1", "&Line", &THistForm::Line1Click, true);
    add(show, "Both1", "B&oth", &THistForm::Both1Click, true);
    add(show, "None1", "&None", &THistForm::None1Click, true);
    graph.addSeparator();
    add(graph, "GaussFit1", "G&auss Fit", &THistForm::GaussFit1Click, true);
    add(graph, "ShowStatistics1", "Show Statistics", &THistForm::ShowStatistics1Click, true);
    graph.addSeparator();
    add(graph, "ShowTable1", "Show Table", &THistForm::ShowTable1Click, true);
    graph.addSeparator();
    add(graph, "SetBarWidth1", "Set Class Interval", &THistForm::SetBarWidth1Click, false);
    graph.addSeparator();
    add(graph, "Grid1", "Grid", &THistForm::Grid1Click, true);
}

}  // namespace zelt
