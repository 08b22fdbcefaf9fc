// The ranges the program's own dialogs and tables allow, applied to values read from the
// settings files, so that a hand-edited or damaged file cannot crash or hang the program.
#pragma once

#include "model/Variable.h"

namespace zelt {

// The characters a "file extension" setting keeps.
inline constexpr int kFileExtensionChars = 4;

// The globals of "ZELTSystem.cfg" (except "resolution", which its conversion keeps in range).
void KeepSystemSettingsInRange(Variable& v);

// The list indices of a display set (gradient directions, brush styles).
void KeepDisplaySetInRange(DisplaySet& set);

// The segment length and the list indices of the common set (spectrum type, window,
// log type and span, export filter indices) and its counts with spin-edit limits.
void KeepCommonSetInRange(DisplaySet& set);

}  // namespace zelt
