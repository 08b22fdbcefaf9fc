// The registry of the current user, kept by QSettings in its native format: organisation
// "Velmora" with the applications "ZELT" and "TLM-KVX" (on Linux the files
// Velmora/ZELT.conf and Velmora/TLM-KVX.conf of the user's configuration folder). The
// organisation exists once the program or an installer has written any value there.
#pragma once

#include <QStringList>
#include <string>

class QMainWindow;

namespace zelt::platform {

// Reads the program folder into `programDir`: the "ProgramDir" value without a trailing
// separator, or DefaultProgramDir when the value is empty or the organisation is missing
// (then the result is false). The folder is prepared (PrepareProgramDir) and any problem with
// it is put into `folderProblem`. When the organisation exists, RegistryVersion := "Product
// version"; "Ainst" = "1" applies the installation copies once, and "Ainst" is set to "0".
bool ReadProgramRegistry(std::string& programDir, std::string& folderProblem);

// Writes "State" = "2" (maximised) when it is empty; false (and nothing written) when the
// application key "ZELT" does not exist.
bool EnsureWindowState();

// The "ProgramDir" of "TLM-KVX" into `folder`; false when the organisation is missing.
bool ReadSiblingProgramDir(std::string& folder);

// Window size, position and state of the main window, kept under "ZELT".
void LoadWindowPlacement(QMainWindow& window);
void SaveWindowPlacement(const QMainWindow& window);

// The recent-files list ("MOXList" under "ZELT"): at most 10 paths, newest first, held in
// memory from LoadRecentFiles to SaveRecentFiles.
constexpr int MaxRecentFiles = 10;
void LoadRecentFiles();
// Puts `path` at the top of the list (moving it when it is there already).
void AddRecentFile(const std::string& path);
const QStringList& RecentFiles();
void SaveRecentFiles();

}  // namespace zelt::platform
