/*
 * Builds the main window in a fixed order: components, menus, command bindings, then launcher
 * connections. It creates the window together with its dialogs and the settings window's hooks.
 */
#include "mainwindow/MainForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QScreen>

#include "common/ui/DesktopForm.h"
#include "mainwindow/MainDialogs.h"
#include "mainwindow/SpeedBar.h"
#include "platform/Dialogs.h"

namespace zelt {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MainForm");
    BuildComponents();
    BuildMenus();
    BindCommands();
    ConnectLaunchers();
    // Never larger than the screen's free area, so a small screen shows the whole window.
    resize(QSize(1100, 720).boundedTo(screen()->availableGeometry().size()));
    // The keyboard starts on the window itself, not on the first control of the tab chain.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
}

TMainForm::~TMainForm() {
    // Clears the command target only while it still points at this window, so a newer target is
    // kept.
    if (MainCommandsTarget() == this) SetMainCommandsTarget(nullptr);
}

QAction* TMainForm::MenuItem(const char* name) const {
    return findChild<QAction*>(name);
}

QAbstractButton* TMainForm::ToolButton(const char* name) const {
    return findChild<QAbstractButton*>(name);
}

void TMainForm::FileExit() {
    // Only Yes closes the window; No leaves it open.
    if (platform::ShowMessage(this, "Do you wish to exit?", platform::MsgIcon::Information,
                              platform::MsgButtons::YesNo) == platform::MsgResult::Yes)
        close();
}

std::unique_ptr<TMainForm> CreateMainForm(const QStringList& arguments) {
    auto form = std::make_unique<TMainForm>();
    // The command target is in place before the creation handler runs.
    SetMainCommandsTarget(form.get());
    form->FormCreate(arguments);
    // The dialogs are created after FormCreate and before LoadCommandLineFile, whose import
    // preview needs them.
    CreateSharedDialogs(form.get());
    if (TDesktopForm* settings = SettingsWindow()) {
        TMainForm* window = form.get();
        // The hooks capture the window's raw pointer and let the settings window restyle the time
        // diagrams or reset Chart1's gradient.
        settings->SetTimeDiagramRestyle(
            [window](const DisplaySet& look) { window->ApplyTimeDiagramLook(look); });
        settings->SetTimeDiagramGradientReset(
            [window](const DisplaySet& set) { window->ResetChart1Gradient(set); });
    }
    form->LoadCommandLineFile();
    return form;
}

}  // namespace zelt
