#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>

#include "model/InstallCopies.h"
#include "model/Variable.h"
#include "platform/ProgramFolder.h"
#include "platform/QtText.h"

namespace zelt::platform {

namespace {

const char* const Organisation = "Velmora";
const char* const ProgramKey = "ZELT";
const char* const SiblingKey = "TLM-KVX";

const char* const MaximisedState = "2";

bool OrganisationExists() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, ProgramKey);
    return QFileInfo(settings.fileName()).dir().exists();
}

bool ProgramKeyExists() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, ProgramKey);
    return QFileInfo::exists(settings.fileName());
}

std::string Text(QSettings& settings, const char* name) {
    return ToStd(settings.value(name).toString());
}

}  // namespace

bool ReadProgramRegistry(std::string& programDir, std::string& folderProblem) {
    if (!OrganisationExists()) {
        programDir = DefaultProgramDir();
        folderProblem = PrepareProgramDir(programDir);
        return false;
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, ProgramKey);
    programDir = ProgramDirFromRegistryText(Text(settings, "ProgramDir"));
    if (programDir.empty()) programDir = DefaultProgramDir();
    folderProblem = PrepareProgramDir(programDir);
    Var.RegistryVersion = Text(settings, "Product version");
    if (Text(settings, "Ainst") == "1") ApplyInstallCopies(programDir);
    settings.setValue("Ainst", "0");
    return true;
}

bool EnsureWindowState() {
    if (!ProgramKeyExists()) return false;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, ProgramKey);
    if (settings.value("State").toString().isEmpty()) settings.setValue("State", MaximisedState);
    return true;
}

bool ReadSiblingProgramDir(std::string& folder) {
    if (!OrganisationExists()) return false;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, SiblingKey);
    folder = Text(settings, "ProgramDir");
    return true;
}

void LoadWindowPlacement(QMainWindow& window) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, ProgramKey);
    QByteArray geometry = settings.value("Geometry").toByteArray();
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
    QByteArray state = settings.value("WindowState").toByteArray();
    if (!state.isEmpty()) window.restoreState(state);
    if (settings.value("State").toString() == MaximisedState)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SaveWindowPlacement(const QMainWindow& window) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, ProgramKey);
    // The values of the placement component: 0 normal, 1 minimised, 2 maximised.
    const char* state = window.isMaximized() ? MaximisedState : window.isMinimized() ? "1" : "0";
    settings.setValue("State", state);
    settings.setValue("Geometry", window.saveGeometry());
    settings.setValue("WindowState", window.saveState());
}

}  // namespace zelt::platform
