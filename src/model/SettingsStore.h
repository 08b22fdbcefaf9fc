// The settings of one run: read from the program folder at start, written back at exit by the
// "savesett." rule. The INI object on "ZELTSystem.cfg" lives as long as the store; other
// commands may write keys into it, which reach the file only when the exit saves.
#pragma once

#include <functional>
#include <string>

#include "model/IniFile.h"
#include "model/SettingsFiles.h"

namespace zelt {

enum class ExitSaveRoad {
    SaveAll,         // the four 300-integer files and "ZELTSystem.cfg" written
    Discard,         // "ZELTSystem.cfg" rewritten as read, with only "savesett." set
    Nothing,         // "savesett." asked for nothing to be written
    NotLoaded,       // the settings were not fully read at start: nothing written
    FolderUnusable,  // the program folder cannot be written: nothing written
};

class SettingsStore {
  public:
    // Reads, from Var.ProgramDir and in this order, "ZELTcust.cfg" (set 3), "ZELTstan.cfg"
    // (set 1), "ZELTpres.cfg" (set 2), "ZELTcomm.cfg", the lines of "ZELTSystem.cfg", and then
    // every key of "ZELTSystem.cfg". Replaced, completed or stood-in files are added to
    // `repairs`; a file stood in for forbids saving, so the exit leaves it as it is. Band
    // limits that fail the band dialog's checks give way to those of the installation copies.
    // Throws EInOutError when a file cannot be had; what was read before stays.
    void Load(SettingsRepairs& repairs);

    bool FullyLoaded() const { return loaded_; }
    // The exit writes nothing, e.g. because the program folder is not writable.
    void ForbidSaving() { savingAllowed_ = false; }

    IniFile& SystemIni() { return systemIni_; }
    const std::string& SystemIniPath() const { return systemIniPath_; }

    // Writes the settings into the INI object and applies "savesett.": 0 saves everything,
    // 1 takes the discard road, 2 asks `confirmSave` (true as 0, false as 1), any other value
    // writes nothing. Throws EInOutError when a file cannot be written.
    ExitSaveRoad SaveOnExit(const std::function<bool()>& confirmSave);

  private:
    IniFile systemIni_;
    std::string systemIniPath_;
    bool loaded_ = false;
    bool savingAllowed_ = true;
};

}  // namespace zelt
