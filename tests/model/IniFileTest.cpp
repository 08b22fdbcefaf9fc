/*
 * Tests IniFile, which keeps every line in order, including comments, stray lines and repeated
 * sections, so Text() returns the parsed text with CRLF turned into LF. Lookups ignore case, trim
 * blanks around names and values, split at the first '=', and search only the first section of a
 * given name. Writes rewrite only the matching key's line, add a new key at the end of its
 * section, or append a new section at the end of the file.
 */
#include <gtest/gtest.h>

#include "model/IniFile.h"

namespace zelt {
namespace {

// Holds a key before any section, a line without '=', a value containing '=', and a second section
// whose name differs only in case.
const char* const Sample =
    "; leading comment\n"
    "orphan=1\n"
    "[System]\n"
    "Data directory = /data \n"
    "stray text\n"
    "formula=a=b\n"
    "\n"
    "[Statistics]\n"
    "decimals1=2\n"
    "\n"
    "[system]\n"
    "Data directory=/second\n";

TEST(IniFile, KeepsEveryLineAndItsOrder) {
    EXPECT_EQ(IniFile(Sample).Text(), Sample);
    EXPECT_EQ(IniFile("[a]\r\nk=v\r\n").Text(), "[a]\nk=v\n");
}

TEST(IniFile, FindsNamesWithoutRegardToCaseInTheFirstSection) {
    IniFile ini(Sample);
    EXPECT_EQ(ini.Value("SYSTEM", "data DIRECTORY"), "/data");
    EXPECT_EQ(ini.Value("System", "formula"), "a=b");
    EXPECT_EQ(ini.Value("System", "stray text"), std::nullopt);
    // A key above the first header belongs to no section, not even one with an empty name.
    EXPECT_EQ(ini.Value("", "orphan"), std::nullopt);
    EXPECT_EQ(ini.Value("Missing", "decimals1"), std::nullopt);
    EXPECT_EQ(IniFile("[a]\r\nk=v\r\n").Value("a", "k"), "v");
}

TEST(IniFile, ConvertsIntegersAndFlags) {
    IniFile ini(
        "[s]\nplain=12\nblanks= -7 \nletters=12a\nhuge=99999999999\nzero=0\ntwo=2\nyes=yes\n");
    struct Case {
        const char* key;
        int32_t integer;
        bool flag;
    };
    // Non-numeric, overflowing or absent values give the default of 5. ReadBool is true for any
    // nonzero integer, so the text "yes" reads as false.
    for (const Case& c : {Case{"plain", 12, true}, Case{"blanks", -7, true},
                          Case{"letters", 5, false}, Case{"huge", 5, false}, Case{"zero", 0, false},
                          Case{"two", 2, true}, Case{"yes", 5, false}, Case{"absent", 5, false}}) {
        EXPECT_EQ(ini.ReadInteger("s", c.key, 5), c.integer) << c.key;
        EXPECT_EQ(ini.ReadBool("s", c.key, false), c.flag) << c.key;
    }
    EXPECT_EQ(ini.ReadString("s", "absent", "fallback"), "fallback");
}

TEST(IniFile, WritingChangesOnlyTheKeysLineAndAddsWhereTheSectionEnds) {
    IniFile ini(Sample);
    // The match ignores case. The line keeps the file's own spelling of the name but loses the
    // blanks around '='.
    ini.WriteString("system", "DATA DIRECTORY", "/new");
    ini.WriteInteger("Statistics", "decimals2", 3);
    // A missing section is appended after a blank line, followed by its key.
    ini.WriteBool("Freq. Limits", "ulf-enable", false);
    EXPECT_EQ(ini.Text(),
              "; leading comment\n"
              "orphan=1\n"
              "[System]\n"
              "Data directory=/new\n"
              "stray text\n"
              "formula=a=b\n"
              "\n"
              "[Statistics]\n"
              "decimals1=2\n"
              "decimals2=3\n"
              "\n"
              "[system]\n"
              "Data directory=/second\n"
              "\n"
              "[Freq. Limits]\n"
              "ulf-enable=0\n");
}

TEST(IniFile, RewritingAnUnchangedValueKeepsTheLineAsItStood) {
    IniFile ini(Sample);
    // Writing back the same value leaves the line untouched, blanks included.
    ini.WriteString("System", "Data directory", "/data");
    EXPECT_EQ(ini.Text(), Sample);
}

TEST(IniFile, LineBreaksInsideAValueCannotSplitItsLine) {
    IniFile ini;
    // A line break inside the value becomes a space, so reading the text back gives one key with
    // one value.
    ini.WriteString("s", "k", "one\ntwo");
    EXPECT_EQ(ini.Text(), "[s]\nk=one two\n");
    EXPECT_EQ(IniFile(ini.Text()).Value("s", "k"), "one two");
}

}  // namespace
}  // namespace zelt
