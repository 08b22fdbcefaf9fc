// Reading a settings file of the program folder so that a missing or damaged file never stops
// the program and is never lost: a missing file is seeded from its installation copy; a damaged
// one is kept aside under its name with ".damaged" appended and replaced by its copy; one that
// is not a regular file (a folder, a device, a named pipe) is never opened and the copy stands
// in for it, leaving it as it is.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

struct SettingsRepair {
    enum class Kind {
        Replaced,   // damaged: kept aside and replaced by the installation copy
        Completed,  // short: its missing values were taken from the installation copy
        StoodIn,    // not a regular file: left as it is, its installation copy read instead
    };
    Kind kind;
    std::string fileName;  // e.g. "ZELTcust.cfg"
    std::string keptAs;    // the name the damaged file was kept under (Replaced only)
};
using SettingsRepairs = std::vector<SettingsRepair>;

// True when the bytes hold no control character other than TAB, CR and LF.
bool LooksLikeText(std::string_view bytes);

using SoundCheck = std::function<bool(std::string_view bytes)>;

// The bytes of `programDir`/`fileName`, seeded from or replaced by its installation copy as
// described above; a replacement is recorded in `repairs`. Throws EInOutError when the file
// cannot be read, or when it is missing or damaged and its installation copy cannot stand in.
std::string ReadSettingsFile(const std::string& programDir, const std::string& fileName,
                             const SoundCheck& isSound, SettingsRepairs& repairs);

// The bytes of the installation copy of `fileName`: the one in `programDir` when it is a
// regular file, else the one in Var.InstallDir when that is set. Throws EInOutError when it is
// missing (naming the folders looked in), unreadable or not sound.
std::string ReadInstallCopy(const std::string& programDir, const std::string& fileName,
                            const SoundCheck& isSound);

// The one message that tells the user which settings files were replaced or completed.
std::string SettingsRepairMessage(const SettingsRepairs& repairs);

}  // namespace zelt
