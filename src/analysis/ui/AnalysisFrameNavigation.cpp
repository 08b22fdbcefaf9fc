// Leaving an analysis window: to another analysis, to the time diagrams, to another recording
// or out of the program. Every road goes through the main window's commands.
#include <QMdiSubWindow>
#include <QPointer>

#include "analysis/ui/AnalysisFrame.h"
#include "analysis/ui/AnalysisWindows.h"
#include "analysis/ui/LauncherButtons.h"
#include "analysis/ui/RangeGuards.h"
#include "common/ui/MainWindowCommands.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace zelt {

void TAnalysisFrame::SwitchTo(Launcher target) {
    if (target == traits_.kind || !AnalysisWindowExists(target)) return;
    if (const std::optional<LaunchRefusal> refusal =
            SwitchGuard(target, traits_.segmentGuardTexts)) {
        platform::Dialogs().beep();
        platform::ShowMessage(this, platform::ToQ(refusal->text),
                              refusal->icon == RefusalIcon::Warning
                                  ? platform::MsgIcon::Warning
                                  : platform::MsgIcon::Information);
        return;
    }
    LeaveThroughLauncher(target);
}

void TAnalysisFrame::LeaveThroughLauncher(Launcher target) {
    MainWindowCommands* main = MainCommandsTarget();
    if (!main) return;
    BeforeLeaving();
    const QPointer<TAnalysisFrame> self(this);
    (main->*LauncherButtonOf(target).launch)();
    if (self) Release();
}

void TAnalysisFrame::Timedomainplot1Click() {
    BeforeLeaving();
    if (MainWindowCommands* main = MainCommandsTarget()) main->Timedomainplot1Click();
    Release();
}

void TAnalysisFrame::SbOpenClick() {
    MainWindowCommands* main = MainCommandsTarget();
    if (!main) return;
    BeforeLeaving();
    const QPointer<TAnalysisFrame> self(this);
    main->FileOpen();
    main->Timedomainplot1Click();
    if (self) Release();
}

void TAnalysisFrame::FileExitItemClick() {
    MainWindowCommands* main = MainCommandsTarget();
    if (!main) return;
    const QPointer<TAnalysisFrame> self(this);
    main->Timedomainplot1Click();
    // The question is asked over the time diagrams alone, with their menu and tool bar.
    QWidget* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    (window ? window : this)->hide();
    main->FileExit();
    // Yes closed the main window and the program is ending: nothing is touched any more.
    main = MainCommandsTarget();
    if (!self || !main || main->MainWindowClosed()) return;
    Release();
    main->Timedomainplot1Click();
}

}  // namespace zelt
