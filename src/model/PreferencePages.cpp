#include "model/PreferencePages.h"

#include <algorithm>

namespace zelt {

namespace {

using enum PreferenceKind;

// Sorted by page; pages the settings window does not build yet have no entries.
constexpr PreferenceEntry kPreferenceEntries[] = {
    {2, "SPanelEdit", 19, Colour},
    {2, "SGridEdit", 20, Colour},
    {2, "STitleEdit", 21, Colour},
    {2, "SResults1Edit", 22, Colour},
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
