// The frame's main menu and the commands that need no report or navigation: display sets,
// Preferences, chart editors, help and About.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "analysis/ui/AnalysisFrame.h"
#include "analysis/ui/AnalysisWindows.h"
#include "common/ui/AboutBox.h"
#include "common/ui/ChartEditorDialog.h"
#include "common/ui/DesktopForm.h"
#include "common/ui/ProgramStart.h"
#include "common/ui/SharedDialogs.h"
#include "platform/Chart.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/ToolGlyphs.h"

namespace zelt {

namespace {

// One Analyse menu entry: which launcher it opens, its caption and its function key. The item's
// object name comes from AnalyseItemName.
struct AnalyseEntry {
    Launcher kind;
    const char* caption;
    Qt::Key shortcut;
};
// The table's order is the menu order, and MarkOwnAnalysis walks the same table to set the check
// marks.
constexpr AnalyseEntry kAnalyseEntries[] = {
    {Launcher::Statistics, "Statistics", Qt::Key_F2},
    {Launcher::SegmentedStatistics, "Segmented Statistics", Qt::Key_F3},
    {Launcher::Trend, "Trend", Qt::Key_F4},
    {Launcher::Histogram, "Histogram", Qt::Key_F5},
    {Launcher::Scatterogram, "Poincare Plot", Qt::Key_F6},
    {Launcher::AR, "Autoregressive Spectrum", Qt::Key_F7},
    {Launcher::FFT, "FFT Spectrum", Qt::Key_F8},
};

}  // namespace

// True while SettingsWindow returns a window; Preferences1Click returns early without one.
bool TAnalysisFrame::SettingsWindowReady() {
    return SettingsWindow() != nullptr;
}

// Searches mainMenu_ by object name and gives nullptr when nothing matches; MarkOwnAnalysis
// dereferences the result without checking.
QAction* TAnalysisFrame::MenuItem(const QString& name) const {
    return mainMenu_->findChild<QAction*>(name);
}

// Returns the new item so callers can chain calls on it. A null handler leaves the item
// unconnected, so the caller can wire its own slot.
QAction* TAnalysisFrame::AddItem(QMenu& menu, const QString& name, const QString& caption,
                                 const QKeySequence& shortcut, void (TAnalysisFrame::*handler)()) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // Shortcuts act in the whole main window, so its own menu must not offer the same keys
    // while an analysis window is open.
    addAction(item);
    if (handler) connect(item, &QAction::triggered, this, platform::Guarded(this, handler));
    return item;
}

// addMenu appends, so the menus appear as File, Analyse, Options, Help. The graph-saving items and
// the slide-print item exist only when the window has parameter buttons.
void TAnalysisFrame::BuildMenus() {
    const bool charts = HasParameterButtons();
    fileMenu_ = mainMenu_->addMenu("&File");
    fileMenu_->setObjectName("File1");
    QMenu& file = *fileMenu_;
    AddItem(file, "Open1", "Open", QKeySequence("Ctrl+O"), &TAnalysisFrame::SbOpenClick);
    file.addSeparator();
    AddItem(file, "FileSaveAsItem", "&Save As...", QKeySequence("Ctrl+S"),
            &TAnalysisFrame::FileSaveAsItemClick)
        ->setStatusTip("Save current file under a new name");
    if (charts) {
        AddItem(file, "SaveAsBMP1", "Save Graph1 as &BMP File", {},
                &TAnalysisFrame::SaveAsBMP1Click);
        AddItem(file, "CopytoClipboard1", "&Copy Graph1 to Clipboard", QKeySequence("Ctrl+C"),
                &TAnalysisFrame::CopytoClipboard1Click);
    }
    file.addSeparator();
    BuildReportItems(file);
    AddItem(file, "FilePrintSetupItem", "P&rinter Setup", {},
            &TAnalysisFrame::FilePrintSetupItemClick);
    file.addSeparator();
    // Close runs the same command as the Analyse menu's Time Diagram item.
    AddItem(file, "Close1", "Clo&se", QKeySequence("Ctrl+Q"),
            &TAnalysisFrame::Timedomainplot1Click);
    file.addSeparator();
    AddItem(file, "FileExitItem", "E&xit", QKeySequence("Ctrl+X"),
            &TAnalysisFrame::FileExitItemClick)
        ->setStatusTip("Exit this application");

    BuildAnalyseMenu();
    BuildOptionsMenu();

    QMenu& help = *mainMenu_->addMenu("&Help");
    help.setObjectName("Help1");
    AddItem(help, "HelpContents1", "Help Contents", QKeySequence(Qt::Key_F1),
            &TAnalysisFrame::HelpContents1Click);
    AddItem(help, "About1", "About", {}, &TAnalysisFrame::About1Click);
}

// A window without reports gets one default report, as BuildToolBar does. Every non-empty button
// and item name across all reports is checked for uniqueness before any item is added. A repeat
// throws std::logic_error, including a command whose button and item share a name.
void TAnalysisFrame::BuildReportItems(QMenu& file) {
    const std::vector<AnalysisReport> reports =
        traits_.reports.empty() ? std::vector<AnalysisReport>{AnalysisReport{}} : traits_.reports;
    // A further report that kept the first report's command names would shadow its commands.
    std::set<std::string> names;
    for (const AnalysisReport& spec : reports)
        for (const ReportCommand* command : {&spec.print, &spec.preview})
            for (const char* name : {command->button, command->item})
                if (*name && !names.insert(name).second)
                    throw std::logic_error(std::string("Two report commands are named ") + name);
    // For each report, the print item comes first, then the slide-print item (for report 0 only,
    // and only with charts), then the preview item. The index is captured as an int for the
    // handlers.
    for (std::size_t k = 0; k < reports.size(); ++k) {
        const int report = static_cast<int>(k);
        const AnalysisReport& spec = reports[k];
        AddMenuItem(file, spec.print.item, spec.print.caption, QKeySequence(spec.print.shortcut),
                    [this, report] { PrintReport(report); });
        if (k == 0 && HasParameterButtons())
            AddItem(file, "PrintGraph1asSlide1", "Prin&t Graph1 as Slide", {},
                    &TAnalysisFrame::PrintGraph1asSlideClick);
        AddMenuItem(file, spec.preview.item, spec.preview.caption,
                    QKeySequence(spec.preview.shortcut), [this, report] { PreviewReport(report); });
        // Further reports' tool buttons go with the window's own tools.
        if (k == 0) continue;
        // Report 0's buttons were made by BuildToolBar. Later reports get their tool buttons here,
        // and a command with an empty button name gets none.
        for (const auto& [command, glyph, print] :
             {std::tuple{&spec.print, ToolGlyph::Print, true},
              std::tuple{&spec.preview, ToolGlyph::Preview, false}}) {
            if (*command->button == '\0') continue;
            connect(AddToolButton(command->button, command->hint, ToolIcon(glyph)),
                    &QAbstractButton::clicked, this,
                    platform::Guarded([this, report, print = print] {
                        print ? PrintReport(report) : PreviewReport(report);
                    }));
        }
    }
}

// Insert point for display menus and commands. It is nullptr before BuildAnalyseMenu runs, and Qt
// then appends to the end of the menu bar instead.
QAction* TAnalysisFrame::BeforeAnalyseMenu() const {
    const QMenu* analyse = mainMenu_->findChild<QMenu*>("Analyse1");
    return analyse ? analyse->menuAction() : nullptr;
}

// The new menu is owned by mainMenu_ and placed before Analyse, so display menus sit between File
// and Analyse.
QMenu* TAnalysisFrame::AddDisplayMenu(const QString& caption, const QString& name) {
    auto* menu = new QMenu(caption, mainMenu_);
    menu->setObjectName(name);
    mainMenu_->insertMenu(BeforeAnalyseMenu(), menu);
    return menu;
}

// A command placed directly on the menu bar, not inside a menu, also just before Analyse. An empty
// handler leaves it unconnected.
QAction* TAnalysisFrame::AddDisplayCommand(const QString& caption, const QString& name,
                                           std::function<void()> handler) {
    auto* command = new QAction(caption, mainMenu_);
    command->setObjectName(name);
    mainMenu_->insertAction(BeforeAnalyseMenu(), command);
    if (handler)
        connect(command, &QAction::triggered, this, platform::Guarded([handler] { handler(); }));
    return command;
}

// Same as AddItem but takes any callable, such as a lambda capturing a report index. An empty
// function leaves the item unconnected.
QAction* TAnalysisFrame::AddMenuItem(QMenu& menu, const QString& name, const QString& caption,
                                     const QKeySequence& shortcut, std::function<void()> handler) {
    QAction* item = AddItem(menu, name, caption, shortcut, nullptr);
    if (handler)
        connect(item, &QAction::triggered, this, platform::Guarded([handler] { handler(); }));
    return item;
}

// Qt flips a checkable item's mark before triggered fires, so each handler calls MarkOwnAnalysis
// to put the marks back. For example, in an FFT window, clicking Trend checks Trend;
// MarkOwnAnalysis then unchecks it and rechecks FFT before SwitchTo(Trend) runs.
void TAnalysisFrame::BuildAnalyseMenu() {
    QMenu& analyse = *mainMenu_->addMenu("Analyse");
    analyse.setObjectName("Analyse1");
    // A click toggles a check mark; the marks always show the window's own analysis.
    QAction* timeDiagram =
        AddItem(analyse, "Timedomainplot1", "Time Diagram", QKeySequence(Qt::Key_Insert), nullptr);
    timeDiagram->setCheckable(true);
    connect(timeDiagram, &QAction::triggered, this, platform::Guarded([this] {
                MarkOwnAnalysis();
                Timedomainplot1Click();
            }));
    for (const AnalyseEntry& entry : kAnalyseEntries) {
        QAction* item = AddItem(analyse, AnalyseItemName(entry.kind), entry.caption,
                                QKeySequence(entry.shortcut), nullptr);
        item->setCheckable(true);
        const Launcher kind = entry.kind;
        // The window's own analysis does nothing; one without a window cannot be chosen.
        const bool own = kind == traits_.kind;
        // Whether an analysis window exists is read once, when the menu is built.
        if (!own) item->setEnabled(AnalysisWindowExists(kind));
        connect(item, &QAction::triggered, this, platform::Guarded([this, kind, own] {
                    MarkOwnAnalysis();
                    if (!own) SwitchTo(kind);
                }));
    }
    // Grouped results never run.
    QAction* results =
        AddItem(analyse, "Results2", "Grouped Results", QKeySequence(Qt::Key_F9), nullptr);
    results->setVisible(false);
    results->setEnabled(false);
}

// Time Diagram is always left unchecked, and exactly the entry matching traits_.kind is checked.
// This needs BuildAnalyseMenu to have created every item first.
void TAnalysisFrame::MarkOwnAnalysis() {
    MenuItem("Timedomainplot1")->setChecked(false);
    for (const AnalyseEntry& entry : kAnalyseEntries)
        MenuItem(AnalyseItemName(entry.kind))->setChecked(entry.kind == traits_.kind);
}

// Standard, Presentation and Custom are checkable, but nothing here sets their marks. The two
// chart-editor items take their object names from traits_ and exist only with parameter buttons.
void TAnalysisFrame::BuildOptionsMenu() {
    QMenu& options = *mainMenu_->addMenu("&Options");
    options.setObjectName("Options1");
    AddItem(options, "Standard1", "&Standard", {}, &TAnalysisFrame::Standard1Click)
        ->setCheckable(true);
    AddItem(options, "Presentation2", "&Presentation", {}, &TAnalysisFrame::Presentation2Click)
        ->setCheckable(true);
    options.addSeparator();
    AddItem(options, "Custom2", "&Custom", {}, &TAnalysisFrame::Custom2Click)->setCheckable(true);
    AddItem(options, "Preferences1", "Preferences", QKeySequence(Qt::Key_F12),
            &TAnalysisFrame::Preferences1Click);
    if (!HasParameterButtons()) return;
    const ChartEditorItems& editors = traits_.chartEditorItems;
    connect(AddItem(options, editors.graph1, "Graph1 Chart Editor", {}, nullptr),
            &QAction::triggered, this, platform::Guarded([this] { ChartEditorClick(1); }));
    connect(AddItem(options, editors.graph2, "Graph2 Chart Editor", {}, nullptr),
            &QAction::triggered, this, platform::Guarded([this] { ChartEditorClick(2); }));
}

// Returns quietly when there is no settings window. The common page is filled from the active set
// before FillPreferencesPage adds this window's fields. Any result other than Rejected counts as
// accepted. In that case the active display set becomes 3 and Opcija runs; AfterPreferences runs
// either way and is told which.
void TAnalysisFrame::Preferences1Click() {
    TDesktopForm* settings = SettingsWindow();
    if (!settings) return;
    Var.SettingsPage = traits_.settingsPage;
    settings->FillPage(traits_.settingsPage, ActiveSet());
    FillPreferencesPage(*settings);
    const bool accepted = settings->Execute() != QDialog::Rejected;
    if (accepted) {
        Var.ActiveDisplaySet = 3;
        Opcija();
    }
    AfterPreferences(accepted);
}

// Does nothing when Graph gives no chart for that graph number.
void TAnalysisFrame::ChartEditorClick(int graph) {
    if (platform::Chart* chart = Graph(graph)) EditChart(this, *chart);
}

void TAnalysisFrame::HelpContents1Click() {
    HelpContentsCommand(this);
}

void TAnalysisFrame::About1Click() {
    ShowAboutBox(this);
}

}  // namespace zelt
