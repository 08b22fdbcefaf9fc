/*
 * Exercises the display-set settings files. ParseIntegerFile turns text into signed 32-bit values
 * plus a soundness flag. ReadDisplaySet and ReadCommonSet load a .cfg from the fixture folder into
 * the Var globals and fall back on the matching .vmz installation copy: a damaged file is renamed
 * aside under a free name and replaced, a short one is completed in memory only, and a missing one
 * is seeded without a message. Each reported repair lands in a SettingsRepairs list that
 * SettingsRepairMessage turns into text. SaveAllSets writes the globals back, and the KeepInRange
 * functions pull stored values back inside their allowed ranges.
 */
#include <gtest/gtest.h>

#include "common/Errors.h"
#include "model/DisplaySetFiles.h"
#include "model/SettingsRanges.h"
#include "model/SettingsTestSupport.h"
#include "model/Variable.h"

namespace zelt {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Builds count lines holding consecutive integers from first; for example, Lines(3, 5) is
// "5\n6\n7\n".
std::string Lines(int count, int first = 0) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(first + i) + "\n";
    return text;
}

TEST(DisplaySetFiles, ParsesSignedIntegersAndRejectsAnythingElse) {
    struct Case {
        std::string text;
        bool sound;
        std::vector<int32_t> values;
    };
    // Blank lines are accepted only at the end, and blanks, tabs and CR around a value are
    // trimmed. A leading plus is accepted. A blank line before a value, any non-integer, a NUL or
    // control byte, or a value beyond the int32 range makes the text unsound. The last case has
    // one line past 300; that line is not read and does not make the file unsound.
    const std::vector<Case> cases = {
        {"1\n-2\n+3\n", true, {1, -2, 3}},
        {" 7 \r\n\t-8\r\n", true, {7, -8}},
        {"1\n\n\n", true, {1}},
        {"", true, {}},
        {"1\n\n2\n", false, {}},
        {"1\nabc\n", false, {}},
        {"1.5\n", false, {}},
        {std::string("1\n\0\n", 4), false, {}},
        {"1\x01\n", false, {}},
        {"2147483648\n", false, {}},
        {"-2147483648\n", true, {-2147483648}},
        {Lines(300) + "not read\n", true, {}},
    };
    for (const Case& c : cases) {
        IntegerFileContent content = ParseIntegerFile(c.text);
        EXPECT_EQ(content.sound, c.sound) << c.text;
        // The 300-line case leaves its expected vector empty and is checked only by count. Its
        // text is the only one longer than 1000 characters, which is what selects this branch.
        if (c.text.size() > 1000)
            EXPECT_EQ(content.values.size(), 300u);
        else
            EXPECT_EQ(content.values, c.values) << c.text;
    }
}

// Builds on ProgramFolderTest, whose folder the tests here expect to hold the .cfg files next to
// their .vmz installation copies.
class SettingsFolder : public testing::ProgramFolderTest {
  protected:
    // Parses an installation copy into a zero-filled set, so the result can be compared whole with
    // what the reader put into Var.
    DisplaySet InstalledSet(const std::string& vmz) {
        DisplaySet set{};
        auto values = ParseIntegerFile(ReadBytes(folder / vmz)).values;
        std::copy(values.begin(), values.end(), set.begin());
        return set;
    }
    // Gathers the repairs the read calls report; a read that needed no message must leave it
    // empty.
    SettingsRepairs repairs;
};

TEST_F(SettingsFolder, ReadsEachSetIntoItsPlace) {
    WriteBytes(folder / "ZELTpres.cfg", Lines(300, 1000));
    // The 2 picks the Var.DisplaySets slot, and the file's values 1000..1299 land there in order.
    ReadDisplaySet("ZELTpres.cfg", 2, repairs);
    ReadCommonSet(repairs);
    EXPECT_EQ(Var.DisplaySets[2][0], 1000);
    EXPECT_EQ(Var.DisplaySets[2][299], 1299);
    EXPECT_EQ(Var.CommonSet, InstalledSet("ZELTcomm.vmz"));
    EXPECT_TRUE(repairs.empty());
}

TEST_F(SettingsFolder, ADamagedFileIsKeptAsideAndReplacedByItsInstallationCopy) {
    // Ten good lines followed by NUL bytes make the file unsound, so it counts as damaged rather
    // than short.
    std::string damaged = Lines(10) + std::string("\0\0garbage", 9);
    WriteBytes(folder / "ZELTcust.cfg", damaged);
    // An existing .damaged file must survive, so the new damaged copy takes the next free name,
    // .damaged.2.
    WriteBytes(folder / "ZELTcust.cfg.damaged", "an earlier one");
    ReadDisplaySet("ZELTcust.cfg", 3, repairs);
    EXPECT_EQ(Var.DisplaySets[3], InstalledSet("ZELTcust.vmz"));
    EXPECT_EQ(ReadBytes(folder / "ZELTcust.cfg"), ReadBytes(folder / "ZELTcust.vmz"));
    EXPECT_EQ(ReadBytes(folder / "ZELTcust.cfg.damaged"), "an earlier one");
    EXPECT_EQ(ReadBytes(folder / "ZELTcust.cfg.damaged.2"), damaged);
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].kind, SettingsRepair::Kind::Replaced);
    EXPECT_EQ(repairs[0].keptAs, "ZELTcust.cfg.damaged.2");
    EXPECT_NE(SettingsRepairMessage(repairs).find("ZELTcust.cfg (kept as ZELTcust.cfg.damaged.2)"),
              std::string::npos);
}

TEST_F(SettingsFolder, AShortFileIsCompletedFromItsInstallationCopyAndLeftAsItIs) {
    // Ten valid values make a sound but short file. Slots 10..299 come from the .vmz, the file on
    // disk stays as it was, and the repair is reported as Completed.
    WriteBytes(folder / "ZELTstan.cfg", Lines(10, 500));
    ReadDisplaySet("ZELTstan.cfg", 1, repairs);
    DisplaySet installed = InstalledSet("ZELTstan.vmz");
    EXPECT_EQ(Var.DisplaySets[1][9], 509);
    EXPECT_EQ(Var.DisplaySets[1][10], installed[10]);
    EXPECT_EQ(Var.DisplaySets[1][299], installed[299]);
    EXPECT_EQ(ReadBytes(folder / "ZELTstan.cfg"), Lines(10, 500));
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].kind, SettingsRepair::Kind::Completed);
    EXPECT_NE(SettingsRepairMessage(repairs).find("incomplete"), std::string::npos);
}

TEST_F(SettingsFolder, AMissingFileIsSeededWithoutAMessage) {
    std::filesystem::remove(folder / "ZELTcomm.cfg");
    ReadCommonSet(repairs);
    EXPECT_EQ(ReadBytes(folder / "ZELTcomm.cfg"), ReadBytes(folder / "ZELTcomm.vmz"));
    EXPECT_EQ(Var.CommonSet, InstalledSet("ZELTcomm.vmz"));
    EXPECT_TRUE(repairs.empty());
}

TEST_F(SettingsFolder, WithoutAUsableInstallationCopyTheDamagedFileStaysAndReadingFails) {
    // Without an installation copy, an unusable file is neither renamed nor replaced and
    // EInOutError is thrown. The same happens once the .cfg is gone too.
    WriteBytes(folder / "ZELTcomm.cfg", "x\n");
    std::filesystem::remove(folder / "ZELTcomm.vmz");
    EXPECT_THROW(ReadCommonSet(repairs), EInOutError);
    EXPECT_EQ(ReadBytes(folder / "ZELTcomm.cfg"), "x\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "ZELTcomm.cfg.damaged"));
    std::filesystem::remove(folder / "ZELTcomm.cfg");
    EXPECT_THROW(ReadCommonSet(repairs), EInOutError);
}

TEST_F(SettingsFolder, SaveAllSetsWritesTheFourFilesFromTheGlobals) {
    // Each set is filled with its own index, and the common set with a negative value, so a mix-up
    // between files or a lost sign would show.
    for (int set = 1; set <= 3; ++set) Var.DisplaySets[set].fill(set);
    Var.CommonSet.fill(-4);
    SaveAllSets();
    // Set 1 is compared byte for byte to fix the format at one value per line ending in LF. The
    // other files are compared by their parsed values.
    std::string ones;
    for (int i = 0; i < 300; ++i) ones += "1\n";
    EXPECT_EQ(ReadBytes(folder / "ZELTstan.cfg"), ones);
    auto values = [&](const char* name) {
        return ParseIntegerFile(ReadBytes(folder / name)).values;
    };
    EXPECT_EQ(values("ZELTpres.cfg"), std::vector<int32_t>(300, 2));
    EXPECT_EQ(values("ZELTcust.cfg"), std::vector<int32_t>(300, 3));
    EXPECT_EQ(values("ZELTcomm.cfg"), std::vector<int32_t>(300, -4));
}

TEST_F(SettingsFolder, ListIndicesOutsideTheirListsAreReset) {
    std::string text;
    // Slots 45, 164 and 170 get 7, -1 and 8, outside their lists, while every other slot holds 5.
    // Only those three list slots are reset to 0.
    for (int slot = 0; slot < 300; ++slot)
        text += std::to_string(slot == 45 ? 7 : slot == 164 ? -1 : slot == 170 ? 8 : 5) + "\n";
    WriteBytes(folder / "ZELTcust.cfg", text);
    ReadDisplaySet("ZELTcust.cfg", 3, repairs);
    EXPECT_EQ(Var.DisplaySets[3][45], 0);
    EXPECT_EQ(Var.DisplaySets[3][164], 0);
    EXPECT_EQ(Var.DisplaySets[3][170], 0);
    EXPECT_EQ(Var.DisplaySets[3][95], 5);  // a direction within the list
    EXPECT_EQ(Var.DisplaySets[3][0], 5);   // a colour is never touched

    // KeepCommonSetInRange gives each slot its own replacement rather than zero: 0 in slot 4
    // becomes 60, 4 in slot 13 becomes 1, 12 in slot 14 becomes 0, 0 in slot 86 becomes 1, and 500
    // in slot 90 becomes 10.
    DisplaySet common{};
    common[4] = 0;
    common[13] = 4;
    common[14] = 12;
    common[86] = 0;
    common[90] = 500;
    KeepCommonSetInRange(common);
    EXPECT_EQ(common[4], 60);
    EXPECT_EQ(common[13], 1);
    EXPECT_EQ(common[14], 0);
    EXPECT_EQ(common[86], 1);
    EXPECT_EQ(common[90], 10);
}

TEST(InstallCopies, TheDisplaySetsAreCompleteAndWithinTheirRanges) {
    // Each shipped copy must be sound and hold exactly 300 values. The sets must already be in
    // range, so that KeepInRange changes nothing, and the custom set must start out equal to the
    // standard one.
    auto read = [](const char* name) {
        IntegerFileContent content =
            ParseIntegerFile(ReadBytes(testing::InstallDir() + "/" + name));
        EXPECT_TRUE(content.sound) << name;
        EXPECT_EQ(content.values.size(), 300u) << name;
        DisplaySet set{};
        std::copy(content.values.begin(), content.values.end(), set.begin());
        return set;
    };
    DisplaySet standard = read("ZELTstan.vmz"), presentation = read("ZELTpres.vmz"),
               custom = read("ZELTcust.vmz"), common = read("ZELTcomm.vmz");
    EXPECT_EQ(custom, standard);
    for (DisplaySet* set : {&standard, &presentation}) {
        DisplaySet kept = *set;
        KeepDisplaySetInRange(kept);
        EXPECT_EQ(kept, *set);
    }
    DisplaySet keptCommon = common;
    KeepCommonSetInRange(keptCommon);
    EXPECT_EQ(keptCommon, common);
    EXPECT_EQ(standard[46], 0);
    EXPECT_EQ(presentation[46], 1);  // wider lines for presentations
    EXPECT_NE(presentation[2], standard[2]);
    EXPECT_EQ(common[4], 300);
    EXPECT_EQ(common[70], 4000);  // n.u. reference from 0.04 Hz
}

}  // namespace
}  // namespace zelt
