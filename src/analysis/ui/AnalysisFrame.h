// The frame every analysis window is built on: the tool bar with the file commands and the
// launchers of the other analyses, the two columns of parameter buttons that choose the
// parameters of Graph1 and Graph2, the main menu, the display-set commands, the text export,
// the chart exports, the report, help and About, and the roads back to the time diagrams, to
// another recording or out of the program.
//
// A window derives from it, passes its traits and fills in the hooks: what it computes and
// draws, its own display-set slots, its export, its report and what it does before leaving.
// It reads everything from the shared model and frees itself when it is closed.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "analysis/ChartStyleRules.h"
#include "analysis/LaunchGuards.h"
#include "analysis/SwitchGuards.h"
#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"

class QAbstractButton;
class QAction;
class QDialog;
class QIcon;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;

namespace zelt {

namespace platform {
class Chart;
class ColorButton;
class ReportLayout;
}  // namespace platform

// What distinguishes one analysis window in the frame.
struct AnalysisWindowTraits {
    Launcher kind = Launcher::Statistics;  // its own launcher is yellow and inert
    const char* formName = "";             // objectName of the window
    const char* caption = "";
    int settingsPage = 0;          // SettingsPage of its Preferences page
    const char* reportTitle = "";  // QRLabel1 of its report
    int chartCount = 0;            // 0 (no parameter buttons), 1 or 2
    SegmentGuardTexts segmentGuardTexts = SegmentGuardTexts::Short;
};

// What the save dialog of a window's text export offers: "Statistics files (*.txt)|*.txt"
// and "txt".
struct TextExportFormat {
    std::string filter;
    std::string defaultExtension;
};

class TAnalysisFrame : public QWidget {
    Q_OBJECT
  public:
    explicit TAnalysisFrame(const AnalysisWindowTraits& traits, QWidget* parent = nullptr);
    ~TAnalysisFrame() override;

    const AnalysisWindowTraits& Traits() const { return traits_; }

    // The creation sequence; the launcher runs it once the window is shown. An exception stops
    // it and the window stays as far as it got.
    void FormCreate();

    // Layout from the size of the main window.
    void Velikost();
    // Captions, hints and enabled states of the 28 parameter buttons.
    void ImeGumbov();
    // Button colours for Channel1 and Channel2, then the window's recomputation and redraw.
    void Gumbi();
    // The active display set: menu checks, chart looks, then the window's own settings.
    void Opcija();

    // Graph 1 button of `slot` sets Channel1, graph 2 button Channel2; then Gumbi.
    void ParameterClick(int graph, int slot);

    // The launchers: the guard, the main window's launcher, then the window releases itself.
    void SwitchTo(Launcher target);
    void SbStatisticsClick() { SwitchTo(Launcher::Statistics); }
    void sbEBarsClick() { SwitchTo(Launcher::SegmentedStatistics); }
    void SbTrendClick() { SwitchTo(Launcher::Trend); }
    void sbHistogramClick() { SwitchTo(Launcher::Histogram); }
    void sbScatClick() { SwitchTo(Launcher::Scatterogram); }
    void SbARClick() { SwitchTo(Launcher::AR); }
    void sbFFTClick() { SwitchTo(Launcher::FFT); }
    // Time Diagram and Close: back to the time diagrams.
    void Timedomainplot1Click();
    // Another recording, then back to the time diagrams, whether or not one was loaded.
    void SbOpenClick();
    // Back to the time diagrams and the exit question; after No the window is gone.
    void FileExitItemClick();

    void FileSaveAsItemClick();
    void SaveAsBMP1Click();
    void CopytoClipboard1Click();
    void PrintGraph1asSlideClick();
    void FilePrintSetupItemClick();
    void SbPrintClick();
    void SbPreviewClick();
    // The report of the window on the paper ReportFormat asks for, filled.
    std::unique_ptr<platform::ReportLayout> PrintForm1Click();

    void Standard1Click() { SelectDisplaySet(1); }
    void Presentation2Click() { SelectDisplaySet(2); }
    void Custom2Click() { SelectDisplaySet(3); }
    void Preferences1Click();
    void ChartEditorClick(int graph);
    void HelpContents1Click();
    void About1Click();

    // Closes the window; it is freed once the handler that called it has returned.
    void Release();

    // Components by objectName; nullptr when there is none.
    QAction* MenuItem(const QString& name) const;
    QAbstractButton* ToolButton(const QString& name) const;
    platform::ColorButton* ParameterButton(int graph, int slot) const;
    platform::Chart* Graph(int graph) const;

    // Whether the settings window can be shown; until it exists Preferences stays disabled.
    static bool SettingsWindowReady();

  protected:
    // The window's own creation steps, after the frame's layout and commands, before Opcija
    // (the trend and histogram windows tick their autoscale box here, with AutoScaleBoxReady 0
    // while they do).
    virtual void CreationSteps() {}
    // After Opcija and Gumbi: the last creation steps.
    virtual void CreationFinished() {}
    // The tail of Gumbi: recompute and redraw both graphs.
    virtual void Recompute() {}
    // The display-set slots of the look of graph 1 or 2; nothing leaves the chart as it is.
    virtual std::optional<ChartStyleSlots> StyleSlots(int /*graph*/) const { return std::nullopt; }
    // The window's part of Opcija: its colours, CommonSet flags, axis ranges and titles.
    virtual void ApplyOwnSettings() {}
    // What the display-set items redraw after Opcija.
    virtual void AfterDisplaySetChange() {}
    // What the window redraws after its settings page closed; `accepted` unless Cancel.
    virtual void AfterPreferences(bool accepted) {
        if (accepted) AfterDisplaySetChange();
    }
    // Fills the window's page of the settings window from the active display set.
    virtual void FillPreferencesPage(QDialog& /*settings*/) {}
    // Layout of the window's own components; the frame has placed the tool bar and the
    // parameter columns. The default lays out the charts one above the other.
    virtual void LayOut();
    // The text export; nothing when the window has none.
    virtual std::optional<TextExportFormat> ExportFormat() const { return std::nullopt; }
    // Writes the export to `path` through a temporary file; throws EInOutError.
    virtual void WriteTextExport(const std::string& /*path*/) {}
    // The window's A4 or Letter report layout, empty; its texts are filled afterwards.
    virtual std::unique_ptr<platform::ReportLayout> CreateReportLayout(ReportPaper paper) const;
    // The window's own memos and labels of the report, after the common header.
    virtual void FillReport(platform::ReportLayout& /*layout*/) {}
    // Before a launcher, Time Diagram or Open leaves the window.
    virtual void BeforeLeaving() {}
    // The window's own display menu between "&File" and "Analyse".
    virtual void AddDisplayMenu(QMenuBar& /*menu*/) {}

    // For windows: where their components go (below the tool bar, beside the parameter
    // columns), the charts they show, and their tool buttons after the frame's.
    QWidget* Client() const { return client_; }
    void SetCharts(platform::Chart* graph1, platform::Chart* graph2);
    QAbstractButton* AddToolButton(const QString& name, const QString& hint, const QIcon& icon);
    QMenu* FileMenu() const { return fileMenu_; }
    // The width of the main window, which the layout follows.
    int MainFormWidth() const;
    int ToolbarBottom() const;
    int ParameterPanelWidth() const;
    bool HasParameterButtons() const { return traits_.chartCount > 0; }
    // The entry of DisplaySets that ActiveDisplaySet selects (Standard for a value outside 1..3).
    static const DisplaySet& ActiveSet();
    // The value panel beside the charts that the layout leaves room for, when a window has one.
    QWidget* Panel3 = nullptr;

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildToolBar();
    void BuildLaunchers();
    void BuildParameterPanels();
    void BuildMenus();
    QAction* AddItem(QMenu& menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut, void (TAnalysisFrame::*handler)());
    void BuildAnalyseMenu();
    void BuildOptionsMenu();
    void PlaceLaunchers();
    void HideThirteenthParameter();
    void MarkOwnAnalysis();
    void ColourParameterButtons();
    void ShowParameterCaptions();
    void ApplyChartStyles();
    void SelectDisplaySet(int set);
    void LeaveThroughLauncher(Launcher target);
    void PrintOrPreview(bool print);

    AnalysisWindowTraits traits_;
    QMenuBar* mainMenu_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QWidget* client_ = nullptr;
    QFrame* speedBar_ = nullptr;
    int nextToolLeft_ = 0;
    std::map<Launcher, platform::ColorButton*> launchers_;
    platform::ColorButton* sbTD_ = nullptr;
    platform::ColorButton* sbHRVres_ = nullptr;
    QFrame* panel15_ = nullptr;
    std::array<QFrame*, 3> buttonPanels_{};   // 1: Panel20, 2: Panel21
    std::array<QLabel*, 3> graphCaptions_{};  // 1: ZgGr, 2: SpGr
    std::array<std::array<platform::ColorButton*, ParamCount + 1>, 3> buttons_{};
    std::array<platform::Chart*, 3> charts_{};
};

// The launcher of `kind` on the tool bar (sbStatistics ..) and its Analyse item (Statistics1 ..).
const char* LauncherButtonName(Launcher kind);
const char* AnalyseItemName(Launcher kind);

}  // namespace zelt
