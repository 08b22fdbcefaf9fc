// Installation copies: for each settings file of the program folder a pristine copy named with
// the part of the file name before its first "." and ".vmz" ("ZELTSystem.cfg" has
// "ZELTSystem.vmz"). They seed missing files, replace damaged ones and, after an installation,
// replace all five once.
#pragma once

#include <string>
#include <vector>

namespace zelt {

// The five settings files, in the order their copies are applied.
const std::vector<std::string>& SettingsFileNames();

// "ZELTcust.cfg" -> "ZELTcust.vmz".
std::string InstallCopyName(const std::string& fileName);

// `folder` + "/" + `fileName`.
std::string ProgramFilePath(const std::string& folder, const std::string& fileName);

// Replaces `programDir`/`fileName` by its installation copy when the copy can be read; the
// copy stays. The target is replaced by a rename, never deleted first. Returns whether the
// file was replaced; a copy that cannot be read or written leaves the target as it was.
bool ApplyInstallCopy(const std::string& programDir, const std::string& fileName);

// ApplyInstallCopy for each of the five settings files.
void ApplyInstallCopies(const std::string& programDir);

}  // namespace zelt
