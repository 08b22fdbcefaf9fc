// The trend window: creation, display settings, display toggles, measurement mode, export and
// reports.
#include "statistics/ui/TrendForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

#include "platform/Chart.h"
#include "platform/CommandGuard.h"
#include "platform/ReportTextFill.h"
#include "platform/ToolGlyphs.h"
#include "statistics/TrendExport.h"
#include "statistics/TrendReport.h"
#include "statistics/ui/TrendLooks.h"
#include "statistics/ui/TrendReportLayout.h"

namespace zelt {

namespace {

// Builds the coefficient-table report. It is marked not to copy the graphs. Its print entry names
// the menu item "PrintTrendStatistics1", which OrderPrintItems later moves in the File menu.
AnalysisReport TableReport() {
    AnalysisReport report;
    report.title = kTrendReportTitle;
    report.copiesGraphs = false;
    report.layouts = TrendTableLayouts();
    report.print = {"SpeedButton3", "Print Trend Statistics", "PrintTrendStatistics1",
                    "Ptrint Trend Statistics", ""};
    report.preview = {"SpeedButton4", "Print Trend Statistics Preview",
                      "PrintTrendStatisticsPreview1", "Print Trend Statististics Preview", ""};
    return report;
}

// The report order here fixes the report index used by FillReport: index 0 is the graphs report
// and index 1 is this file's table report. chartCount of 2 matches the two charts BuildCharts
// creates.
AnalysisWindowTraits TrendTraits() {
    AnalysisWindowTraits traits;
    traits.kind = Launcher::Trend;
    traits.formName = "TrendForm";
    traits.caption = kTrendFormCaption;
    traits.settingsPage = kTrendSettingsPage;
    traits.chartCount = 2;
    traits.reports = {GraphsReport(kTrendReportTitle, TrendGraphsLayouts()), TableReport()};
    traits.autoScaleBox = AutoScaleBoxSpec{"CheckYAuto", "Y AutoScale", true, true};
    traits.chartEditorItems = {"ChartEditor1", "Graph1ChartEditor1"};
    return traits;
}

// Called only for toggles that have a tool button. Whole, Zoomed, Segments and Tachogram get their
// own glyphs, and every other toggle falls through to the ShowSegments glyph.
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

// The charts, panel and toggles are built before OrderPrintItems, which works on menu items that
// must already exist. CheckYAuto is taken from the base frame's autoscale box, which is described
// by traits.autoScaleBox.
TTrendForm::TTrendForm(QWidget* parent) : TAnalysisFrame(TrendTraits(), parent) {
    BuildCharts();
    BuildPanel();
    BuildToggles();
    OrderPrintItems();
    CheckYAuto = AutoScaleBox();
    CheckYAuto->setToolTip("Y Axis Autoscale");
}

// An entry without a button gets an empty button name. The pointer into flags_ lets the bound
// display flag read and write this form's own flag for the toggle.
DisplayFlag TTrendForm::FlagOf(const TrendToggleInfo& info) {
    return {info.button ? info.button : "", info.menuName, info.commonSlot, &flags_[info.toggle]};
}

// Each table entry gets a tool button only when it names one, and always gets a Show menu item. A
// separator goes before the Grid item. Every binding redraws through NarisiTrend.
void TTrendForm::BuildToggles() {
    QMenu* show = AddDisplayMenu("&Show", "Show1");
    for (const TrendToggleInfo& info : kTrendToggles) {
        if (info.button) AddToggleButton(info.button, info.buttonHint, ToggleIcon(info.toggle));
        if (info.toggle == TrendToggle::Grid) show->addSeparator();
        AddMenuItem(*show, info.menuName, info.menuCaption, {}, nullptr);
        BindDisplayFlag(FlagOf(info), [this] { NarisiTrend(); });
    }
    // The measurement button is wired through platform::Guarded rather than being bound as a
    // display flag, because it switches a whole mode instead of one flag.
    connect(AddToggleButton("sbValues", "Measurement ON/OFF", MeasurementIcon()),
            &QAbstractButton::clicked, this, platform::Guarded(this, &TTrendForm::sbValuesClick));
}

void TTrendForm::OrderPrintItems() {
    // The table report's print item follows "&Print Graphs", before the slide.
    QMenu* file = FileMenu();
    QAction* table = MenuItem("PrintTrendStatistics1");
    QAction* slide = MenuItem("PrintGraph1asSlide1");
    // If the File menu or either item is missing, the menu order is left as it is.
    if (!file || !table || !slide) return;
    // Removing and reinserting the action places the table item directly before the slide item.
    file->removeAction(table);
    file->insertAction(slide, table);
}

// The window starts outside measurement mode. The segment captions are disabled and the segment
// values are hidden until sbValuesClick turns them on.
void TTrendForm::CreationSteps() {
    measureMode_ = false;
    for (QWidget* caption : segmentCaptions_) caption->setEnabled(false);
    // std::map::at throws if BuildPanel did not create a label of that name.
    for (const char* name : kSegmentValueLabels) valueLabels_.at(name)->hide();
}

std::optional<ChartStyleSlots> TTrendForm::StyleSlots(int graph) const {
    return TrendChartStyleSlots(graph);
}

// The flags are read back from Var.CommonSet before ShowFlags, so the buttons, menu items and
// grids show the stored settings. The segment and measurement buttons are enabled only once
// settings have been applied.
void TTrendForm::ApplyOwnSettings() {
    for (int graph : {1, 2}) ApplyAxes(graph);
    flags_ = ReadTrendFlags(Var.CommonSet);
    ShowFlags();
    ApplySeriesColours();
    ShowZoomAvailability();
    for (const char* name : {"sbSeg", "sbValues"}) ToolButton(name)->setEnabled(true);
}

// Any nonzero ZoomActive counts as zoomed. The zoomed menu item, the zoomed button, the range
// captions and the range value labels all follow that one state.
void TTrendForm::ShowZoomAvailability() {
    const bool zoomed = Var.ZoomActive != 0;
    MenuItem("Trend2")->setEnabled(zoomed);
    ToolButton("sbZoomed")->setEnabled(zoomed);
    for (QWidget* caption : rangeCaptions_) caption->setEnabled(zoomed);
    for (const char* name : kRangeValueLabels) valueLabels_.at(name)->setVisible(zoomed);
}

void TTrendForm::ShowFlags() {
    for (const TrendToggleInfo& info : kTrendToggles)
        ShowDisplayFlag(FlagOf(info), flags_[info.toggle]);
    for (int graph : {1, 2}) {
        // Grid visibility is applied to both axes of both charts. This is the same step
        // NarisiTrend repeats on every redraw.
        Chart(graph).leftAxis().setGridVisible(flags_[TrendToggle::Grid]);
        Chart(graph).bottomAxis().setGridVisible(flags_[TrendToggle::Grid]);
    }
}

// The bool is ignored. Rebuilding the series and redrawing reads Var.YAutoScale directly.
void TTrendForm::AutoScaleChanged(bool) {
    DefinirajSerije();
    NarisiTrend();
}

QStringList TTrendForm::MeasurementLockedCommands() const {
    // These are the commands disabled while measuring: every parameter and launcher button, the
    // file and print buttons, every toggle button, the four menus with their named items, and
    // About1.
    QStringList names = ParameterButtonNames() + LauncherButtonNames();
    names << "SbOpen"
          << "SbExit"
          << "SbSaveAs"
          << "SbPrint"
          << "sbPreview"
          << "SpeedButton3"
          << "SpeedButton4";
    for (const TrendToggleInfo& info : kTrendToggles)
        if (info.button) names << info.button;
    // The menus with their items, so that no shortcut of theirs acts either.
    for (const char* name : {"File1", "Show1", "Analyse1", "Options1"}) {
        names << name;
        // Each of the four menus must exist, because the findChild result is dereferenced. Items
        // without an object name, such as separators, are skipped.
        for (const QAction* item : findChild<QMenu*>(name)->actions())
            if (!item->objectName().isEmpty()) names << item->objectName();
    }
    names << "About1";
    return names;
}

void TTrendForm::sbValuesClick() {
    const bool on = ToolButton("sbValues")->isChecked();
    // A click that leaves the button in the current mode does nothing. This keeps the commands
    // from being locked twice or unlocked twice.
    if (on == measureMode_) return;
    measureMode_ = on;
    if (on) {
        LockCommands(MeasurementLockedCommands());
        // EnterTrendMeasurement returns the state that LeaveTrendMeasurement later needs to
        // restore the flags. It is kept in measureHold_ until the mode is left.
        measureHold_ = EnterTrendMeasurement(flags_);
    } else {
        UnlockCommands();
        LeaveTrendMeasurement(flags_, measureHold_);
    }
    for (QWidget* caption : segmentCaptions_) caption->setEnabled(on);
    for (const char* name : kSegmentValueLabels) valueLabels_.at(name)->setVisible(on);
    // After the switch, the Tachogram and Segments toggles are shown again from flags_.
    for (TrendToggle toggle : {TrendToggle::Tachogram, TrendToggle::Segments})
        ShowDisplayFlag(FlagOf(TrendToggleOf(toggle)), flags_[toggle]);
    NarisiTrend();
}

std::optional<TextExportFormat> TTrendForm::ExportFormat() const {
    // An export format is always offered, so the text export is never unavailable for this window.
    return TextExportFormat{kTrendExportFilter, kTrendExportExtension, -1};
}

// The filter index is ignored. Both charts are updated before data_ is written.
void TTrendForm::WriteTextExport(const std::string& path, int) {
    ChartTrend->update();
    Chart2->update();
    WriteTrendExport(path, data_);
}

void TTrendForm::FillReport(int report, platform::ReportLayout& layout) {
    // Report 0 gets the graphs texts, and any other index gets the table texts.
    platform::ApplyReportTexts(
        report == 0 ? TrendGraphsReport(data_, Var) : TrendTableReport(data_, Var), layout);
}

}  // namespace zelt
