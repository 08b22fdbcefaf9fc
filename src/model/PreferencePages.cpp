#include "model/PreferencePages.h"

#include <algorithm>

namespace zelt {

namespace {

using enum PreferenceKind;

// Sorted by page; pages the settings window does not build yet have no entries.
constexpr PreferenceEntry kPreferenceEntries[] = {
    {2, "SPanelEdit", 19, Colour},      {2, "SGridEdit", 20, Colour},
    {2, "STitleEdit", 21, Colour},      {2, "SResults1Edit", 22, Colour},
    {3, "CheckSGWP", 38, Check},        {3, "CheckSGNB", 39, Check},
    {3, "CheckSGGV", 40, Check},        {3, "Edit102", 101, Colour},
    {3, "Edit103", 102, Colour},        {3, "Edit104", 103, Colour},
    {3, "ComboSGGrad", 104, ListIndex}, {3, "Edit106", 105, Colour},
    {3, "Edit107", 106, Colour},        {3, "Edit108", 107, Colour},
    {3, "Edit109", 108, Colour},        {3, "Edit110", 109, Colour},
    {3, "Edit111", 110, Colour},        {3, "Edit112", 111, Colour},
    {3, "Edit113", 112, Colour},        {3, "Edit114", 113, Colour},
    {3, "Edit116", 115, Colour},        {5, "Edit147", 146, Colour},
    {5, "Edit148", 147, Colour},        {5, "Edit149", 148, Colour},
    {5, "Edit150", 149, Colour},        {5, "Edit151", 150, Colour},
    {5, "Edit152", 151, Colour},        {5, "Edit153", 152, Colour},
    {5, "Edit154", 153, Colour},        {5, "Edit155", 154, Colour},
    {5, "Edit156", 155, Colour},        {5, "Edit157", 156, Colour},
    {5, "ComboHGrad", 157, ListIndex},  {5, "CheckHNB", 158, Check},
    {5, "CheckHGV", 159, Check},        {5, "CheckHWP", 160, Check},
    {5, "CheckRG", 161, Check},         {5, "CheckPV", 162, Check},
    {5, "CheckHWG", 163, Check},        {5, "ComboPattern", 164, ListIndex},
    {7, "Edit117", 116, Colour},        {7, "Edit118", 117, Colour},
    {7, "Edit119", 118, Colour},        {7, "Edit120", 119, Colour},
    {7, "Edit121", 120, Colour},        {7, "Edit122", 121, Colour},
    {7, "Edit123", 122, Colour},        {7, "Edit124", 123, Colour},
    {7, "Edit125", 124, Colour},        {7, "Edit126", 125, Colour},
    {7, "Edit127", 126, Colour},        {7, "ComboTGrad", 127, ListIndex},
    {7, "CheckTNB", 128, Check},        {7, "CheckTGV", 129, Check},
    {7, "CheckTWP", 130, Check},        {7, "Edit140", 139, Colour},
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
