/*
 * Loads every settings file into the global Var and the store's INI object, and at exit writes
 * them back according to the "savesett." value. Load sets loaded_ only at its very end, so if it
 * throws midway, SaveOnExit returns NotLoaded and overwrites nothing.
 */
#include "model/SettingsStore.h"

#include <algorithm>

#include "common/TextFile.h"
#include "model/BandLimitSettings.h"
#include "model/DisplaySetFiles.h"
#include "model/InstallCopies.h"
#include "model/SystemCfgFile.h"
#include "model/SystemPage.h"
#include "model/SystemSettings.h"
#include "model/Variable.h"

namespace zelt {

void SettingsStore::Load(SettingsRepairs& repairs) {
    loaded_ = false;
    ReadDisplaySet("ZELTcust.cfg", 3, repairs);
    ReadDisplaySet("ZELTstan.cfg", 1, repairs);
    ReadDisplaySet("ZELTpres.cfg", 2, repairs);
    ReadCommonSet(repairs);
    // The raw lines stay in Var for the discard road, and the same text feeds the INI object.
    std::string text = ReadSystemCfgLines(repairs);
    systemIniPath_ = ProgramFilePath(Var.ProgramDir, SystemCfgFile);
    systemIni_ = IniFile(text);
    ReadSystemSettings(systemIni_, Var);
    KeepBandLimitsValid(systemIni_, Var, InstallCopyBandLimits);
    ForgetMissingResultsFolder(Var);
    // The exit would have to write over a file that is not a regular one.
    if (std::any_of(repairs.begin(), repairs.end(), [](const SettingsRepair& repair) {
            return repair.kind == SettingsRepair::Kind::StoodIn;
        }))
        ForbidSaving();
    loaded_ = true;
}

ExitSaveRoad SettingsStore::SaveOnExit(const std::function<bool()>& confirmSave) {
    if (!loaded_) return ExitSaveRoad::NotLoaded;
    if (!savingAllowed_) return ExitSaveRoad::FolderUnusable;
    // Written into the INI object even on the roads that do not save it to the file.
    WriteSystemSettings(systemIni_, Var);
    int32_t road = Var.SaveSettings;
    // Example: "savesett." 2 with a declined confirmation becomes 1, the discard road.
    if (road == 2) road = confirmSave() ? 0 : 1;
    switch (road) {
        case 0:
            SaveAllSets();
            WriteFileAtomic(systemIniPath_, systemIni_.Text());
            return ExitSaveRoad::SaveAll;
        case 1:
            RestoreSystemCfg();
            return ExitSaveRoad::Discard;
        default:
            return ExitSaveRoad::Nothing;
    }
}

}  // namespace zelt
