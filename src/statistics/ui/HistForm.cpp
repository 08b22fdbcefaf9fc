// The histogram window: creation, display settings, parameters and scales, the class-interval
// dialog, export, report and settings page.
#include "statistics/ui/HistForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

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
#include "statistics/HistogramTexts.h"
#include "statistics/ui/BarDlgForm.h"
#include "statistics/ui/HistReportLayout.h"

namespace zelt {

namespace {

// Sets up the frame for a two-chart window: the histogram launcher, one report built from
// HistReportLayouts, and a frame-made autoscale box whose object name is "CheckYAuto" but whose
// caption reads "X AutoScale".
AnalysisWindowTraits HistTraits() {
    AnalysisWindowTraits traits;
    traits.kind = Launcher::Histogram;
    traits.formName = "HistForm";
    traits.caption = kHistFormCaption;
    traits.settingsPage = kHistSettingsPage;
    traits.chartCount = 2;
    AnalysisReport report;
    report.title = kHistReportTitle;
    report.layouts = HistReportLayouts();
    traits.reports = {report};
    traits.autoScaleBox = AutoScaleBoxSpec{"CheckYAuto", "X AutoScale", true, true};
    // Object names of the chart-editor items the frame looks after for this window.
    traits.chartEditorItems = {"ChartEditor2", "Graph1ChartEditor1"};
    return traits;
}

}  // namespace

// BuildCharts must run before BuildClassTables, which parents each table to ChartOf(graph), and
// before anything that reads ChartHist or Chart2; CheckYAuto is only a handle on the box the frame
// made from the traits.
THistForm::THistForm(QWidget* parent) : TAnalysisFrame(HistTraits(), parent) {
    BuildCharts();
    BuildToolButtons();
    BuildValuePanel();
    BuildClassTables();
    BuildGraphMenu();
    CheckYAuto = AutoScaleBox();
    CheckYAuto->setToolTip("X Axis Autoscale");
}

// creating_ stays true until CreationFinished so that ShowClassHistograms defers its warning box;
// the tables start hidden and NarisiHist later shows them only if showTable is set.
void THistForm::CreationSteps() {
    creating_ = true;
    const platform::BusyCursor busy;
    SGrid1->hide();
    SGrid2->hide();
    AnalysisBeatRange();
}

// NarisiHist brings tables, buttons, menu checks and series visibility in line with the loaded
// flags; only after that do later refusals show at once.
void THistForm::CreationFinished() {
    NarisiHist();
    creating_ = false;
}

// Both graphs share the same display-set slot numbers, so the graph argument is ignored.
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

// Chart texts first, then the flags are reloaded from the active and common sets while the current
// showTable is carried over; style and bar width come last because ApplyBarWidth reads
// flags.barWidth.
void THistForm::ApplyOwnSettings() {
    for (int graph : {1, 2}) ApplyChartTexts(graph);
    Hist.flags = LoadHistogramFlags(ActiveSet(), Var.CommonSet, Hist.flags.showTable);
    ApplySeriesStyle();
    ApplyBarWidth();
}

void THistForm::AfterDisplaySetChange() {
    NarisiHist();
}

// A rejected preferences dialog leaves the computed histograms as they are, but the flags are
// still reapplied.
void THistForm::AfterPreferences(bool accepted) {
    if (accepted) RecomputeBothGraphs(false);
    NarisiHist();
}

// The bottom-axis titles follow the input format and each graph's channel, and then everything is
// recomputed with the series rescanned.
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

// The order matters: series and peak first, then labels (which lay the window out), the class
// table, and finally the x range, whose bar-width-based span uses the class width of this graph's
// channel.
void THistForm::IzberiHist(int graph, int slot) {
    const HistogramGraphResult& result = ComputeHistogramOf(graph, slot);
    DrawSeries(graph, result);
    FillLabels(graph);
    FillClassTable(graph, slot);
    ApplyXRange(graph, UpdateHistogramXRange(graph, slot));
}

// The x ranges are settled first, then the moments of every slot, then each graph's median, and
// only then the class histograms, which use both the moments and the medians.
void THistForm::RecomputeBothGraphs(bool rescanSeries) {
    // The axes take the ranges when IzberiHist draws each graph.
    UpdateHistogramXRanges(rescanSeries);
    IzracunajHist();
    for (int graph : {1, 2}) ParameterMedian(HistogramChannel(graph));
    ShowClassHistograms();
}

// Both graphs are drawn even when a grid is refused; TooManyClassesText returns an empty string
// when there is nothing to report.
void THistForm::ShowClassHistograms() {
    for (int graph : {1, 2}) IzberiHist(graph, HistogramChannel(graph));
    const std::string refusal = TooManyClassesText(Var, Hist);
    if (refusal.empty()) return;
    // The lambda holds its own copy of the message text, so a call deferred through the zero-delay
    // timer still has it after refusal goes out of scope.
    const auto tell = [this, text = platform::ToQ(refusal)] {
        platform::ShowMessage(this, text, platform::MsgIcon::Warning);
    };
    // While the window is being created, the main window around it has not yet swapped its
    // own menu and tool bar for the window's: a box shown now would stand over both.
    if (creating_)
        QTimer::singleShot(0, this, tell);
    else
        tell();
}

// The ticked state itself is not read: the x ranges are recomputed from the settings, without
// rescanning the series.
void THistForm::AutoScaleChanged(bool) {
    RecomputeBothGraphs(false);
}

// Reuses the dialog held in BarDlgForm, or one already parented to this window, and otherwise
// makes one as a child so that later calls find it; it is loaded with the current x limits of
// slots 1 and 2.
void THistForm::SetBarWidth1Click() {
    auto* dialog = qobject_cast<TBarDlgForm*>(BarDlgForm.data());
    if (!dialog) {
        dialog = findChild<TBarDlgForm*>();
        if (!dialog) dialog = new TBarDlgForm(this);
    }
    const ClassIntervalRanges ranges{Hist.HistXMin[1], Hist.HistXMax[1], Hist.HistXMin[2],
                                     Hist.HistXMax[2]};
    dialog->load(ClassIntervalDialogTextsOf(Var), ranges);
    // Only an accepted dialog stores the new class-interval entry for the input format and both
    // channels and redraws; both charts are repainted either way.
    if (platform::Dialogs().exec(*dialog) == QDialog::Accepted) {
        StoreClassIntervalEntry(Var, Var.InputFormat, Var.Channel1, Var.Channel2, dialog->entry());
        ShowClassHistograms();
        NarisiHist();
    }
    for (platform::Chart* chart : {ChartHist, Chart2}) chart->update();
}

// The percent is kept both in the flags and in the common set; ApplyBarWidth writes it back into
// SpinEdit1 under a signal blocker, so this handler is not re-entered.
void THistForm::SpinEdit1Change(int percent) {
    Hist.flags.barWidth = percent;
    Var.CommonSet[kHistBarWidthSlot] = percent;
    ApplyBarWidth();
}

std::optional<TextExportFormat> THistForm::ExportFormat() const {
    return TextExportFormat{kHistogramExportFilter, kHistogramExportExtension};
}

// Both charts are repainted before the export is collected from Var and Hist; the filter index is
// not used because there is only one format.
void THistForm::WriteTextExport(const std::string& path, int) {
    for (platform::Chart* chart : {ChartHist, Chart2}) chart->update();
    WriteHistogramExport(path, CollectHistogramExport(Var, Hist));
}

// There is only one report, so its index is ignored.
void THistForm::FillReport(int, platform::ReportLayout& layout) {
    FillHistReport(layout, HistogramReport(CollectHistogramExport(Var, Hist), Var));
}

// Each item runs a member handler through a bound member pointer; every item except "Set Class
// Interval" is checkable, and their check marks are set by NarisiHist rather than by the click.
void THistForm::BuildGraphMenu() {
    QMenu& graph = *AddDisplayMenu("&Graph", "Graph1");
    QMenu& show = *graph.addMenu("&Show");
    show.setObjectName("Show1");
    auto add = [this](QMenu& into, const char* name, const char* caption,
                      void (THistForm::*handler)(), bool checkable) {
        QAction* item =
            AddMenuItem(into, name, caption, {}, [this, handler] { (this->*handler)(); });
        item->setCheckable(checkable);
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
