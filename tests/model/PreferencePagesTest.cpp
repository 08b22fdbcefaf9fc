#include "model/PreferencePages.h"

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
