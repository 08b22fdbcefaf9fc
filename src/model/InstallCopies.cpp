/*
 * Lists the five settings files and maps each one to its installation copy in the program folder.
 * ApplyInstallCopy reads the copy and writes it over the target, turning an EInOutError into false
 * so that one failed file does not stop the rest.
 */
#include "model/InstallCopies.h"

#include <filesystem>

#include "common/Errors.h"
#include "common/TextFile.h"

namespace zelt {

const std::vector<std::string>& SettingsFileNames() {
    static const std::vector<std::string> names = {"ZELTSystem.cfg", "ZELTcomm.cfg", "ZELTcust.cfg",
                                                   "ZELTstan.cfg", "ZELTpres.cfg"};
    return names;
}

std::string InstallCopyName(const std::string& fileName) {
    // Everything from the first '.' is replaced: "a.b.cfg" becomes "a.vmz", and a name without a
    // dot, such as "README", becomes "README.vmz".
    return fileName.substr(0, fileName.find('.')) + ".vmz";
}

std::string ProgramFilePath(const std::string& folder, const std::string& fileName) {
    return (std::filesystem::path(folder) / fileName).string();
}

bool ApplyInstallCopy(const std::string& programDir, const std::string& fileName) {
    std::string copy;
    try {
        copy = ReadWholeFile(ProgramFilePath(programDir, InstallCopyName(fileName)));
        WriteFileAtomic(ProgramFilePath(programDir, fileName), copy);
    } catch (const EInOutError&) {
        return false;
    }
    return true;
}

void ApplyInstallCopies(const std::string& programDir) {
    // Each result is ignored, so a file whose copy is missing is simply left as it was.
    for (const std::string& name : SettingsFileNames()) ApplyInstallCopy(programDir, name);
}

}  // namespace zelt
