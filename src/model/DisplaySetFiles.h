// The four files of 300 integers: the display sets "ZELTstan.cfg", "ZELTpres.cfg",
// "ZELTcust.cfg" (sets 1, 2, 3) and the common set "ZELTcomm.cfg". Line n + 1 holds slot n as
// a decimal integer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/SettingsFiles.h"
#include "model/Variable.h"

namespace zelt {

struct IntegerFileContent {
    std::vector<int32_t> values;  // the slots the file holds, at most DisplaySetSize
    bool sound = true;            // false: control bytes, or a line that is not a 32-bit integer
};

// Blank lines at the end of the file do not count; lines after slot 299 are ignored.
IntegerFileContent ParseIntegerFile(std::string_view bytes);

// The set holding `values` from slot 0 on; the slots past them hold 0.
DisplaySet DisplaySetOf(const std::vector<int32_t>& values);

// 300 lines, each the decimal integer of one slot.
std::string IntegerFileText(const DisplaySet& set);

// Reads `ProgramDir`/`fileName` into DisplaySets[set] (1..3). A short file is read as far as it
// goes and the rest taken from its installation copy; see ReadSettingsFile for missing and
// damaged files. Throws EInOutError when no sound values can be had.
void ReadDisplaySet(const std::string& fileName, int set, SettingsRepairs& repairs);

// Reads "ZELTcomm.cfg" into CommonSet, in the same way.
void ReadCommonSet(SettingsRepairs& repairs);

// The common set of the installation copy of "ZELTcomm.cfg" (slots past a short copy hold 0).
// Throws EInOutError when the copy cannot be had.
DisplaySet CommonSetInstallCopy();

// Writes "ZELTcust.cfg", "ZELTstan.cfg", "ZELTpres.cfg" and "ZELTcomm.cfg", in this order, each
// through a temporary file. Throws EInOutError at the first file that cannot be written.
void SaveAllSets();

}  // namespace zelt
