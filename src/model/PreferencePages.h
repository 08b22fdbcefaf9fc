// The controls of the settings window's pages and the display-set slot each shows and stores:
// one table that the settings window builds its pages from and that a window's Preferences
// command fills its page from.
#pragma once

#include <cstdint>
#include <span>

#include "model/Variable.h"

namespace zelt {

// How a control shows its slot: a colour swatch holds the colour value, a check box 1 or 0, a
// list the 0-based index of its item, a number edit the number.
enum class PreferenceKind { Colour, Check, ListIndex, Number };

struct PreferenceEntry {
    int page;             // SettingsPage: 1 Time Diagram, 2 Statistics, ... 9 Scatterogram
    const char* control;  // objectName of the control on DesktopForm
    int slot;             // display-set slot
    PreferenceKind kind;
};

// The entries of `page` in the order of the page.
std::span<const PreferenceEntry> PreferencePage(int page);

// Every entry, page by page.
std::span<const PreferenceEntry> PreferenceEntries();

}  // namespace zelt
