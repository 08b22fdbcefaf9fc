// The launch of the analysis windows and the return to the time diagrams.
#include <QAction>
#include <QMenuBar>

#include "analysis/ui/AnalysisWindows.h"
#include "analysis/ui/LauncherButtons.h"
#include "mainwindow/AnalysisLaunch.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ParameterPanel.h"
#include "mainwindow/ReadoutPanel.h"
#include "mainwindow/SpeedBar.h"
#include "model/Variable.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/ChartSeries.h"
#include "platform/CommandGuard.h"
#include "platform/QtText.h"

namespace zelt {

// The host hands the launch this window, its MDI area and two callbacks. The callbacks capture
// this, so they act on this form's charts, panels and menu bar each time the analysis side calls
// them.
AnalysisLaunchHost TMainForm::AnalysisHost() {
    AnalysisLaunchHost host;
    host.mainWindow = this;
    host.area = mdiArea_;
    // This restores only the two charts. The panels, the speed bar and the menu bar stay as
    // hideDiagrams left them until Timedomainplot1Click shows them again.
    host.showDiagrams = [this] {
        Chart1->setVisible(true);
        Chart4->setVisible(true);
    };
    host.hideDiagrams = [this] {
        Panel8->setVisible(false);
        Panel5->setVisible(false);
        SpeedBar->setEnabled(false);
        SpeedBar->setVisible(false);
        Chart1->setVisible(false);
        Chart4->setVisible(false);
        // The analysis window brings its own menu with the same shortcuts.
        menuBar()->setVisible(false);
    };
    return host;
}

// Each launch gets a freshly built host, so no host state carries over from one analysis window to
// the next.
void TMainForm::Launch(Launcher kind) {
    LaunchAnalysis(kind, AnalysisHost());
}

void TMainForm::Statistics1Click() {
    Launch(Launcher::Statistics);
}
void TMainForm::EBars1Click() {
    Launch(Launcher::SegmentedStatistics);
}
void TMainForm::Trend1Click() {
    Launch(Launcher::Trend);
}
void TMainForm::Histogram1Click() {
    Launch(Launcher::Histogram);
}
void TMainForm::sbScatClick() {
    Launch(Launcher::Scatterogram);
}
void TMainForm::ARClick() {
    Launch(Launcher::AR);
}
void TMainForm::FFT1Click() {
    Launch(Launcher::FFT);
}

// For each kind in kAnalysisLaunchers that has a registered window, this connects its menu item
// and its tool button to the spec's member-function pointer, wrapped in platform::Guarded. A name
// that finds no item or button is skipped on its own. Every call adds new connections, so calling
// it twice makes one click launch twice.
void TMainForm::ConnectLaunchers() {
    for (const Launcher kind : kAnalysisLaunchers) {
        // A launcher without a registered window stays disabled (nothing is connected).
        if (!AnalysisWindowExists(kind)) continue;
        const LauncherButtonSpec& spec = LauncherButtonOf(kind);
        // The member pointer is copied into each lambda by value. The lambdas hold no reference to
        // the spec.
        const auto launch = spec.launch;
        if (QAction* item = MenuItem(spec.analyseItem))
            connect(item, &QAction::triggered, this,
                    platform::Guarded([this, launch] { (this->*launch)(); }));
        if (QAbstractButton* button = ToolButton(spec.name))
            connect(button, &QAbstractButton::clicked, this,
                    platform::Guarded([this, launch] { (this->*launch)(); }));
    }
}

// This undoes hideDiagrams. The display set is applied and every hidden control is shown again
// while the busy cursor is up. The check marks are then cleared and the diagrams are redrawn over
// the whole view.
void TMainForm::Timedomainplot1Click() {
    {
        platform::BusyCursor busy;
        menuBar()->setVisible(true);
        Opcija();
        Chart1->setVisible(true);
        Chart4->setVisible(true);
        setWindowTitle(AnalysisCaption());
        SpeedBar->setEnabled(true);
        SpeedBar->setVisible(true);
        Panel5->setVisible(true);
        Panel8->setVisible(true);
    }
    // Every analyse item, and the results item, loses its check mark, because no analysis window
    // is in view any more.
    for (const Launcher kind : kAnalysisLaunchers)
        if (QAction* item = MenuItem(LauncherButtonOf(kind).analyseItem)) item->setChecked(false);
    if (QAction* results = MenuItem("Results2")) results->setChecked(false);
    Series1->setActive(true);
    FastLineSeries2->setActive(true);
    Panel5->CheckYAuto->setChecked(Var.YAutoScale == 1);
    Gumbi();
    // These are set after Gumbi, so the zoom range follows the view that FileNarisi, called inside
    // Gumbi, has just set. OhraniZoom then runs whether or not a zoom was active.
    Var.ZoomFrom = Var.ViewStart;
    Var.ZoomTo = Var.ViewEnd;
    FileNarisi();
    OhraniZoom();
    Velikost();
    setFocus(Qt::OtherFocusReason);  // the keyboard returns to the window from the closed one
}

}  // namespace zelt
