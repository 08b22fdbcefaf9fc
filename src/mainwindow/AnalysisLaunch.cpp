/*
 * Opens an analysis window for the main window. Once the launcher's guard allows it, the caption
 * is set and the host's show step runs. Every subwindow of the area is closed, and the new
 * frameless window is added maximised. Its FormCreate then runs, and the hide step follows even
 * when FormCreate throws.
 */
#include "mainwindow/AnalysisLaunch.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>

#include "analysis/ui/AnalysisFrame.h"
#include "analysis/ui/AnalysisWindows.h"
#include "mainwindow/MainCommands.h"
#include "model/Variable.h"
#include "platform/QtText.h"

namespace zelt {

namespace {

void CloseOpenAnalysisWindows(QMdiArea& area) {
    for (QMdiSubWindow* open : area.subWindowList()) {
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->close();
    }
}

// An empty host step is skipped, so a host may leave either one unset.
void Run(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

QString AnalysisCaption() {
    return platform::ToQ(Var.ProductTitle + " - " +
                         std::filesystem::path(Var.DataFileName).filename().string());
}

TAnalysisFrame* LaunchAnalysis(Launcher kind, const AnalysisLaunchHost& host) {
    if (!host.area || !AnalysisWindowExists(kind)) return nullptr;
    if (!LaunchAllowed(host.mainWindow, kind)) return nullptr;
    if (host.mainWindow) host.mainWindow->setWindowTitle(AnalysisCaption());
    Run(host.showDiagrams);
    CloseOpenAnalysisWindows(*host.area);

    std::unique_ptr<TAnalysisFrame> created = NewAnalysisWindow(kind);
    TAnalysisFrame* window = created.get();
    // addSubWindow takes ownership of the released window, and WA_DeleteOnClose deletes it when it
    // is closed.
    QMdiSubWindow* child = host.area->addSubWindow(created.release(), Qt::FramelessWindowHint);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWindowTitle(window->windowTitle());
    child->showMaximized();
    try {
        window->FormCreate();
    } catch (...) {
        Run(host.hideDiagrams);
        throw;
    }
    Run(host.hideDiagrams);
    return window;
}

}  // namespace zelt
