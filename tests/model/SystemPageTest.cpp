/*
 * Tests the System page helpers: ApplySystemPage copies a page's values into Var and into the
 * given IniFile, and the refusal functions return a message in an optional when a value is not
 * accepted and nullopt when it is. NearestChoice, ReportFormatChoice and ReportPaperOf map stored
 * integers to radio choices and paper sizes, and ResultsFolderPath turns an entry into an absolute
 * folder.
 */
#include "model/SystemPage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/AnalysisReportTexts.h"
#include "model/IniFile.h"
#include "model/SettingsTestSupport.h"
#include "model/Variable.h"

namespace zelt {
namespace {

// The extension is cut to four characters, not bytes, so the non-ASCII first letter stays whole;
// the savesett., results folder and report format entries land in their sections.
TEST(SystemPageValues, TheExtensionKeepsFourCharacters) {
    ResetVariable();
    IniFile ini;
    ApplySystemPage({"/r", "ÄBCDE", 2, 0}, Var, ini);
    EXPECT_EQ(Var.FinometerExt, "ÄBCD");
    EXPECT_EQ(ini.Value("Finometer Format", "file extension"), "ÄBCD");
    EXPECT_EQ(ini.ReadInteger("settings", "savesett.", -1), 2);
    EXPECT_EQ(ini.Value("System", "Results directory"), "/r");
    EXPECT_EQ(ini.ReadInteger("System", "Report format", -1), 0);
}

// The value is limited to 0 .. count - 1, so 3 with three choices shows choice 2, -1 shows 0, and
// the int32 extremes show the end choices.
TEST(SystemPageValues, AValueOutsideItsRadioGroupShowsTheNearestChoice) {
    struct Case {
        int32_t value;
        int count, choice;
    };
    for (const Case& c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{3, 3, 2}, Case{-1, 3, 0},
                          Case{INT32_MAX, 2, 1}, Case{INT32_MIN, 2, 0}})
        EXPECT_EQ(NearestChoice(c.value, c.count), c.choice) << c.value;
}

// Only 0 gives A4; every other value, negatives and the extremes included, gives Letter, and
// ReportPaperOf must agree with the choice shown.
TEST(SystemPageValues, TheReportFormatShowsThePaperTheReportsUse) {
    const struct {
        int32_t value;
        int choice;  // 0 "A4", 1 "Letter"
    } cases[] = {{0, 0}, {1, 1}, {-1, 1}, {2, 1}, {INT32_MIN, 1}, {INT32_MAX, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReportFormatChoice(c.value), c.choice) << c.value;
        EXPECT_EQ(ReportPaperOf(c.value) == ReportPaper::A4, c.choice == 0) << c.value;
    }
}

// An entry of only spaces is refused like an empty one, while a single letter is accepted.
TEST(SystemPageValues, AnEmptyOrBlankExtensionIsRefused) {
    const struct {
        const char* extension;
        bool refused;
    } cases[] = {{"", true}, {" ", true}, {"   ", true}, {"OUT", false}, {"t", false}};
    for (const auto& c : cases)
        EXPECT_EQ(FinometerExtensionRefusal(c.extension).has_value(), c.refused)
            << '"' << c.extension << '"';
}

// A missing folder gets the exact "does not exist" message; a plain file and an empty entry are
// refused too.
TEST(SystemPageValues, AResultsFolderMustExistAndTakeNewFiles) {
    testing::TempDir folder;
    EXPECT_EQ(ResultsFolderRefusal(folder.str()), std::nullopt);
    const std::string missing = (folder / "missing").string();
    EXPECT_EQ(ResultsFolderRefusal(missing),
              "The results folder \"" + missing + "\" does not exist!");
    testing::WriteBytes(folder / "file", "x");
    EXPECT_NE(ResultsFolderRefusal((folder / "file").string()), std::nullopt);
    EXPECT_NE(ResultsFolderRefusal(""), std::nullopt);
}

// The folder is tried by making a file in it and removing it again: the system's permission
// answer lets an administrator "write" folders that take no files.
TEST(SystemPageValues, AResultsFolderMustTakeANewFile) {
    // /proc, /sys and /proc/self refuse new files, so they must get the "cannot be written"
    // message; the fresh temporary folder must be accepted.
    testing::TempDir folder;
    const struct {
        std::string folder;
        bool refused;
    } cases[] = {{"/proc", true}, {"/sys", true}, {"/proc/self", true}, {folder.str(), false}};
    for (const auto& c : cases) {
        const auto refusal = ResultsFolderRefusal(c.folder);
        if (c.refused)
            EXPECT_EQ(refusal, "The results folder \"" + c.folder + "\" cannot be written!");
        else
            EXPECT_EQ(refusal, std::nullopt) << c.folder;
    }
    // The trial file does not stay behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Entries are resolved against the current folder: "." becomes it, ".." steps are collapsed, a
// trailing slash is dropped except on "/", and an empty entry stays empty.
TEST(SystemPageValues, AResultsFolderEntryNamesAnAbsoluteFolder) {
    const std::string here = std::filesystem::current_path().string();
    const struct {
        std::string entry, folder;
    } cases[] = {{".", here},
                 {"./", here},
                 {"sub/../results", here + "/results"},
                 {"/tmp/results/", "/tmp/results"},
                 {"/", "/"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(ResultsFolderPath(c.entry), c.folder) << c.entry;
}

// Mode 0555 removes write permission; when access still reports the folder writable for this user
// the test is skipped, since the refusal cannot happen.
TEST(SystemPageValues, AResultsFolderThatCannotBeWrittenIsRefused) {
    testing::TempDir folder;
    const std::string locked = (folder / "locked").string();
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "the user writes any folder";
    EXPECT_EQ(ResultsFolderRefusal(locked),
              "The results folder \"" + locked + "\" cannot be written!");
}

}  // namespace
}  // namespace zelt
