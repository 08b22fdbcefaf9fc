#include "model/PreferencePages.h"

#include <algorithm>

namespace zelt {

namespace {

using enum PreferenceKind;

// Sorted by page; pages the settings window does not build yet have no entries.
constexpr PreferenceEntry kPreferenceEntries[] = {
    {2, "SPanelEdit", 19, Colour},       {2, "SGridEdit", 20, Colour},
    {2, "STitleEdit", 21, Colour},       {2, "SResults1Edit", 22, Colour},
    {5, "Edit147", 146, Colour},         {5, "Edit148", 147, Colour},
    {5, "Edit149", 148, Colour},         {5, "Edit150", 149, Colour},
    {5, "Edit151", 150, Colour},         {5, "Edit152", 151, Colour},
    {5, "Edit153", 152, Colour},         {5, "Edit154", 153, Colour},
    {5, "Edit155", 154, Colour},         {5, "Edit156", 155, Colour},
    {5, "Edit157", 156, Colour},         {5, "ComboHGrad", 157, ListIndex},
    {5, "CheckHNB", 158, Check},         {5, "CheckHGV", 159, Check},
    {5, "CheckHWP", 160, Check},         {5, "CheckRG", 161, Check},
    {5, "CheckPV", 162, Check},          {5, "CheckHWG", 163, Check},
    {5, "ComboPattern", 164, ListIndex}, {9, "Edit28", 50, Colour},
    {9, "Edit25", 51, Colour},           {9, "Edit30", 52, Colour},
    {9, "Edit26", 53, Colour},           {9, "Edit6", 54, Colour},
    {9, "Edit29", 55, Colour},           {9, "Edit13", 56, Colour},
    {9, "Edit15", 57, Colour},           {9, "CombosGrad1", 58, ListIndex},
    {9, "CheckBox3", 59, Check},         {9, "CheckBox4", 60, Check},
    {9, "CheckBox5", 61, Check},         {9, "Edit23", 63, Colour},
    {9, "Edit31", 64, Colour},           {9, "Edit32", 65, Colour},
    {9, "CheckBox6", 66, Check},         {9, "Edit33", 67, Colour},
    {9, "CheckBox7", 68, Check},
};

}  // namespace

std::span<const PreferenceEntry> PreferenceEntries() {
    return kPreferenceEntries;
}

std::span<const PreferenceEntry> PreferencePage(int page) {
    const std::span<const PreferenceEntry> all = PreferenceEntries();
    const auto first = std::find_if(all.begin(), all.end(),
                                    [page](const PreferenceEntry& e) { return e.page == page; });
    const auto last =
        std::find_if(first, all.end(), [page](const PreferenceEntry& e) { return e.page != page; });
    return {first, last};
}

}  // namespace zelt
