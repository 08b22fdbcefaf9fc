// The program folder on Linux: where the settings files, their installation copies and the
// sample recordings live. It is the registry's "ProgramDir" when that is set, otherwise the
// per-user data folder (~/.local/share/Velmora/ZELT), created on first use. A first start gives
// it the installation copies shipped beside the executable and the sample recordings.
#pragma once

#include <string>

namespace zelt::platform {

// The per-user data folder of the program.
std::string DefaultProgramDir();

// A program folder read from the registry, without a trailing separator ("/" or "\");
// empty when the value is empty.
std::string ProgramDirFromRegistryText(const std::string& text);

// Creates `programDir` when missing, copies each installation copy (*.vmz) it lacks from the
// installation folder, and the sample recordings when it has no "ZELTsamples" folder. Returns
// an empty text when the folder is usable, else why it is not (missing and not creatable, or
// not writable).
std::string PrepareProgramDir(const std::string& programDir);

// The folder the installation copies are taken from.
std::string InstallCopiesDir();

// Where the installation copies and the sample recordings are taken from; by default the
// folders "install" and "ZELTsamples" beside the executable. Tests point them elsewhere.
void SetProgramSources(const std::string& installDir, const std::string& samplesDir);

}  // namespace zelt::platform
