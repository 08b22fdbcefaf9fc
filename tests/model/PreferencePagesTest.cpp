#include "model/PreferencePages.h"

#include "model/SettingsRanges.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zelt {
namespace {

// A page's entries are found by one contiguous run: every entry of the table must come back
// with its page, and a control belongs to one page only.
TEST(PreferencePages, EveryEntryComesBackWithItsPageOnce) {
    std::size_t found = 0;
    std::set<std::string> controls;
    for (int page = 1; page <= 10; ++page)
        for (const PreferenceEntry& entry : PreferencePage(page)) {
            EXPECT_EQ(entry.page, page) << entry.control;
            EXPECT_GE(entry.slot, 0) << entry.control;
            EXPECT_LT(entry.slot, DisplaySetSize) << entry.control;
            EXPECT_TRUE(controls.insert(entry.control).second) << entry.control;
            ++found;
        }
    EXPECT_EQ(found, PreferenceEntries().size());
    EXPECT_TRUE(PreferencePage(0).empty());
}

// Two controls storing into one slot would make one of them lose its value on OK.
TEST(PreferencePages, EverySlotHasOneControlAndEveryDisplaySetPageHasControls) {
    std::set<int> slots;
    for (const PreferenceEntry& entry : PreferenceEntries())
        EXPECT_TRUE(slots.insert(entry.slot).second) << entry.control << " slot " << entry.slot;
    for (int page = 1; page <= kPreferencePageCount; ++page) {
        const bool holdsSlots = page != kSystemPage && page != kDataEditorPage;
        EXPECT_EQ(!PreferencePage(page).empty(), holdsSlots) << page;
        EXPECT_STRNE(PreferencePageCaption(page), "") << page;
    }
}

// The list slots read from a settings file are kept to the items of their list.
TEST(PreferencePages, ListSlotsAreKeptToTheirItems) {
    DisplaySet set;
    set.fill(7);
    KeepDisplaySetInRange(set);
    for (const PreferenceEntry& entry : PreferenceEntries()) {
        const int32_t expected = entry.kind == PreferenceKind::Direction ? 0 : 7;
        EXPECT_EQ(set[entry.slot], expected) << entry.control;
    }
    EXPECT_EQ(GradientDirectionItems().size(), 7u);
    EXPECT_EQ(BrushPatternItems().size(), 8u);
}

TEST(PreferencePages, TheStatisticsPageShowsItsFourColours) {
    const std::span<const PreferenceEntry> page = PreferencePage(2);
    ASSERT_EQ(page.size(), 4u);
    EXPECT_STREQ(page[0].control, "SPanelEdit");
    EXPECT_EQ(page[0].slot, 19);
    EXPECT_EQ(page[3].slot, 22);
    for (const PreferenceEntry& entry : page) EXPECT_EQ(entry.kind, PreferenceKind::Colour);
}

}  // namespace
}  // namespace zelt
