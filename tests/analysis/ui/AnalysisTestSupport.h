// Stand-ins for the analysis-window tests: a main window that records the commands the windows
// call and opens analysis windows through the real launch protocol, a two-chart analysis window
// that records its hooks, and the installed display sets.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <string>
#include <vector>

#include "analysis/ui/AnalysisFrame.h"
#include "analysis/ui/AnalysisWindows.h"
#include "common/Errors.h"
#include "common/TextFile.h"
#include "common/ui/ChartEditorDialog.h"
#include "common/ui/MainWindowCommands.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/AnalysisLaunch.h"
#include "mainwindow/TimeDiagramCharts.h"
#include "model/DisplaySetFiles.h"
#include "platform/Chart.h"
#include "platform/Dialogs.h"
#include "platform/ReportLayout.h"

namespace zelt::testing {

// Runs the deletions that closed windows asked for.
inline void ProcessDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Display sets 1..3 as installed.
inline void LoadInstalledDisplaySets() {
    const char* files[] = {"", "ZELTstan.vmz", "ZELTpres.vmz", "ZELTcust.vmz"};
    for (int set = 1; set <= 3; ++set) {
        const IntegerFileContent content =
            ParseIntegerFile(ReadWholeFile(std::string(ZELT_SOURCE_DIR "/install/") + files[set]));
        DisplaySet& target = Var.DisplaySets[static_cast<std::size_t>(set)];
        for (std::size_t slot = 0; slot < content.values.size(); ++slot)
            target[slot] = content.values[slot];
    }
    Var.ActiveDisplaySet = 1;
}

// Save As into a folder that does not exist: the error box, no file and no hourglass left.
inline void ExpectFailedExportLeavesNothing(TAnalysisFrame& window, ScriptedDialogsGuard& dialogs,
                                            const QDir& folder) {
    const std::size_t shown = dialogs->messages.size();
    dialogs->saveAnswers.push_back(platform::FileChoice{folder.filePath("missing/export.txt"), 1});
    window.MenuItem("FileSaveAsItem")->trigger();
    ASSERT_EQ(dialogs->messages.size(), shown + 1);
    EXPECT_EQ(dialogs->messages.back().icon, platform::MsgIcon::Error);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The axis titles ("left | bottom") of the chart that the menu item `item` opens the chart
// editor on, or "<no item>" / "<no editor>".
inline QString ChartEditedBy(TAnalysisFrame& window, ScriptedDialogsGuard& dialogs,
                             const char* item) {
    QAction* action = window.MenuItem(item);
    if (action == nullptr) return "<no item>";
    QString titles = "<no editor>";
    dialogs->execAnswers.push_back([&titles](QDialog& dialog) {
        if (auto* editor = dynamic_cast<ChartEditorDialog*>(&dialog))
            titles = editor->leftAxis.title->text() + " | " + editor->bottomAxis.title->text();
        return int(QDialog::Rejected);
    });
    action->trigger();
    return titles;
}

// The window's Options menu names its chart-editor items `graph1Item` and `graph2Item`, with
// their captions, and each opens the editor on its own graph; `goneItem` is no item.
inline void ExpectChartEditorItems(TAnalysisFrame& window, ScriptedDialogsGuard& dialogs,
                                   const char* graph1Item, const char* graph2Item,
                                   const char* goneItem) {
    const struct {
        const char* item;
        const char* caption;
        int graph;
    } cases[] = {{graph1Item, "Graph1 Chart Editor", 1}, {graph2Item, "Graph2 Chart Editor", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_NE(window.MenuItem(c.item), nullptr);
        EXPECT_EQ(window.MenuItem(c.item)->text(), c.caption);
        const platform::Chart& chart = *window.Graph(c.graph);
        EXPECT_EQ(ChartEditedBy(window, dialogs, c.item),
                  chart.leftAxis().title() + " | " + chart.bottomAxis().title());
    }
    EXPECT_EQ(window.MenuItem(goneItem), nullptr);
}

// The main window as the analysis windows see it. Its launchers open windows through the real
// launch protocol; Timedomainplot1Click, FileOpen and FileExit only record themselves (FileExit
// also asks its question and closes on Yes).
class FakeMainWindow : public QMainWindow, public MainWindowCommands {
  public:
    FakeMainWindow() {
        setObjectName("MainForm");
        area = new QMdiArea(this);
        setCentralWidget(area);
        menuBar()->addMenu("&File");
        resize(1100, 720);
        testing::TimeDiagramCharts::Logo(logo);
        previous_ = SetMainCommandsTarget(this);
        show();
    }
    ~FakeMainWindow() override {
        for (QMdiSubWindow* window : area->subWindowList()) delete window;
        SetMainCommandsTarget(previous_);
    }

    void Timedomainplot1Click() override { calls.push_back("Timedomainplot1Click"); }
    void Statistics1Click() override { Launch("Statistics1Click", Launcher::Statistics); }
    void EBars1Click() override { Launch("EBars1Click", Launcher::SegmentedStatistics); }
    void Trend1Click() override { Launch("Trend1Click", Launcher::Trend); }
    void Histogram1Click() override { Launch("Histogram1Click", Launcher::Histogram); }
    void sbScatClick() override { Launch("sbScatClick", Launcher::Scatterogram); }
    void ARClick() override { Launch("ARClick", Launcher::AR); }
    void FFT1Click() override { Launch("FFT1Click", Launcher::FFT); }
    void FileOpen() override { calls.push_back("FileOpen"); }
    void FileExit() override {
        calls.push_back("FileExit");
        if (platform::ShowMessage(this, "Do you wish to exit?", platform::MsgIcon::Information,
                                  platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
            return;
        // The real window closes and the program ends; here it only hides.
        closed = true;
        hide();
    }
    bool MainWindowClosed() const override { return closed; }
    int Width() const override { return width(); }
    QMdiArea* mdiArea() const override { return area; }
    const platform::Chart* LogoChart() const override { return &logo; }

    AnalysisLaunchHost Host() {
        return {this, area, [this] { calls.push_back("showDiagrams"); },
                [this] { calls.push_back("hideDiagrams"); }};
    }

    // The analysis windows open in the area, not counting closed ones.
    std::vector<TAnalysisFrame*> OpenWindows() const {
        std::vector<TAnalysisFrame*> windows;
        for (QMdiSubWindow* child : area->subWindowList())
            if (child->isVisible())
                if (auto* window = qobject_cast<TAnalysisFrame*>(child->widget()))
                    windows.push_back(window);
        return windows;
    }

    QMdiArea* area = nullptr;
    platform::Chart logo;
    std::vector<std::string> calls;
    bool closed = false;

  private:
    void Launch(const char* name, Launcher kind) {
        calls.push_back(name);
        LaunchAnalysis(kind, Host());
    }

    MainWindowCommands* previous_ = nullptr;
};

// A chart window on the frame: two charts with one line each, a graphs report and a table
// report, an export with three filters, own tool-bar controls, a display flag and an autoscale
// box; every hook records its call.
class TestAnalysisWindow : public TAnalysisFrame {
  public:
    static constexpr int kFilterSlot = 98;
    static constexpr int kWholeSlot = 150;

    static AnalysisWindowTraits TraitsOf(Launcher kind) {
        AnalysisWindowTraits traits;
        traits.kind = kind;
        traits.formName = "TestForm";
        traits.caption = "Test Analysis";
        traits.settingsPage = 7;
        traits.chartCount = 2;
        traits.reports = {GraphsReport("Test Analysis", GraphsLayouts()), TableReport()};
        traits.autoScaleBox = AutoScaleBoxSpec{"CheckYAuto", "Y AutoScale", true, true};
        return traits;
    }

    static ReportLayoutPair GraphsLayouts() {
        return {"TTestQRForm",
                "TTestQRLForm",
                platform::PaperOrientation::Portrait,
                {},
                [](platform::ReportLayout& layout) {
                    platform::ReportBand& detail = layout.addBand(platform::BandKind::Detail, 200);
                    detail.add<platform::ReportChart>("QRChart1", {0, 0, 150, 80});
                    detail.add<platform::ReportChart>("QRChart2", {0, 90, 150, 80});
                }};
    }

    // Landscape, with the file name in QRLabel3 and no graphs.
    static AnalysisReport TableReport() {
        AnalysisReport report;
        report.title = "Test Table";
        report.fileNameLabel = "QRLabel3";
        report.copiesGraphs = false;
        report.layouts = {"TTestQR2Form",
                          "TTestQR2LForm",
                          platform::PaperOrientation::Landscape,
                          {},
                          [](platform::ReportLayout& layout) {
                              platform::ReportBand& detail =
                                  layout.addBand(platform::BandKind::Detail, 100);
                              detail.add<platform::ReportLabel>("QRLabel3", {0, 0, 80, 6});
                              detail.add<platform::ReportMemo>("QRMemo1", {0, 10, 150, 80});
                          }};
        report.print = {"SpeedButton3", "Print Table", "PrintForm2", "Print &Table", ""};
        report.preview = {"SpeedButton4", "Print Table Preview", "PrintPreview2",
                          "Print Table Pre&view", ""};
        return report;
    }

    explicit TestAnalysisWindow(Launcher kind = Launcher::Trend) : TAnalysisFrame(TraitsOf(kind)) {
        for (int graph : {1, 2}) {
            auto* chart = new platform::Chart(Client());
            chart->setObjectName(graph == 1 ? "ChartTrend" : "Chart2");
            chart->addSeries(platform::SeriesKind::Line, graph == 1 ? "Source1" : "Source2")
                .setData(std::vector<double>{1, 2, 3}, std::vector<double>{4, 6, 5});
            chart->addSeries(platform::SeriesKind::Line, graph == 1 ? "Fit1" : "Fit2");
            charts[static_cast<std::size_t>(graph)] = chart;
        }
        SetCharts(charts[1], charts[2]);
        AddToggleButton("sbCel", "Trend of Whole File", QIcon());
        for (const char* name : {"sbA", "sbR", "sbP"}) AddToggleButton(name, name, QIcon(), "Type");
        AddToolButton("sbYscale", "Axis Scale", QIcon());
        AddToolCombo("ComboBox1", "Window",
                     {"Rectangular", "Hanning", "Hamming", "FlatTop", "Bartlet", "Blackman",
                      "Exponent", "Bl. Exact", "Bl. Harris", "Chebyshev", "Cosine T.", "Kaiser"},
                     100);
        AddToolLabel("Label5", "% Bar Width");
        AddToolSpinEdit("SpinEdit1", "Smooth Index", 25, 100, 25, 100);
        QMenu* show = AddDisplayMenu("&Show", "Show1");
        AddMenuItem(*show, "Whole1", "&Whole File", {}, nullptr);
        BindDisplayFlag(WholeFlag(), [this] { hooks.push_back("redraw"); });
    }

    DisplayFlag WholeFlag() { return {"sbCel", "Whole1", kWholeSlot, &showWhole}; }

    // For tests that add commands of their own to the window.
    using TAnalysisFrame::AddDisplayCommand;
    using TAnalysisFrame::AddDisplayMenu;
    using TAnalysisFrame::AddMenuItem;

    std::vector<std::string> hooks;
    std::array<platform::Chart*, 3> charts{};
    bool failExport = false;
    uint8_t showWhole = 0;

    // The looks of graph g come from styleSlots 100 + 20 * (g - 1) on.
    static ChartStyleSlots SlotsOf(int graph) {
        const int base = 100 + 20 * (graph - 1);
        ChartStyleSlots styleSlots;
        styleSlots.background = base;
        styleSlots.gradientVisible = base + 1;
        styleSlots.gradientStart = base + 2;
        styleSlots.gradientDirection = base + 3;
        styleSlots.backWall = base + 4;
        styleSlots.backWallTransparent = base + 5;
        styleSlots.grid = base + 6;
        styleSlots.axis = base + 7;
        styleSlots.title = base + 8;
        styleSlots.widerLine = base + 9;
        styleSlots.axisLine = base + 10;
        styleSlots.foot = base + 11;
        styleSlots.widenedSeries = {graph == 1 ? "Fit1" : "Fit2"};
        return styleSlots;
    }

  protected:
    void CreationSteps() override { hooks.push_back("CreationSteps"); }
    void CreationFinished() override { hooks.push_back("CreationFinished"); }
    void Recompute() override { hooks.push_back("Recompute"); }
    std::optional<ChartStyleSlots> StyleSlots(int graph) const override { return SlotsOf(graph); }
    void ApplyOwnSettings() override { hooks.push_back("ApplyOwnSettings"); }
    void AfterDisplaySetChange() override { hooks.push_back("AfterDisplaySetChange"); }
    void AfterPreferences(bool accepted) override {
        hooks.push_back(accepted ? "AfterPreferences OK" : "AfterPreferences Cancel");
    }
    void FillPreferencesPage(TDesktopForm&) override { hooks.push_back("FillPreferencesPage"); }
    void BeforeLeaving() override { hooks.push_back("BeforeLeaving"); }
    void AutoScaleChanged(bool ticked) override {
        hooks.push_back(std::string("AutoScaleChanged ") + (ticked ? "1" : "0"));
    }
    std::optional<TextExportFormat> ExportFormat() const override {
        return TextExportFormat{
            "Test files (*.tst)|*.tst|Test table (*.tst)|*.tst|"
            "Test table - NO Header (*.tst)|*.tst",
            "tst", kFilterSlot};
    }
    void WriteTextExport(const std::string& path, int filterIndex) override {
        if (failExport) throw EInOutError("Cannot write file \"" + path + "\"");
        WriteFileAtomic(path, "filter " + std::to_string(filterIndex) + "\n");
    }
    void FillReport(int report, platform::ReportLayout&) override {
        hooks.push_back("FillReport " + std::to_string(report));
    }
};

// Puts back, when it goes, the windows that a guard below replaced.
class WindowRegistrationGuard {
  public:
    WindowRegistrationGuard(const WindowRegistrationGuard&) = delete;
    WindowRegistrationGuard& operator=(const WindowRegistrationGuard&) = delete;
    ~WindowRegistrationGuard() {
        for (auto& [kind, factory] : saved_) RegisterAnalysisWindow(kind, std::move(factory));
    }

  protected:
    WindowRegistrationGuard() = default;
    void Replace(Launcher kind, AnalysisWindowFactory factory) {
        saved_.emplace_back(kind, RegisterAnalysisWindow(kind, std::move(factory)));
    }

  private:
    std::vector<std::pair<Launcher, AnalysisWindowFactory>> saved_;
};

// Makes TestAnalysisWindow the window of each kind for the lifetime of the guard.
class TestWindowsGuard : public WindowRegistrationGuard {
  public:
    explicit TestWindowsGuard(std::initializer_list<Launcher> kinds) {
        for (Launcher kind : kinds)
            Replace(kind, [kind] { return std::make_unique<TestAnalysisWindow>(kind); });
    }
};

// Leaves each kind without a window for the lifetime of the guard.
class AbsentWindowsGuard : public WindowRegistrationGuard {
  public:
    explicit AbsentWindowsGuard(std::initializer_list<Launcher> kinds) {
        for (Launcher kind : kinds) Replace(kind, {});
    }
};

}  // namespace zelt::testing
