// The frame every analysis window is built on: the tool bar with the file commands and the
// launchers of the other analyses, the two columns of parameter buttons that choose the
// parameters of Graph1 and Graph2, the main menu, the display-set commands, the text export,
// the chart exports, the reports, help and About, and the roads back to the time diagrams, to
// another recording or out of the program. It reads everything from the shared model and frees
// itself when it is closed.
//
// How a window is built on it:
// - Derive from TAnalysisFrame and pass AnalysisWindowTraits to its constructor: kind, form
//   name, caption, settings page, chart count (0, 1 or 2), segment guard texts, the reports and
//   the autoscale box. The traits are data because the constructor builds menus and tool bar
//   before the window's own constructor runs.
// - Register the window in the folder's registration function (RegisterStatisticsWindows() in
//   statistics/ui/StatisticsWindows.h, likewise for spectral/ui) with
//   RegisterAnalysisWindow(kind, factory); src/app/WindowRegistration.cpp calls every folder's
//   function. A folder's shared dialog (BarDlgForm, AreaDlgForm ...) is registered there too,
//   with RegisterSharedDialog (common/ui/SharedDialogs.h).
// - Reports: traits.reports, one AnalysisReport each (analysis/ui/AnalysisReports.h) with its
//   title, file-name label (QRLabel2, or QRLabel3 in the spectral reports), whether it copies
//   the graphs, one ReportLayoutPair (A4 and Letter names, orientation, margins, and one
//   addBody function for both papers) and its print and preview commands (button, hint, menu
//   item, caption, shortcut). GraphsReport() gives the "&Print Graphs" captions. The frame
//   builds report k for ReportFormat, copies the charts and logo, fills the common header and
//   calls FillReport(k, layout); PrintReportLayout(k) returns it, PrintReport(k) and
//   PreviewReport(k) print and preview it.
// - Text export: ExportFormat() gives the filter ("A (*.txt)|*.txt|B (*.txt)|*.txt"), the
//   default extension and the CommonSet slot that remembers the filter index (-1 for none);
//   WriteTextExport(path, filterIndex) writes the layout of the chosen filter (1-based).
// - Own tool bar controls, made in the window's constructor: AddToolButton, AddToggleButton
//   (a named group makes its buttons exclusive), AddToolCombo, AddToolSpinEdit, AddToolLabel,
//   AddToolCheckBox. They follow the launchers left to right and wrap to a further tool-bar row
//   when the window is too narrow; ToolbarBottom() then moves down. Own menus: AddDisplayMenu
//   and AddDisplayCommand (a command on the menu bar itself), both placed before "Analyse", and
//   AddMenuItem (its shortcut acts in the whole main window).
// - Charts and layout: make the charts as children of Client() and hand them to SetCharts;
//   Recompute() is Gumbi's tail, ApplyOwnSettings() Opcija's, LayOut() places the window's
//   components below ToolbarBottom() beside the parameter columns (Panel3 gets room on the
//   right, in a scroll area: PlaceValuePanel); CreationSteps() and CreationFinished() are the
//   window's creation steps.
// - Command lock (measurement and t-test modes): LockCommands(names) disables the named tool
//   buttons, menu items and menus (ParameterButtonNames() and LauncherButtonNames() list the
//   frame's); UnlockCommands() restores each to exactly the state it had before.
// - Display flags: BindDisplayFlag(flag, redraw) makes a tool button and a menu item checkable
//   and keeps them, the flag byte and its CommonSet slot in step on either's click, then redraws;
//   ShowDisplayFlag(flag, on) sets all four, e.g. from CommonSet in ApplyOwnSettings.
// - The autoscale box: traits.autoScaleBox (name, caption, whether it writes YAutoScale, whether
//   the creation ticks it from YAutoScale with AutoScaleBoxReady 0 meanwhile, as the trend and
//   histogram windows do). A change calls AutoScaleChanged(ticked); AutoScaleBox() finds it.
// - Chart styles: StyleSlots(graph) names the display-set slots (ChartStyleSlots in
//   analysis/ChartStyleRules.h), including the separate axis-line colour, the foot colour and
//   the series the "wider line" slot widens (all series when none are named).
// - Preferences: the settings window (common/ui/DesktopForm.h) fills the page settingsPage
//   from the active display set through the preference table (model/PreferencePages.h), then
//   FillPreferencesPage(dialog) adds what the table cannot say (the AR page's resEdit); after
//   OK the page is stored in the Custom set, which becomes active, Opcija runs, and
//   AfterPreferences(accepted) redraws. Preferences is offered while the Custom set is active
//   and the settings window exists (SettingsWindowReady()).
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ChartStyleRules.h"
#include "analysis/LaunchGuards.h"
#include "analysis/SwitchGuards.h"
#include "analysis/ui/AnalysisReports.h"
#include "model/AnalysisReportTexts.h"
#include "model/Variable.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QIcon;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QSpinBox;

namespace zelt {

namespace platform {
class Chart;
class ColorButton;
class PanelScrollArea;
class ReportLayout;
}  // namespace platform

class TDesktopForm;

// The autoscale check box of a chart window, on its tool bar.
struct AutoScaleBoxSpec {
    const char* name = "CheckYAuto";
    const char* caption = "Y AutoScale";
    bool writesYAutoScale = true;  // a change sets YAutoScale (else only AutoScaleChanged runs)
    // The creation ticks it exactly when YAutoScale is 1, with AutoScaleBoxReady 0 from before
    // the Analyse marks until then; changes act only while AutoScaleBoxReady is 1.
    bool tickedAtCreation = false;
};

// The objectNames of the Options menu's two chart-editor items ("Graph1 Chart Editor" and
// "Graph2 Chart Editor"), which some windows name differently.
struct ChartEditorItems {
    const char* graph1 = "ChartEditor2";
    const char* graph2 = "Graph2ChartEditor1";
};

// What distinguishes one analysis window in the frame.
struct AnalysisWindowTraits {
    Launcher kind = Launcher::Statistics;  // its own launcher is yellow and inert
    const char* formName = "";             // objectName of the window
    const char* caption = "";
    int settingsPage = 0;  // SettingsPage of its Preferences page
    int chartCount = 0;    // 0 (no parameter buttons), 1 or 2
    SegmentGuardTexts segmentGuardTexts = SegmentGuardTexts::Short;
    std::vector<AnalysisReport> reports;  // the first is printed by SbPrint and sbPreview
    std::optional<AutoScaleBoxSpec> autoScaleBox;
    ChartEditorItems chartEditorItems;
};

// What the save dialog of a window's text export offers: "Statistics files (*.txt)|*.txt"
// and "txt", opened at the filter index that CommonSet slot `filterIndexSlot` remembers (the
// first filter when the window has no slot, or the slot holds no filter's index).
struct TextExportFormat {
    std::string filter;
    std::string defaultExtension;
    int filterIndexSlot = -1;
};

// A display flag of a window: its tool button and menu item (objectNames; "" for none), its
// CommonSet slot (-1 for none) and the byte that holds it (nullptr for none).
struct DisplayFlag {
    const char* button = "";
    const char* menuItem = "";
    int commonSlot = -1;
    uint8_t* flag = nullptr;
};

class TAnalysisFrame : public QWidget {
    Q_OBJECT
  public:
    explicit TAnalysisFrame(const AnalysisWindowTraits& traits, QWidget* parent = nullptr);
    ~TAnalysisFrame() override;

    const AnalysisWindowTraits& Traits() const { return traits_; }

    // The creation sequence; the launcher runs it once the window is shown. The window takes
    // the keyboard first. An exception stops it and the window stays as far as it got.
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
    // Print and preview of report `report` (0 the first); nothing for a report it lacks.
    void PrintReport(int report);
    void PreviewReport(int report);
    void SbPrintClick() { PrintReport(0); }
    void SbPreviewClick() { PreviewReport(0); }
    // Report `report` of the window on the paper ReportFormat asks for, filled; nullptr for a
    // report the window lacks.
    std::unique_ptr<platform::ReportLayout> PrintReportLayout(int report);
    std::unique_ptr<platform::ReportLayout> PrintForm1Click() { return PrintReportLayout(0); }
    std::unique_ptr<platform::ReportLayout> PrintForm2Click() { return PrintReportLayout(1); }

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
    QCheckBox* AutoScaleBox() const { return autoScaleBox_; }
    // The height of the tool bar: one row, or more when the window's tools wrap.
    int ToolbarBottom() const;

    // The command lock of a mode: disables the named tool buttons, menu items and menus (by
    // objectName) and remembers each one's state; UnlockCommands restores exactly those states.
    // Locking again while locked adds names and keeps the states first remembered. A name the
    // window lacks is a programming error (std::logic_error).
    void LockCommands(const QStringList& names);
    void UnlockCommands();
    bool CommandsLocked() const { return !lockedStates_.empty(); }
    // The 28 parameter buttons, and sbTD, the seven launchers and sbHRVres.
    static QStringList ParameterButtonNames();
    static QStringList LauncherButtonNames();

    // Sets the flag, its CommonSet slot (1/0), its button's down state and its item's check.
    void ShowDisplayFlag(const DisplayFlag& flag, bool on);

    // Whether the settings window exists; without it Preferences stays disabled.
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
    // The autoscale box changed (after YAutoScale, when the box writes it).
    virtual void AutoScaleChanged(bool /*ticked*/) {}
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
    // Fills what the preference table does not hold on the window's page of the settings
    // window (the AR page's resEdit).
    virtual void FillPreferencesPage(TDesktopForm& /*settings*/) {}
    // Layout of the window's own components; the frame has placed the tool bar and the
    // parameter columns. The default lays out the charts one above the other.
    virtual void LayOut();
    // The text export; nothing when the window has none.
    virtual std::optional<TextExportFormat> ExportFormat() const { return std::nullopt; }
    // Writes the export in the layout of filter `filterIndex` (1-based) to `path` through a
    // temporary file; throws EInOutError.
    virtual void WriteTextExport(const std::string& /*path*/, int /*filterIndex*/) {}
    // The window's own memos and labels of report `report`, after the common header.
    virtual void FillReport(int /*report*/, platform::ReportLayout& /*layout*/) {}
    // Before a launcher, Time Diagram or Open leaves the window.
    virtual void BeforeLeaving() {}

    // For windows: where their components go (below the tool bar, beside the parameter
    // columns), the charts they show, and their tool buttons after the frame's.
    QWidget* Client() const { return client_; }
    void SetCharts(platform::Chart* graph1, platform::Chart* graph2);
    QMenu* FileMenu() const { return fileMenu_; }
    // A menu of the window's own ("&Graph", "&Show" ...), placed before "Analyse".
    QMenu* AddDisplayMenu(const QString& caption, const QString& name);
    // A command of the window's own on the menu bar itself, placed before "Analyse": choosing
    // it runs `handler` at once, without opening a menu.
    QAction* AddDisplayCommand(const QString& caption, const QString& name,
                               std::function<void()> handler);
    // A menu item with its handler; its shortcut acts in the whole main window.
    QAction* AddMenuItem(QMenu& menu, const QString& name, const QString& caption,
                         const QKeySequence& shortcut, std::function<void()> handler);

    // The window's own tool-bar controls, in the order made, after the launchers.
    QAbstractButton* AddToolButton(const QString& name, const QString& hint, const QIcon& icon);
    // A button that stays down until clicked again; the buttons of one named group are
    // exclusive (one down at a time).
    QAbstractButton* AddToggleButton(const QString& name, const QString& hint, const QIcon& icon,
                                     const QString& group = {});
    QComboBox* AddToolCombo(const QString& name, const QString& hint, const QStringList& items,
                            int width);
    // A spin edit whose value changes only through its arrows when `typing` is false.
    QSpinBox* AddToolSpinEdit(const QString& name, const QString& hint, int minimum, int maximum,
                              int step, int value, bool typing = false);
    QLabel* AddToolLabel(const QString& name, const QString& text);
    QCheckBox* AddToolCheckBox(const QString& name, const QString& caption);

    // Makes the flag's button and item checkable; a click on either shows the new state
    // everywhere (ShowDisplayFlag) and then runs `redraw`.
    void BindDisplayFlag(const DisplayFlag& flag, std::function<void()> redraw);

    // The width of the main window, which the layout follows.
    int MainFormWidth() const;
    int ParameterPanelWidth() const;
    bool HasParameterButtons() const { return traits_.chartCount > 0; }
    // The entry of DisplaySets that ActiveDisplaySet selects (Standard for a value outside 1..3).
    static const DisplaySet& ActiveSet();
    // The value panel beside the charts that the layout leaves room for, when a window has one.
    QWidget* Panel3 = nullptr;
    // Places Panel3 at the right of the client, from `top` down `room` pixels, in a scroll area:
    // the panel keeps the width the window gave it and the height its content needs, while the
    // area takes at most a share of the window's width and scrolls what it cannot show, so long
    // values or a small window never squeeze the charts nor hide a value. Returns the area's
    // width.
    int PlaceValuePanel(int top, int room);
    // The height Panel3's content needs (platform::ContentHeight unless the window knows better).
    virtual int ValuePanelContentHeight() const;

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QAbstractButton* AddFileButton(const QString& name, const QString& hint, const QIcon& icon);
    QWidget* AddOwnTool(QWidget* tool, const QString& name, const QString& hint);
    void PlaceOwnTools();
    void BuildToolBar();
    void BuildReportItems(QMenu& file);
    void EnableOutputCommands();
    void BuildAutoScaleBox();
    void AutoScaleToggled(bool ticked);
    QObject* Command(const QString& name) const;
    void BuildLaunchers();
    void BuildParameterPanels();
    void BuildMenus();
    QAction* AddItem(QMenu& menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut, void (TAnalysisFrame::*handler)());
    void BuildAnalyseMenu();
    void BuildOptionsMenu();
    // Where a window's own menus and commands go on the menu bar: before "Analyse".
    QAction* BeforeAnalyseMenu() const;
    void PlaceLaunchers();
    void HideThirteenthParameter();
    void MarkOwnAnalysis();
    void ColourParameterButtons();
    void ShowParameterCaptions();
    void ApplyChartStyles();
    void SelectDisplaySet(int set);
    void LeaveThroughLauncher(Launcher target);
    void PrintOrPreview(int report, bool print);
    void LockCommand(QObject* command);
    void LockMenuItems(const QMenu& menu);

    AnalysisWindowTraits traits_;
    QMenuBar* mainMenu_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QWidget* client_ = nullptr;
    QFrame* speedBar_ = nullptr;
    int nextToolLeft_ = 0;
    int toolRows_ = 1;
    std::vector<QWidget*> ownTools_;
    std::map<QString, QButtonGroup*> toggleGroups_;
    QCheckBox* autoScaleBox_ = nullptr;
    std::vector<std::pair<QPointer<QObject>, bool>> lockedStates_;
    std::map<Launcher, platform::ColorButton*> launchers_;
    platform::ColorButton* sbTD_ = nullptr;
    platform::ColorButton* sbHRVres_ = nullptr;
    QFrame* panel15_ = nullptr;
    std::array<QFrame*, 3> buttonPanels_{};   // 1: Panel20, 2: Panel21
    std::array<QLabel*, 3> graphCaptions_{};  // 1: ZgGr, 2: SpGr
    std::array<std::array<platform::ColorButton*, ParamCount + 1>, 3> buttons_{};
    std::array<platform::Chart*, 3> charts_{};
    platform::PanelScrollArea* valuePanelArea_ = nullptr;  // holds Panel3
};

// The launcher of `kind` on the tool bar (sbStatistics ..) and its Analyse item (Statistics1 ..).
const char* LauncherButtonName(Launcher kind);
const char* AnalyseItemName(Launcher kind);

}  // namespace zelt
