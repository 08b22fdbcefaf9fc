// The frame's creation sequence, layout, display set and parameter choice.
#include "analysis/ui/AnalysisFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "analysis/ui/AnalysisChartLooks.h"
#include "analysis/ui/AnalysisFrameLayout.h"
#include "common/ui/MainWindowCommands.h"
#include "model/DisplayChoices.h"
#include "platform/Chart.h"
#include "platform/ColorButton.h"
#include "platform/CommandGuard.h"

namespace zelt {

using namespace frame_layout;

// The constructor builds every component that FormCreate later fills: menu bar, client area, tool
// bar, launchers, parameter columns (only when the window has charts), menus and autoscale box.
// The menu bar stays inside the widget, not native, so resizeEvent can place it above the client.
TAnalysisFrame::TAnalysisFrame(const AnalysisWindowTraits& traits, QWidget* parent)
    : QWidget(parent), traits_(traits) {
    setObjectName(traits_.formName);
    setWindowTitle(traits_.caption);
    mainMenu_ = new QMenuBar(this);
    mainMenu_->setObjectName("MainMenu");
    mainMenu_->setNativeMenuBar(false);
    client_ = new QWidget(this);
    client_->setObjectName("Client");
    BuildToolBar();
    BuildLaunchers();
    if (HasParameterButtons()) BuildParameterPanels();
    BuildMenus();
    BuildAutoScaleBox();
    resize(1000, 700);
    // The window itself holds the keyboard, so that a first Space or Enter reaches no control.
    setFocusPolicy(Qt::StrongFocus);
}

TAnalysisFrame::~TAnalysisFrame() = default;

void TAnalysisFrame::FormCreate() {
    // Shown in the area, the window would hand the keyboard to its first control (the autoscale
    // box, where a Space unticks it).
    setFocus(Qt::OtherFocusReason);
    if (HasParameterButtons()) ImeGumbov();
    if (Var.NiccomoInput == 0) HideThirteenthParameter();
    Velikost();
    PlaceLaunchers();
    // The box is ticked from YAutoScale only when it was built and its traits ask for it.
    // AutoScaleBoxReady stays 0 from before MarkOwnAnalysis until then, so the setChecked below
    // does not act as a change.
    const bool ticksAutoScale = autoScaleBox_ && traits_.autoScaleBox->tickedAtCreation;
    if (ticksAutoScale) Var.AutoScaleBoxReady = 0;
    MarkOwnAnalysis();
    EnableOutputCommands();
    if (ticksAutoScale) {
        autoScaleBox_->setChecked(Var.YAutoScale == 1);
        Var.AutoScaleBoxReady = 1;
    }
    // The window's own creation steps run after the frame's layout and commands. Opcija then
    // styles the charts the window has just made, and Gumbi recomputes with the chosen channels.
    CreationSteps();
    Opcija();
    if (HasParameterButtons()) Gumbi();
    CreationFinished();
}

// Enables the fixed output commands and each report's print and preview item and button. Empty
// names are skipped. A name with no component is passed over, since MenuItem and ToolButton then
// return nullptr.
void TAnalysisFrame::EnableOutputCommands() {
    QStringList names = {"FileSaveAsItem", "PrintGraph1asSlide1", "SaveAsBMP1", "CopytoClipboard1",
                         "SbSaveAs"};
    for (const AnalysisReport& report : traits_.reports)
        for (const ReportCommand* command : {&report.print, &report.preview})
            names << command->item << command->button;
    for (const QString& name : names) {
        if (name.isEmpty()) continue;
        if (QAction* item = MenuItem(name)) item->setEnabled(true);
        if (QAbstractButton* button = ToolButton(name)) button->setEnabled(true);
    }
}

void TAnalysisFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The menu bar takes its preferred height at the top and the client fills the rest. Velikost
    // then lays out again for each new size.
    const int menuHeight = mainMenu_->sizeHint().height();
    mainMenu_->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), height() - menuHeight);
    platform::RunGuarded([this] { Velikost(); });
}

void TAnalysisFrame::closeEvent(QCloseEvent* event) {
    // A closed window is freed.
    setAttribute(Qt::WA_DeleteOnClose);
    event->accept();
}

void TAnalysisFrame::Release() {
    // Inside an MDI area, the subwindow is closed and freed, and the frame goes with it. Otherwise
    // the frame closes itself.
    QWidget* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!window) window = this;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->close();
}

int TAnalysisFrame::MainFormWidth() const {
    // Without a main window, the layout follows the client's own width.
    const MainWindowCommands* main = MainCommandsTarget();
    return main ? main->Width() : client_->width();
}

int TAnalysisFrame::ParameterPanelWidth() const {
    return panel15_ ? panel15_->width() : 0;
}

const DisplaySet& TAnalysisFrame::ActiveSet() {
    return zelt::ActiveSet();
}

void TAnalysisFrame::SetCharts(platform::Chart* graph1, platform::Chart* graph2) {
    charts_[1] = graph1;
    charts_[2] = graph2;
}

platform::Chart* TAnalysisFrame::Graph(int graph) const {
    // charts_ has three entries so that graph numbers index it directly; entry 0 is never set.
    return graph == 1 || graph == 2 ? charts_[static_cast<std::size_t>(graph)] : nullptr;
}

void TAnalysisFrame::Velikost() {
    PlaceOwnTools();
    // Own tools are placed first because they may wrap into more rows, which moves ToolbarBottom
    // for the speed bar, the parameter column and LayOut.
    speedBar_->setGeometry(0, 0, client_->width(), ToolbarBottom());
    if (panel15_)
        panel15_->setGeometry(0, ToolbarBottom(), kParameterPanelWidth,
                              std::max(0, client_->height() - ToolbarBottom()));
    LayOut();
}

void TAnalysisFrame::LayOut() {
    const int top = ToolbarBottom();
    const int left = ParameterPanelWidth() + 1;
    const int room = std::max(0, client_->height() - top);
    const int panel3Width = Panel3 ? PlaceValuePanel(top, room) : 0;
    // The charts get the main window's width minus a 10-pixel margin, the value panel and the
    // parameter column. For example, 1000 - 10 - 200 - 120 = 670.
    const int width = std::max(0, MainFormWidth() - 10 - panel3Width - ParameterPanelWidth());
    const bool twoCharts = charts_[2] != nullptr;
    // The charts share the room below the tool bar and overlap by one pixel.
    const int height = twoCharts ? room / 2 + 1 : room;
    for (platform::Chart* chart : {charts_[1], charts_[2]}) {
        if (!chart) continue;
        // Both charts get the same label and title room on the left axis.
        chart->leftAxis().setLabelsSize(30);
        chart->leftAxis().setTitleSize(5);
    }
    if (charts_[1]) charts_[1]->setGeometry(left, top, width, height);
    if (charts_[2]) charts_[2]->setGeometry(left, top + height - 1, width, height);
    // The second button column follows the second chart's top, measured from the tool-bar bottom
    // where the parameter panel starts.
    if (buttonPanels_[2] && charts_[2]) buttonPanels_[2]->move(0, charts_[2]->y() - top);
}

void TAnalysisFrame::Opcija() {
    // A value outside 1..3 leaves all three menu checks clear, while ActiveSet falls back to the
    // Standard set.
    const int set = Var.ActiveDisplaySet;
    MenuItem("Standard1")->setChecked(set == 1);
    MenuItem("Presentation2")->setChecked(set == 2);
    MenuItem("Custom2")->setChecked(set == 3);
    MenuItem("Preferences1")->setEnabled(set == 3 && SettingsWindowReady());
    ApplyChartStyles();
    ApplyOwnSettings();
}

void TAnalysisFrame::ApplyChartStyles() {
    for (int graph : {1, 2}) {
        platform::Chart* chart = Graph(graph);
        const std::optional<ChartStyleSlots> styleSlots = StyleSlots(graph);
        // A graph is styled only when it exists and the window names slots for it; both graphs use
        // the same active set.
        if (chart && styleSlots)
            ApplyChartStyle(*chart, ResolveChartStyle(ActiveSet(), *styleSlots));
    }
}

void TAnalysisFrame::SelectDisplaySet(int set) {
    // Narrowed to a byte; the menu handlers pass only 1, 2 or 3.
    Var.ActiveDisplaySet = static_cast<uint8_t>(set);
    Opcija();
    AfterDisplaySetChange();
}

void TAnalysisFrame::Gumbi() {
    ColourParameterButtons();
    ShowParameterCaptions();
    Recompute();
}

void TAnalysisFrame::ParameterClick(int graph, int slot) {
    // Any graph number other than 1 sets Channel2.
    if (graph == 1)
        Var.Channel1 = slot;
    else
        Var.Channel2 = slot;
    Gumbi();
}

}  // namespace zelt
