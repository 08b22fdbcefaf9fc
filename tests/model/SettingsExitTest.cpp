/*
 * Tests what SettingsStore writes to the program folder when the program exits. Each ExitRules
 * test starts from a folder filled as a first start leaves it, runs SettingsStore::Load, changes
 * globals in Var or the store's INI, then calls SaveOnExit with a callback that answers the "Save
 * Setting Changes?" question. It checks the returned ExitSaveRoad, how often the callback ran, and
 * the folder's bytes through Snapshot. Load has to run before SaveOnExit: a Load that throws, or a
 * ForbidSaving call, makes the exit write nothing. Two plain tests drive the line-keeping
 * functions ReadSystemCfgLines, RestoredSystemCfgText and RestoreSystemCfg directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Errors.h"
#include "model/DisplaySetFiles.h"
#include "model/SettingsStore.h"
#include "model/SettingsTestSupport.h"
#include "model/SystemCfgFile.h"
#include "model/SystemPage.h"
#include "model/Variable.h"

namespace zelt {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// A "ZELTSystem.cfg" written on another system: CR LF line ends, a Windows-1252 byte.
std::string ForeignCfg(int saveSettings) {
    // The installation copy is the template, so the foreign file holds every key the store knows.
    std::string text = ReadBytes(testing::InstallDir() + "/ZELTSystem.vmz");
    std::string out;
    // Inserts a CR before each LF, turning every line end into CR LF.
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    std::string entry = "savesett.=0";
    // The installation copy holds "savesett.=0", so this sets the save rule under test;
    // ForeignCfg(2) gives "savesett.=2\r\n".
    out.replace(out.find(entry), entry.size(), "savesett.=" + std::to_string(saveSettings));
    // A trailing comment line with a non-ASCII byte shows whether lines the store does not parse
    // are written back byte for byte.
    return out + "; Einstellungen f\xfcr das Labor\r\n";
}

using ExitRules = testing::ProgramFolderTest;

// One row of the save-rule table: the savesett. value put in the file, the callback's answer, the
// road SaveOnExit must return and how often the question must be asked.
struct ExitCase {
    int saveSettings;
    bool answer;  // to "Save Setting Changes?"
    ExitSaveRoad road;
    int questions;
};

// Comment lines of "ZELTSystem.cfg" are kept where they stood when the exit saves the keys
// around them.
TEST_F(ExitRules, CommentLinesSurviveTheSaveInTheirPlace) {
    std::string cfg = ReadBytes(testing::InstallDir() + "/ZELTSystem.vmz");
    const std::string comments = "; the upper graph\n# an older note\n";
    // The comments go right in front of the key the test changes, so losing or moving them shows
    // in the saved text.
    cfg.insert(cfg.find("channel1="), comments);
    WriteBytes(folder / "ZELTSystem.cfg", cfg);
    SettingsStore store;
    SettingsRepairs repairs;
    store.Load(repairs);
    Var.Channel1 = 7;
    // The installation copy holds savesett.=0, which saves everything without asking, so the
    // callback's answer does not matter here.
    ASSERT_EQ(store.SaveOnExit([] { return true; }), ExitSaveRoad::SaveAll);
    const std::string saved = ReadBytes(folder / "ZELTSystem.cfg");
    // The comment lines must still stand directly before the rewritten entry, with LF ends, so
    // only the value changed in place.
    EXPECT_NE(saved.find(comments + "channel1=7\n"), std::string::npos) << saved;
}

// The results folder of the file is kept while it exists; one that has gone reads as empty.
TEST_F(ExitRules, AResultsFolderThatHasGoneReadsAsEmpty) {
    const std::string existing = (folder / "results").string();
    std::filesystem::create_directory(existing);
    // Three cases: an existing folder reads back unchanged, a folder under it that does not exist
    // reads as empty, and an empty entry stays empty.
    for (const auto& [written, read] :
         {std::pair{existing, existing}, std::pair{existing + "/gone", std::string()},
          std::pair{std::string(), std::string()}}) {
        SCOPED_TRACE(written);
        std::string cfg = ReadBytes(testing::InstallDir() + "/ZELTSystem.vmz");
        // 18 is the length of "Results directory=", so the new value goes right after the equals
        // sign, in front of whatever value the copy holds.
        cfg.replace(cfg.find("Results directory="), 18, "Results directory=" + written);
        WriteBytes(folder / "ZELTSystem.cfg", cfg);
        SettingsStore store;
        SettingsRepairs repairs;
        store.Load(repairs);
        EXPECT_EQ(Var.ResultsDir, read);
    }
}

// savesett. 0 saves without asking; 1 discards without asking; 2 asks once and saves on yes,
// discards on no; 3 asks nothing and gives the Nothing road even with a yes.
TEST_F(ExitRules, SaveSettingsDecidesWhichFilesChange) {
    for (const ExitCase& c :
         {ExitCase{0, false, ExitSaveRoad::SaveAll, 0},
          ExitCase{1, false, ExitSaveRoad::Discard, 0}, ExitCase{2, true, ExitSaveRoad::SaveAll, 1},
          ExitCase{2, false, ExitSaveRoad::Discard, 1},
          ExitCase{3, true, ExitSaveRoad::Nothing, 0}}) {
        SCOPED_TRACE(::testing::Message()
                     << "savesett. " << c.saveSettings << " answer " << c.answer);
        // The folder is refilled for each case because an earlier case may have rewritten its
        // files.
        testing::FillProgramFolder(folder);
        WriteBytes(folder / "ZELTSystem.cfg", ForeignCfg(c.saveSettings));
        SettingsStore store;
        SettingsRepairs repairs;
        store.Load(repairs);
        // The snapshot is taken after Load, so anything Load itself writes does not count as a
        // change made at exit.
        auto before = testing::Snapshot(folder);
        // Changes reach the System globals, a display set, the common set and the store's INI, so
        // each of the three files checked below has something new to write on the SaveAll road.
        Var.Channel1 = 7;
        Var.DisplaySets[3][0] = 12345;
        Var.CommonSet[4] = 120;
        store.SystemIni().WriteString("Finometer Format", "file extension", "BTS");

        int questions = 0;
        // The callback counts its calls so the test can tell whether the question was asked.
        ExitSaveRoad road = store.SaveOnExit([&] {
            ++questions;
            return c.answer;
        });
        auto after = testing::Snapshot(folder);

        EXPECT_EQ(road, c.road);
        EXPECT_EQ(questions, c.questions);
        bool saved = c.road == ExitSaveRoad::SaveAll;
        // Each of these files must differ from its earlier bytes exactly when the road is SaveAll,
        // and stay identical on every other road.
        for (const char* name : {"ZELTcust.cfg", "ZELTcomm.cfg", "ZELTSystem.cfg"})
            EXPECT_EQ(after[name] != before[name], saved) << name;
        // ZELTstan.cfg keeps its bytes on every road, the saving one included.
        EXPECT_EQ(after["ZELTstan.cfg"], before["ZELTstan.cfg"]);  // rewritten with its own values
        if (saved) {
            // On the SaveAll road the saved file must carry both a Var change (channel1) and an
            // entry written only to the store's INI.
            IniFile written(after["ZELTSystem.cfg"]);
            EXPECT_EQ(written.ReadInteger("System", "channel1", 0), 7);
            EXPECT_EQ(written.Value("Finometer Format", "file extension"), "BTS");
            EXPECT_EQ(ParseIntegerFile(after["ZELTcust.cfg"]).values[0], 12345);
        }
        // ZELTSystem.cfg is left out here because the discard road still rewrites its savesett.
        // entry; every other file must match byte for byte.
        before.erase("ZELTSystem.cfg");
        after.erase("ZELTSystem.cfg");
        if (!saved) EXPECT_EQ(after, before);
    }
}

// The file is read with savesett.=2 and the global is changed to 1, which discards without asking;
// the file must then equal ForeignCfg(1), keeping its CR LF ends and the foreign byte, with only
// the digit changed.
TEST_F(ExitRules, TheDiscardRoadSetsOnlyTheSaveSettingsEntry) {
    WriteBytes(folder / "ZELTSystem.cfg", ForeignCfg(2));
    SettingsStore store;
    SettingsRepairs repairs;
    store.Load(repairs);
    Var.SaveSettings = 1;  // changed on the System page during the run
    EXPECT_EQ(store.SaveOnExit([] { return true; }), ExitSaveRoad::Discard);
    std::string expected = ForeignCfg(1);
    EXPECT_EQ(ReadBytes(folder / "ZELTSystem.cfg"), expected);
}

// What the page stores reaches "ZELTSystem.cfg" when the exit saves everything, and the next
// start reads the same values back; a page that chooses the discard road keeps the file as it
// was read except for its own entry.
TEST_F(ExitRules, TheSystemPageReachesTheFileByTheSaveRuleAndReadsBack) {
    // 0 takes the SaveAll road and 1 the Discard road, so both halves of the rule are checked
    // against one page.
    for (int32_t saveSettings : {0, 1}) {
        SCOPED_TRACE(saveSettings);
        testing::FillProgramFolder(folder);
        const std::string asRead = ReadBytes(folder / "ZELTSystem.cfg");
        SettingsStore store;
        SettingsRepairs repairs;
        store.Load(repairs);
        const SystemPageValues page{folder.str(), "BTX", saveSettings, 1};
        ApplySystemPage(page, Var, store.SystemIni());
        EXPECT_EQ(Var.ResultsDir, folder.str());
        EXPECT_EQ(Var.FinometerExt, "BTX");
        EXPECT_EQ(Var.SaveSettings, saveSettings);
        EXPECT_EQ(Var.ReportFormat, 1);
        store.SaveOnExit([] { return true; });

        // ResetVariable stands for the next start; it clears ProgramDir too, so the folder is set
        // again before loading.
        ResetVariable();
        Var.ProgramDir = folder.str();
        SettingsStore next;
        next.Load(repairs);
        // With 0 the page's values come back through SystemPageFrom; with 1 the file must be the
        // text as read with only "savesett.=0" turned into "savesett.=1" (11 characters).
        if (saveSettings == 0) {
            EXPECT_EQ(SystemPageFrom(Var).resultsDir, page.resultsDir);
            EXPECT_EQ(SystemPageFrom(Var).finometerExt, page.finometerExt);
            EXPECT_EQ(SystemPageFrom(Var).saveSettings, 0);
            EXPECT_EQ(SystemPageFrom(Var).reportFormat, 1);
        } else {
            std::string expected = asRead;
            expected.replace(expected.find("savesett.=0"), 11, "savesett.=1");
            EXPECT_EQ(ReadBytes(folder / "ZELTSystem.cfg"), expected);
        }
    }
}

// The entry is found under "[settings]" in any letter case and with spaces around the name, and
// kept as is when the value already matches; a missing entry goes right after the section line; a
// missing section goes in front, with the file's own line end; an entry in another section is not
// the one rewritten; an empty file gets LF ends.
TEST(SystemCfgLines, TheDiscardTextFindsTheEntryWhereverItStands) {
    struct Case {
        std::string read;
        int value;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"[settings]\r\nsavesett.=0\r\n[System]\r\nx=1\r\n", 1,
         "[settings]\r\nsavesett.=1\r\n[System]\r\nx=1\r\n"},
        {"[Settings]\n; note\n SAVESETT. = 1\nk=\xe9\n", 1,
         "[Settings]\n; note\n SAVESETT. = 1\nk=\xe9\n"},
        {"[settings]\r\n[System]\r\n", 2, "[settings]\r\nsavesett.=2\r\n[System]\r\n"},
        {"[System]\nx=1", 0, "[settings]\nsavesett.=0\n[System]\nx=1"},
        {"[settings]", 1, "[settings]\nsavesett.=1\n"},
        {"[System]\nsavesett.=5\n[settings]\n", 1,
         "[System]\nsavesett.=5\n[settings]\nsavesett.=1\n"},
        {"", 0, "[settings]\nsavesett.=0\n"},
    };
    testing::TempDir folder;
    ResetVariable();
    Var.ProgramDir = folder.str();
    for (const Case& c : cases) {
        WriteBytes(folder / "ZELTSystem.cfg", c.read);
        SettingsRepairs repairs;
        // ReadSystemCfgLines must return exactly the bytes read, while filling Var.SystemCfgLines
        // and Var.SystemCfgLineEnds for the restore.
        EXPECT_EQ(ReadSystemCfgLines(repairs), c.read);
        EXPECT_EQ(RestoredSystemCfgText(Var.SystemCfgLines, Var.SystemCfgLineEnds, c.value),
                  c.written)
            << c.read;
    }
}

// 2000 keys plus the section and savesett. lines make 2002 lines; with the value already 1,
// RestoreSystemCfg must write the same bytes back.
TEST(SystemCfgLines, HaveNoLimitOnTheirNumber) {
    testing::TempDir folder;
    ResetVariable();
    Var.ProgramDir = folder.str();
    std::string text = "[settings]\nsavesett.=1\n";
    for (int i = 0; i < 2000; ++i)
        text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    WriteBytes(folder / "ZELTSystem.cfg", text);
    SettingsRepairs repairs;
    ReadSystemCfgLines(repairs);
    EXPECT_EQ(Var.SystemCfgLineCount, 2002);
    Var.SaveSettings = 1;
    RestoreSystemCfg();
    EXPECT_EQ(ReadBytes(folder / "ZELTSystem.cfg"), text);
}

// A ZELTcomm.cfg holding a NUL byte, with its installation copy removed, makes Load throw
// EInOutError part-way; SaveOnExit then returns NotLoaded even with savesett. 0 and leaves every
// file as it was.
TEST_F(ExitRules, AStartUpThatFailedPartWayWritesNoSettingsAtExit) {
    WriteBytes(folder / "ZELTcomm.cfg", std::string("1\n\0\n", 4));
    std::filesystem::remove(folder / "ZELTcomm.vmz");
    auto before = testing::Snapshot(folder);
    SettingsStore store;
    SettingsRepairs repairs;
    EXPECT_THROW(store.Load(repairs), EInOutError);
    EXPECT_FALSE(store.FullyLoaded());
    Var.SaveSettings = 0;
    EXPECT_EQ(store.SaveOnExit([] { return true; }), ExitSaveRoad::NotLoaded);
    EXPECT_EQ(testing::Snapshot(folder), before);
}

// ForbidSaving after a good Load makes SaveOnExit return FolderUnusable and write nothing, even
// with a changed channel and a yes answer.
TEST_F(ExitRules, AFolderThatCannotBeUsedIsNotWritten) {
    SettingsStore store;
    SettingsRepairs repairs;
    store.Load(repairs);
    store.ForbidSaving();
    auto before = testing::Snapshot(folder);
    Var.Channel1 = 9;
    EXPECT_EQ(store.SaveOnExit([] { return true; }), ExitSaveRoad::FolderUnusable);
    EXPECT_EQ(testing::Snapshot(folder), before);
}

}  // namespace
}  // namespace zelt
