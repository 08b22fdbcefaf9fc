/*
 * Reads and changes the display choices kept in the global Var: the active display set, and two
 * on/off flags stored in common-set slots.
 */
#include "model/DisplayChoices.h"

#include "model/Variable.h"

namespace zelt {

namespace {
constexpr int kSegmentsShownSlot = 0;
constexpr int kGridShownSlot = 84;

bool Toggle(bool shown, int slot) {
    // The new state is stored, not the old: shown true stores 0 and returns false.
    Var.CommonSet[slot] = shown ? 0 : 1;
    return !shown;
}
}  // namespace

DisplaySet& ActiveSet() {
    const int set = Var.ActiveDisplaySet;
    // An out-of-range value such as 0 or 4 falls back to set 1.
    return Var.DisplaySets[static_cast<std::size_t>(set >= 1 && set <= 3 ? set : 1)];
}

void SelectDisplaySet(int set, IniFile& systemIni) {
    Var.ActiveDisplaySet = static_cast<uint8_t>(set);
    systemIni.WriteInteger("System", "screen", set);
}

bool ToggleSegmentsShown(bool shown) {
    return Toggle(shown, kSegmentsShownSlot);
}
bool ToggleGridShown(bool shown) {
    return Toggle(shown, kGridShownSlot);
}

}  // namespace zelt
