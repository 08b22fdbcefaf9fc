// The main window's display choices that outlive the session: the display set in use, and
// whether the time segments and the grid are shown.
#pragma once

#include "model/IniFile.h"
#include "model/Variable.h"

namespace zelt {

// The display set ActiveDisplaySet names (Standard when it names none).
DisplaySet& ActiveSet();

// ActiveDisplaySet := set (1 Standard, 2 Presentation, 3 Custom), also as [System] "screen"
// of the system settings.
void SelectDisplaySet(int set, IniFile& systemIni);

// Each returns the toggled state and keeps it in its common slot (0 segments, 84 grid) as 1 or 0.
bool ToggleSegmentsShown(bool shown);
bool ToggleGridShown(bool shown);

}  // namespace zelt
