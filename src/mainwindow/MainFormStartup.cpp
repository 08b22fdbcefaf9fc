// Start-up and shutdown of the main window: the creation handler, the version texts and the
// close handler.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

#include "common/Errors.h"
#include "mainwindow/MainForm.h"
#include "model/InstallCopies.h"
#include "model/Variable.h"
#include "model/Version.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/ProgramFolder.h"
#include "platform/QtText.h"
#include "platform/Registry.h"

namespace zelt {

using platform::ToQ;
using platform::ToStd;

namespace {
constexpr double StartSampleStep = 0.5;
// Ends the creation handler after the missing settings were reported.
struct SettingsMissing {};
constexpr int StartLauncherButtonWidth = 30;
}  // namespace

void TMainForm::FormCreate(const QStringList& arguments) {
    try {
        CreationSteps(arguments);
    } catch (const SettingsMissing&) {
        startAbandoned_ = true;
    } catch (const std::exception& error) {
        platform::ShowErrorBox(error);
    }
}

void TMainForm::CreationSteps(const QStringList& arguments) {
    Var.ZoomActive = 0;
    Var.SegmentStepDivisor = 1;
    DisarmYAutoScaleBox();
    Velikost();
    TellUnreadableRegistry();
    platform::EnsureWindowState();
    platform::LoadWindowPlacement(*this);
    RegisterReportPreview();
    ShowPatientButton();
    platform::LoadRecentFiles();
    FillRecentFilesMenu();
    platform::ReadSiblingProgramDir(Var.SiblingProgramDir);
    Var.SampleStep = StartSampleStep;
    HideKVXButton();
    ReadProgramFolder();
    Var.VersionText = MakeVersionText(Verzija());
    QCoreApplication::setApplicationName(ToQ(Var.ShortName));
    ReadSettings();
    // No recording is loaded yet, so the window shows the format chosen for opening files.
    Var.InputFormat = Var.ChosenInputFormat;
    VrstaVhoda();
    setWindowTitle(ToQ(Var.ProductTitle));
    NarisiLogo();
    Opcija();
    ActivateTimeSeries();
    Var.CursorX = Var.Marker1X = Var.Marker2X = -1;
    ClearMarkerReadout();
    if (Var.DataDir.empty()) Var.DataDir = ProgramFilePath(Var.ProgramDir, "ZELTsamples");
    ShowIntroPanel();
    Var.LauncherButtonWidth = StartLauncherButtonWidth;
    PlaceLaunchers();
    TitleTimeAxes();
    CaptionShowMenus();
    commandLine_ = arguments;
}

// The settings of an unreadable registry file are not lost: the file is kept as it is, so the
// user is told which one it is.
void TMainForm::TellUnreadableRegistry() {
    const std::string problem = platform::CheckRegistryFiles();
    if (!problem.empty()) platform::ShowMessage(this, ToQ(problem), platform::MsgIcon::Warning);
}

void TMainForm::ReadProgramFolder() {
    std::string problem;
    platform::ReadProgramRegistry(Var.ProgramDir, problem);
    Var.InstallDir = platform::InstallCopiesDir();
    if (problem.empty()) return;
    settings_.ForbidSaving();
    platform::ShowMessage(this, ToQ(problem + "\nSettings changes will not be saved."),
                          platform::MsgIcon::Warning);
}

std::string TMainForm::Verzija() {
    Var.ShortName = "ZELT";
    Var.ProductTitle = "Zelt Beat Analysis";
    return ChooseVersion(ProgramVersion(), Var.RegistryVersion);
}

void TMainForm::ReadSettings() {
    SettingsRepairs repairs;
    auto tellRepairs = [&] {
        if (!repairs.empty())
            platform::ShowMessage(this, ToQ(SettingsRepairMessage(repairs)),
                                  platform::MsgIcon::Warning);
    };
    try {
        settings_.Load(repairs);
    } catch (const EInOutError& error) {
        tellRepairs();
        // Without its settings the program cannot read a recording right: it says what is
        // missing and ends instead of running half set up.
        platform::ShowMessage(this,
                              ToQ(std::string(error.what()) +
                                  "\n\nZELT cannot run without its settings and will end."),
                              platform::MsgIcon::Error);
        throw SettingsMissing{};
    } catch (...) {
        tellRepairs();
        throw;
    }
    tellRepairs();
    CaptionFormatItems();
}

void TMainForm::LoadCommandLineFile() {
    const QStringList arguments = std::exchange(commandLine_, {});
    if (arguments.isEmpty() || arguments.first().isEmpty()) return;
    try {
        // A path with blanks may arrive split into several arguments.
        QFileInfo file(arguments.join(' '));
        Var.DataDir = ToStd(file.absolutePath());
        LoadCheckedFile(ToStd(file.absoluteFilePath()), Var.ChosenInputFormat, Var.FinometerOffset);
    } catch (const std::exception& error) {
        platform::ShowErrorBox(error);
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    platform::RunGuarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) CloseOtherWindows();
}

// Previews and the other top-level windows end with the main window, so the process ends too.
void TMainForm::CloseOtherWindows() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
}

void TMainForm::FormClose() {
    if (closed_) return;
    closed_ = true;
    try {
        SaveSettingsOnClose();
    } catch (const std::exception& error) {
        platform::ShowErrorBox(error);
    }
    platform::RunGuarded([this] { platform::SaveRegistryAtExit(*this); });
}

void TMainForm::SaveSettingsOnClose() {
    auto confirmSave = [this] {
        return platform::ShowMessage(this, "Save Setting Changes?", platform::MsgIcon::Question,
                                     platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
    };
    if (settings_.SaveOnExit(confirmSave) == ExitSaveRoad::NotLoaded)
        platform::ShowMessage(this,
                              "The settings could not be fully read at start-up, so they have "
                              "not been saved.",
                              platform::MsgIcon::Information);
}

}  // namespace zelt
