// "ZELTSystem.cfg" as text lines: kept exactly as read at start (each line's bytes and its line
// end), so that the discard road can write it back unchanged except for "savesett.".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/SettingsFiles.h"

namespace zelt {

extern const char* const SystemCfgFile;  // "ZELTSystem.cfg"

// Splits the bytes into lines and their line ends ("\r\n" or "\n"; for the last line also "\r"
// or none); joining them gives the bytes back.
void SplitCfgLines(std::string_view bytes, std::vector<std::string>& lines,
                   std::vector<std::string>& lineEnds);

// Reads `ProgramDir`/"ZELTSystem.cfg" (see ReadSettingsFile for missing and damaged files) into
// SystemCfgLines, SystemCfgLineEnds and SystemCfgLineCount, and returns its bytes.
std::string ReadSystemCfgLines(SettingsRepairs& repairs);

// The lines as read, with the "savesett." entry of the section "settings" set to
// `saveSettings`. A missing entry is inserted after the section header, a missing section at
// the top. An entry that already holds the value stays as it was; every other line keeps its
// bytes and its line end.
std::string RestoredSystemCfgText(const std::vector<std::string>& lines,
                                  const std::vector<std::string>& lineEnds, int32_t saveSettings);

// Rewrites "ZELTSystem.cfg" from SystemCfgLines with SaveSettings (the discard road).
void RestoreSystemCfg();

}  // namespace zelt
