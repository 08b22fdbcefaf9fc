// The controls of the settings window's pages and the display-set slot each shows and stores:
// one table that the settings window builds its pages from, fills them from a display set with
// and stores them back with, and that a window's Preferences command fills its page from.
#pragma once

#include <cstdint>
#include <span>

#include "model/Variable.h"

namespace zelt {

// The pages of the settings window by SettingsPage.
inline constexpr int kTimeDiagramPage = 1;
inline constexpr int kSegmentedStatisticsPage = 3;
inline constexpr int kSystemPage = 4;
inline constexpr int kHistogramPage = 5;
inline constexpr int kTrendPage = 7;
inline constexpr int kARSpectrumPage = 8;
inline constexpr int kDataEditorPage = 10;
inline constexpr int kPreferencePageCount = 10;

// How a control shows its slot: a colour swatch holds the colour value, a check box 1 or 0, a
// gradient-direction list and a brush-pattern list the 0-based index of their item.
enum class PreferenceKind { Colour, Check, Direction, Pattern };

struct PreferenceEntry {
    int page;             // SettingsPage: 1 Time Diagram, 2 Statistics, ... 9 Scatterogram
    const char* control;  // objectName of the control on DesktopForm (a colour's swatch)
    int slot;             // display-set slot
    PreferenceKind kind;
    // The colour button's or check box's caption, the label beside a list ("" for none).
    const char* caption;
};

// The entries of `page` in the order of the page.
std::span<const PreferenceEntry> PreferencePage(int page);

// Every entry, page by page.
std::span<const PreferenceEntry> PreferenceEntries();

// The tab caption of page 1..10 ("" for another number).
const char* PreferencePageCaption(int page);

// The items of the two kinds of list, in the order of their indices.
std::span<const char* const> GradientDirectionItems();
std::span<const char* const> BrushPatternItems();

}  // namespace zelt
