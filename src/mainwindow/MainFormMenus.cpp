// The main menu: every item with its objectName, caption, shortcut and start state, and the
// commands of this window bound to their items and tool-bar buttons.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <span>

#include "mainwindow/CommandState.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ParameterPanel.h"
#include "mainwindow/ReadoutPanel.h"
#include "model/ParameterCatalogue.h"
#include "model/Variable.h"
#include "platform/CommandGuard.h"
#include "platform/QtText.h"
#include "platform/Registry.h"

namespace zelt {
namespace {

// One row of a menu table: the objectName that later lookups by name use, the caption, an optional
// shortcut and whether the item starts enabled; a row whose name is kSeparator stands for a
// separator instead of an item.
struct ItemSpec {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabledAtStart;
};

// Separator rows are recognised by a null name alone; their caption and other fields are never
// read.
const char* const kSeparator = nullptr;

// Appends one action to the menu and returns it, so callers can go on to make it checkable, check
// it or put it in an exclusive group; an empty shortcut leaves the item without one.
QAction* AddItem(QMenu& menu, const ItemSpec& spec) {
    QAction* item = menu.addAction(spec.caption);
    item->setObjectName(spec.name);
    item->setShortcut(spec.shortcut);
    item->setEnabled(spec.enabledAtStart);
    return item;
}

// Items appear in table order, and each separator row becomes a menu separator at that place.
void AddItems(QMenu& menu, std::span<const ItemSpec> specs) {
    for (const ItemSpec& spec : specs) {
        if (spec.name == kSeparator) {
            menu.addSeparator();
        } else {
            AddItem(menu, spec);
        }
    }
}

// The submenu widget gets the name plus "Menu" and its menu action gets the bare name, so "Show4"
// gives a menu "Show4Menu" whose action is "Show4"; the start state is set on that action.
QMenu* AddSubmenu(QMenu& menu, const char* name, const char* caption, bool enabledAtStart) {
    QMenu* submenu = menu.addMenu(caption);
    submenu->setObjectName(QString(name) + "Menu");
    submenu->menuAction()->setObjectName(name);
    submenu->menuAction()->setEnabled(enabledAtStart);
    return submenu;
}

// Checkable items of which exactly one is checked.
void MakeExclusive(QObject* owner, std::initializer_list<QAction*> items) {
    // The group is parented to owner, so Qt deletes it with the owner; a QActionGroup is exclusive
    // by default, and each item must be checkable for the group to keep one checked.
    auto* group = new QActionGroup(owner);
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
}

// Of the File items, only Open and Printer Setup start enabled; the rest wait for a loaded
// recording.
const ItemSpec kFileItems[] = {
    {"FileOpenItem", "&Open...", QKeySequence("Ctrl+O"), true},
    {"FileSaveAsItem", "&Save As...", QKeySequence("Ctrl+S"), false},
    {kSeparator, nullptr, {}, false},
    {"SaveAsBMP1", "Save Graph1 as BMP File", {}, false},
    {"CopytoClipboard1", "Copy Graph1 to Clipboard", QKeySequence("Ctrl+C"), false},
    {kSeparator, nullptr, {}, false},
    {"PatientRecord1", "Patient Record", QKeySequence("F10"), false},
    {kSeparator, nullptr, {}, false},
    {"PrintForm1", "&Print", QKeySequence("Ctrl+P"), false},
    {"FilePrintItem", "Print Pre&view", {}, false},
    {"PrintPreview1", "Prin&t Graph1 as Slide", {}, false},
    {"FilePrintSetupItem", "P&rinter Setup...", {}, true},
    {kSeparator, nullptr, {}, false},
};

// Every zoom and time-segment item starts disabled.
const ItemSpec kGraphItems[] = {
    {"SetZoom1", "Set Zoom", QKeySequence("Ctrl+Z"), false},
    {"Zoom1", "&Zoom", {}, false},
    {"Unzoom1", "&Unzoom", {}, false},
    {kSeparator, nullptr, {}, false},
    {"ShowTimeSegments1", "Show Time Segments", {}, false},
    {"TimeSegments1", "Set Time Segments", QKeySequence("Ctrl+T"), false},
};

// Every analysis item starts disabled; "imeDiagram1" is made checkable and checked once the menu
// is built.
const ItemSpec kAnalyseItems[] = {
    {"imeDiagram1", "Time Diagram", QKeySequence("Insert"), false},
    {kSeparator, nullptr, {}, false},
    {"Statistics1", "&Statistics", QKeySequence("F2"), false},
    {"StatGraph1", "Se&gmented Statistics", QKeySequence("F3"), false},
    {"Trend1", "&Trend", QKeySequence("F4"), false},
    {"Histogram1", "&Histogram", QKeySequence("F5"), false},
    {"Scatterogram1", "Poincare Plot", QKeySequence("F6"), false},
    {"AR1", "Auto&regressive Spectrum", QKeySequence("F7"), false},
    {"FFT1", "&FFT Spectrum", QKeySequence("F8"), false},
    {kSeparator, nullptr, {}, false},
    {"Results2", "Grouped Results", QKeySequence("F9"), false},
};

// Only System starts enabled; Standard, Presentation and Custom are grouped as exclusive after
// they are added.
const ItemSpec kOptionsItems[] = {
    {"Standard1", "&Standard", {}, false},
    {"Presentation2", "&Presentation", {}, false},
    {"Custom2", "&Custom", {}, false},
    {kSeparator, nullptr, {}, false},
    {"Preferences1", "Preferences", QKeySequence("F12"), false},
    {kSeparator, nullptr, {}, false},
    {"ChartEditor2", "Graph1 Chart Editor", {}, false},
    {"ChartEditor4", "Graph2 Chart Editor", {}, false},
    {kSeparator, nullptr, {}, false},
    {"System1", "&System", {}, true},
};

// Both help items start enabled, as they need no recording.
const ItemSpec kHelpItems[] = {
    {"HelpContents1", "Help Contents", QKeySequence("F1"), true},
    {"About2", "About", {}, true},
};

}  // namespace

// The MenuItem lookups in this method come after the AddItems call that creates those items, so
// moving a lookup earlier would look for an item that does not yet exist.
void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu");

    QMenu* file = bar->addMenu("&File");
    AddItems(*file, kFileItems);
    // Patient Record stays hidden; BindCommands ties it to the same command as the sbPatient
    // button.
    MenuItem("PatientRecord1")->setVisible(false);
    QMenu* formats =
        AddSubmenu(*file, "DefaultInputFileFormat1", "Default Input File Format", true);
    // This caption is only the start text; CaptionFormatItems replaces it with the extension read
    // from the settings.
    QAction* w0 =
        AddItem(*formats, {"w0", "Finometer™ Format - Beatscope™ files (*.OUT)", {}, true});
    QAction* w1 = AddItem(*formats, {"w1", "Niccomo™ Format text files (*.TXT)", {}, true});
    MakeExclusive(this, {w0, w1});
    file->addSeparator();
    AddItem(*file, {"FileExitItem", "E&xit", QKeySequence("Ctrl+X"), true});

    QMenu* graph = bar->addMenu("&Graph");
    // One Show submenu per graph, each with ParamCount checkable items; their captions stay empty
    // until CaptionShowMenus fills them from the parameter catalogue.
    for (int g : {1, 2}) {
        QMenu* show = AddSubmenu(*graph, g == 1 ? "Show" : "Show4",
                                 g == 1 ? "Show in Graph1" : "Show in Graph2", false);
        for (int slot = 1; slot <= ParamCount; ++slot) {
            AddItem(*show, {ShowMenuItemName(g, slot), "", {}, true})->setCheckable(true);
        }
    }
    graph->addSeparator();
    AddItems(*graph, kGraphItems);
    MenuItem("ShowTimeSegments1")->setCheckable(true);
    // Seconds and hours:minutes:seconds are exclusive, so the time axis has one format checked at
    // a time.
    QMenu* axis = AddSubmenu(*graph, "imeAxisFormat1", "Time Axis Format", false);
    QAction* seconds = AddItem(*axis, {"Seconds1", "Seconds", {}, true});
    QAction* hms = AddItem(*axis, {"HMS1", "Hours : Minutes : Seconds", {}, true});
    MakeExclusive(this, {seconds, hms});
    AddItem(*graph, {"Yscale1", "&Y Axis Scale", {}, false});
    AddItem(*graph, {"Grid1", "Grid", {}, false})->setCheckable(true);

    QMenu* analyse = bar->addMenu("A&nalyse");
    AddItems(*analyse, kAnalyseItems);
    // The time diagram is the view shown at start, so its item starts checked.
    MenuItem("imeDiagram1")->setCheckable(true);
    MenuItem("imeDiagram1")->setChecked(true);

    QMenu* options = bar->addMenu("&Options");
    AddItems(*options, kOptionsItems);
    MakeExclusive(this, {MenuItem("Standard1"), MenuItem("Presentation2"), MenuItem("Custom2")});

    QMenu* recent = bar->addMenu("&Recent Files");
    recent->setObjectName("History1");
    // One item per place in the recent-files list, shown while the place holds a file.
    for (int k = 1; k <= platform::MaxRecentFiles; ++k) {
        // Each item starts with no caption and hidden; BindCommands reads the file path from the
        // item's data when the item is triggered.
        QAction* item = recent->addAction(QString());
        item->setObjectName(QString("HistoryItem%1").arg(k));
        item->setVisible(false);
    }

    QMenu* help = bar->addMenu("&Help");
    AddItems(*help, kHelpItems);

    // Runs over every action found under the menu bar, submenu items and format items included.
    for (QAction* item : bar->findChildren<QAction*>()) MarkWithoutHandler(item);
}

void TMainForm::BindCommands() {
    // Wraps the handler with platform::Guarded once and connects that same command to the menu
    // item and to the tool button; a null name skips that side.
    const auto bind = [this](const char* item, const char* button, auto handler) {
        const auto command = platform::Guarded(handler);
        if (item != nullptr) connect(MenuItem(item), &QAction::triggered, this, command);
        if (button != nullptr)
            connect(ToolButton(button), &QAbstractButton::clicked, this, command);
    };
    bind("FileOpenItem", "SbOpen", [this] { FileOpen(); });
    bind("FileSaveAsItem", "SbSaveAs", [this] { FileSaveAs(); });
    bind("FileExitItem", "SbExit", [this] { FileExit(); });
    bind("w0", nullptr, [this] { w0Click(); });
    bind("w1", nullptr, [this] { w1Click(); });
    bind("SetZoom1", "sbEdZoom", [this] { sbEdZoomClick(); });
    bind("Zoom1", "SbZoom", [this] { Zoom1Click(); });
    bind("Unzoom1", "SbUnzoom", [this] { Unzoom1Click(); });
    bind("Seconds1", nullptr, [this] { Seconds1Click(); });
    bind("HMS1", nullptr, [this] { HMS1Click(); });
    bind("About2", nullptr, [this] { About2Click(); });
    bind("TimeSegments1", "sbTseg", [this] { TimeSegments1Click(); });
    bind("Yscale1", "sbYScale", [this] { Yscale1Click(); });
    bind("PatientRecord1", "sbPatient", [this] { sbPatientClick(); });
    bind("Standard1", nullptr, [this] { Standard1Click(); });
    bind("Presentation2", nullptr, [this] { Presentation2Click(); });
    bind("Custom2", nullptr, [this] { Custom2Click(); });
    bind("Preferences1", nullptr, [this] { Preferences1Click(); });
    bind("System1", nullptr, [this] { System1Click(); });
    bind("ShowTimeSegments1", "sbShowSeg", [this] { ShowTimeSegments1Click(); });
    bind("Grid1", nullptr, [this] { Grid1Click(); });
    bind("HelpContents1", nullptr, [this] { HelpContents1Click(); });
    bind("SaveAsBMP1", nullptr, [this] { SaveAsBMP1Click(); });
    bind("CopytoClipboard1", nullptr, [this] { CopytoClipboard1Click(); });
    bind("ChartEditor2", nullptr, [this] { ChartEditor2Click(); });
    bind("ChartEditor4", nullptr, [this] { ChartEditor4Click(); });
    // The KVX command has a tool button but no menu item.
    bind(nullptr, "sbExecKVX", [this] { sbExecKVXClick(); });
    bind("PrintForm1", "SbPrint", [this] { SbPrintClick(); });
    bind("FilePrintItem", "sbPreview", [this] { sbPreviewClick(); });
    bind("PrintPreview1", nullptr, [this] { PrintPreview1Click(); });
    bind("FilePrintSetupItem", nullptr, [this] { FilePrintSetup(); });
    // The path is read from item->data() each time the item fires, so changing an item's data
    // needs no new connection.
    for (QAction* item : findChild<QMenu*>("History1")->actions()) {
        connect(item, &QAction::triggered, this, platform::Guarded([this, item] {
                    HistoryListClick(platform::ToStd(item->data().toString()));
                }));
    }
    // Each Show item passes its own graph and slot; for example Graph2, slot 5 calls
    // ParameterClick(2, 5), the handler that the parameter panel's signal reaches too.
    for (int graph : {1, 2}) {
        for (int slot = 1; slot <= ParamCount; ++slot) {
            bind(ShowMenuItemName(graph, slot), nullptr,
                 [this, graph, slot] { ParameterClick(graph, slot); });
        }
    }
    connect(Panel8, &TParameterPanel::parameterClicked, this,
            platform::Guarded(this, &TMainForm::ParameterClick));
    connect(Panel5->CheckYAuto, &QCheckBox::toggled, this,
            platform::Guarded(this, &TMainForm::CheckYAutoClick));
    // The commands offered before a recording is loaded, as far as their handlers are bound.
    for (const char* name : {"FilePrintSetupItem", "System1", "HelpContents1", "About2"})
        EnableCommand(MenuItem(name));
}

void TMainForm::CaptionShowMenus() {
    // Only input format 2 uses catalogue row 2; any other value, 0 included, uses row 1.
    const int format = Var.InputFormat == 2 ? 2 : 1;
    for (int graph : {1, 2}) {
        for (int slot = 1; slot <= ParamCount; ++slot) {
            // The caption is the parameter name, two spaces, then its abbreviation in brackets,
            // taken from the row of the format chosen above.
            MenuItem(ShowMenuItemName(graph, slot))
                ->setText(
                    QString("%1  (%2)").arg(ParamNames[format][slot], ParamAbbrevs[format][slot]));
        }
    }
}

void TMainForm::CaptionFormatItems() {
    // Rebuilds the w0 caption from Var.FinometerExt; with "OUT" it reads the same as the start
    // caption. ReadSettings calls it after the settings load.
    MenuItem("w0")->setText(
        platform::ToQ("Finometer™ Format - Beatscope™ files (*." + Var.FinometerExt + ")"));
}

void TMainForm::VrstaVhoda() {
    // w1 is checked only when the chosen format is 2, and w0 for any other value, so exactly one
    // of the two is checked.
    MenuItem("w0")->setChecked(Var.ChosenInputFormat != 2);
    MenuItem("w1")->setChecked(Var.ChosenInputFormat == 2);
}

}  // namespace zelt
