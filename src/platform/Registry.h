// The registry of the current user, kept by QSettings in its native format: organisation
// "Velmora" with the applications "ZELT" and "TLM-KVX" (on Linux the files
// Velmora/ZELT.conf and Velmora/TLM-KVX.conf of the user's configuration folder). The
// organisation exists once the program or an installer has written any value there.
//
// A registry file that exists but cannot be read is left alone for the run (see
// RegistryFile.h): the reads below find nothing in it and nothing is written into it.
#pragma once

#include <QStringList>
#include <string>

class QMainWindow;

namespace zelt::platform {

// Checks the registry files of "ZELT" and "TLM-KVX" at start: empty when both can be read (or
// do not exist), else the message that names each unreadable file and why, and says that the
// program goes on with its defaults and leaves the file as it is.
std::string CheckRegistryFiles();

// Reads the program folder into `programDir`: the "ProgramDir" value without a trailing
// separator, or DefaultProgramDir when the value is empty, the organisation is missing or the
// file is unreadable (in the last two cases the result is false). The folder is prepared
// (PrepareProgramDir) and any problem with it is put into `folderProblem`. When the organisation
// exists, RegistryVersion := "Product version"; "Ainst" = "1" applies the installation copies once,
// and "Ainst" is set to "0".
bool ReadProgramRegistry(std::string& programDir, std::string& folderProblem);

// Writes "State" = "2" (maximised) when it is empty; false (and nothing written) when the
// application key "ZELT" does not exist.
bool EnsureWindowState();

// The "ProgramDir" of "TLM-KVX" into `folder`; false when the organisation is missing.
bool ReadSiblingProgramDir(std::string& folder);

// Window size, position and state of the main window, kept under "ZELT".
void LoadWindowPlacement(QMainWindow& window);

// The recent-files list ("MOXList" under "ZELT"): at most 10 paths, newest first, held in
// memory from LoadRecentFiles to SaveRegistryAtExit.
constexpr int MaxRecentFiles = 10;
void LoadRecentFiles();
// Puts `path` at the top of the list (moving it when it is there already).
void AddRecentFile(const std::string& path);
const QStringList& RecentFiles();

// Saves the recent-files list and the placement of `window` under "ZELT". Throws EInOutError
// naming the registry file when it cannot be written.
void SaveRegistryAtExit(const QMainWindow& window);

}  // namespace zelt::platform
