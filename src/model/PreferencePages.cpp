#include "model/PreferencePages.h"

#include <algorithm>

namespace zelt {

namespace {

using enum PreferenceKind;

// Sorted by page; pages the settings window does not build yet have no entries.
constexpr PreferenceEntry kPreferenceEntries[] = {
    {2, "SPanelEdit", 19, Colour},       {2, "SGridEdit", 20, Colour},
    {2, "STitleEdit", 21, Colour},       {2, "SResults1Edit", 22, Colour},
    {3, "CheckSGWP", 38, Check},         {3, "CheckSGNB", 39, Check},
    {3, "CheckSGGV", 40, Check},         {3, "Edit102", 101, Colour},
    {3, "Edit103", 102, Colour},         {3, "Edit104", 103, Colour},
    {3, "ComboSGGrad", 104, ListIndex},  {3, "Edit106", 105, Colour},
    {3, "Edit107", 106, Colour},         {3, "Edit108", 107, Colour},
    {3, "Edit109", 108, Colour},         {3, "Edit110", 109, Colour},
    {3, "Edit111", 110, Colour},         {3, "Edit112", 111, Colour},
    {3, "Edit113", 112, Colour},         {3, "Edit114", 113, Colour},
    {3, "Edit116", 115, Colour},         {5, "Edit147", 146, Colour},
    {5, "Edit148", 147, Colour},         {5, "Edit149", 148, Colour},
    {5, "Edit150", 149, Colour},         {5, "Edit151", 150, Colour},
    {5, "Edit152", 151, Colour},         {5, "Edit153", 152, Colour},
    {5, "Edit154", 153, Colour},         {5, "Edit155", 154, Colour},
    {5, "Edit156", 155, Colour},         {5, "Edit157", 156, Colour},
    {5, "ComboHGrad", 157, ListIndex},   {5, "CheckHNB", 158, Check},
    {5, "CheckHGV", 159, Check},         {5, "CheckHWP", 160, Check},
    {5, "CheckRG", 161, Check},          {5, "CheckPV", 162, Check},
    {5, "CheckHWG", 163, Check},         {5, "ComboPattern", 164, ListIndex},
    {6, "Edit78", 77, Colour},           {6, "Edit87", 86, Colour},
    {6, "Edit46", 14, Colour},           {6, "Edit88", 87, Colour},
    {6, "Edit89", 88, Colour},           {6, "Edit90", 89, Colour},
    {6, "Edit47", 15, Colour},           {6, "ComboArea0", 30, ListIndex},
    {6, "ComboArea1", 170, ListIndex},   {6, "ComboArea2", 171, ListIndex},
    {6, "ComboArea3", 172, ListIndex},   {6, "ComboArea4", 24, ListIndex},
    {6, "Edit79", 78, Colour},           {6, "CheckFGV", 93, Check},
    {6, "Edit86", 85, Colour},           {6, "ComboFGrad", 95, ListIndex},
    {6, "Edit80", 79, Colour},           {6, "CheckFNB", 92, Check},
    {6, "Edit81", 80, Colour},           {6, "Edit82", 81, Colour},
    {6, "Edit83", 82, Colour},           {6, "Edit92", 91, Colour},
    {6, "Edit84", 83, Colour},           {6, "CheckFWP", 94, Check},
    {6, "Edit97", 96, Colour},           {6, "CheckFWS", 97, Check},
    {8, "Edit10", 197, Colour},          {8, "Edit16", 16, Colour},
    {8, "Edit20", 199, Colour},          {8, "Edit22", 200, Colour},
    {8, "Edit44", 201, Colour},          {8, "Edit45", 18, Colour},
    {8, "ComboArea0AR", 41, ListIndex},  {8, "ComboArea1AR", 212, ListIndex},
    {8, "ComboArea2AR", 213, ListIndex}, {8, "ComboArea3AR", 214, ListIndex},
    {8, "ComboArea4AR", 29, ListIndex},  {8, "Edit14", 207, Colour},
    {8, "CheckARGV", 210, Check},        {8, "Edit21", 208, Colour},
    {8, "ComboARGrad", 215, ListIndex},  {8, "Edit17", 206, Colour},
    {8, "CheckARNB", 209, Check},        {8, "Edit11", 203, Colour},
    {8, "Edit12", 204, Colour},          {8, "Edit24", 198, Colour},
    {8, "Edit19", 202, Colour},          {8, "CheckARWP", 211, Check},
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
