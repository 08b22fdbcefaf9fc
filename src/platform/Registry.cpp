/*
 * Reads and writes the program's values in the per-user registry files. Reads go through
 * OpenRegistryKey, which yields nothing for a file that CheckRegistryFiles has found unreadable,
 * so that check affects only reads made after it. ReadProgramRegistry settles the program folder,
 * EnsureWindowState and LoadWindowPlacement handle the window's "State", and SaveRegistryAtExit
 * stores the recent files together with the placement.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>

#include "common/Errors.h"
#include "model/InstallCopies.h"
#include "model/Variable.h"
#include "platform/ProgramFolder.h"
#include "platform/QtText.h"
#include "platform/RegistryFile.h"

namespace zelt::platform {

namespace {

const char* const MaximisedState = "2";

// The organisation counts as present once the folder that would hold ZELT.conf exists, whether or
// not that file does.
bool OrganisationExists() {
    return QFileInfo(RegistryFileName(ProgramRegistryKey)).dir().exists();
}

// Unlike OrganisationExists, this needs the ZELT file itself.
bool ProgramKeyExists() {
    return QFileInfo::exists(RegistryFileName(ProgramRegistryKey));
}

std::string Text(QSettings& settings, const char* name) {
    return ToStd(settings.value(name).toString());
}

// A value the start writes. A registry that cannot be written is named at exit, where the
// recent files and the window placement are lost; the start goes on.
void WriteAtStart(const char* name, const char* value) {
    // The empty reason does not matter here, because the error WriteRegistryKey builds is dropped.
    try {
        WriteRegistryKey(ProgramRegistryKey, {},
                         [&](QSettings& settings) { settings.setValue(name, value); });
    } catch (const EInOutError&) {
    }
}

}  // namespace

std::string CheckRegistryFiles() {
    std::string lines;
    int unreadable = 0;
    // Both files are checked on every call, so one message may name two files.
    for (const char* application : {ProgramRegistryKey, SiblingRegistryKey}) {
        const std::string problem = CheckRegistryFile(application);
        if (problem.empty()) continue;
        lines += "The registry file \"" + ToStd(RegistryFileName(application)) +
                 "\" could not be read: " + problem + ".\n";
        ++unreadable;
    }
    if (unreadable == 0) return {};
    // One unreadable file gets the singular closing sentence, two get the plural one.
    return lines + (unreadable == 1
                        ? "ZELT goes on with its defaults and leaves that file as it is."
                        : "ZELT goes on with its defaults and leaves those files as they are.");
}

bool ReadProgramRegistry(std::string& programDir, std::string& folderProblem) {
    const auto settings = OpenRegistryKey(ProgramRegistryKey);
    // Without the organisation the stored ProgramDir is never consulted; the result is false even
    // though programDir is set and prepared.
    if (!settings || !OrganisationExists()) {
        programDir = DefaultProgramDir();
        folderProblem = PrepareProgramDir(programDir);
        return false;
    }
    programDir = ProgramDirFromRegistryText(Text(*settings, "ProgramDir"));
    if (programDir.empty()) programDir = DefaultProgramDir();
    folderProblem = PrepareProgramDir(programDir);
    Var.RegistryVersion = Text(*settings, "Product version");
    // The copies are applied before "Ainst" is reset. When that reset cannot be written, "Ainst"
    // stays "1" and the copies are applied again at the next start.
    if (Text(*settings, "Ainst") == "1") ApplyInstallCopies(programDir);
    WriteAtStart("Ainst", "0");
    return true;
}

bool EnsureWindowState() {
    const auto settings = OpenRegistryKey(ProgramRegistryKey);
    if (!settings || !ProgramKeyExists()) return false;
    // A missing value also reads as empty, so a new key starts maximised.
    if (settings->value("State").toString().isEmpty()) WriteAtStart("State", MaximisedState);
    return true;
}

bool ReadSiblingProgramDir(std::string& folder) {
    const auto settings = OpenRegistryKey(SiblingRegistryKey);
    if (!settings || !OrganisationExists()) return false;
    folder = Text(*settings, "ProgramDir");
    return true;
}

void LoadWindowPlacement(QMainWindow& window) {
    const auto settings = OpenRegistryKey(ProgramRegistryKey);
    if (!settings) return;
    QByteArray geometry = settings->value("Geometry").toByteArray();
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
    QByteArray state = settings->value("WindowState").toByteArray();
    if (!state.isEmpty()) window.restoreState(state);
    // The maximised flag is added to the restored flags rather than replacing them.
    if (settings->value("State").toString() == MaximisedState)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SaveRegistryAtExit(const QMainWindow& window) {
    WriteRegistryKey(ProgramRegistryKey,
                     "the recent files and the window placement were not saved.",
                     [&](QSettings& settings) {
                         // The in-memory list is written as it stands, so earlier entries survive
                         // only when LoadRecentFiles ran first.
                         settings.setValue("MOXList", RecentFiles());
                         // The values of the placement component: 0 normal, 1 minimised, 2
                         // maximised.
                         const char* state = window.isMaximized()   ? MaximisedState
                                             : window.isMinimized() ? "1"
                                                                    : "0";
                         settings.setValue("State", state);
                         settings.setValue("Geometry", window.saveGeometry());
                         settings.setValue("WindowState", window.saveState());
                     });
}

}  // namespace zelt::platform
