/*
 * Checks that ChooseVersion shows the registry's version only when it reads as a version strictly
 * above the program's, and how the program's version becomes its display text.
 */
#include <gtest/gtest.h>

#include "model/Version.h"

namespace zelt {
namespace {

TEST(Version, TheRegistryVersionIsShownOnlyWhenItIsTheLarger) {
    struct Case {
        const char* registry;
        const char* shown;
    };
    for (const Case& c :
         {Case{"2.2.1", "2.2.1"}, Case{"2.1.9", "2.2.0"}, Case{"2.2.0", "2.2.0"},
          Case{"2.2.10", "2.2.10"}, Case{"3", "2.2.0"}, Case{"", "2.2.0"}, Case{"two", "2.2.0"},
          Case{"2.2.1b", "2.2.0"}, Case{"6.5.5.3.6", "2.2.0"}}) {  // 65536 is 0 as a 16-bit value
        EXPECT_EQ(ChooseVersion("2.2.0", c.registry), c.shown) << c.registry;
    }
    EXPECT_EQ(ChooseVersion("no version", "2.2.1"), "no version");
}

TEST(Version, ComesFromTheBuildWithoutItsLastPart) {
    EXPECT_EQ(ProgramVersion(), "2.2.0");
    EXPECT_EQ(MakeVersionText("2.2.0"), "Ver. 2.2.0");
    // A long last part keeps only its first nine digits after the prefix.
    EXPECT_EQ(MakeVersionText("2.2.0.1234567890123456"), "Ver. 2.2.0.123456789");
}

}  // namespace
}  // namespace zelt
