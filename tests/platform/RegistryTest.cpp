/*
 * Drives the program's registry functions inside a RegistrySandbox that each test creates anew,
 * and checks both what they return and what they leave in the sandbox's keys and files. The cases
 * cover a first start with nothing stored, the folder read from "ProgramDir", the copies that
 * "Ainst" asks for, the window state, the recent-file list and a write that the disk cannot hold.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>

#include "common/Errors.h"
#include "gui_support/FileBytes.h"
#include "gui_support/FullDisk.h"
#include "gui_support/RegistrySandbox.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"

namespace zelt {
namespace {

using testing::FileBytes;
using testing::WriteFileBytes;

TEST(Registry, ACleanMachineUsesTheDataFolderAndGivesItTheInstallationCopies) {
    testing::RegistrySandbox sandbox;
    std::string dir, problem;
    // With no keys stored both reads report false, yet the folder falls back to the sandbox
    // default and no problem is given.
    EXPECT_FALSE(platform::EnsureWindowState());
    EXPECT_FALSE(platform::ReadProgramRegistry(dir, problem));
    EXPECT_EQ(QString::fromStdString(dir), sandbox.DefaultProgramDir());
    EXPECT_TRUE(problem.empty());
    for (const char* copy :
         {"ZELTSystem.vmz", "ZELTcomm.vmz", "ZELTcust.vmz", "ZELTstan.vmz", "ZELTpres.vmz"})
        EXPECT_EQ(FileBytes(sandbox.DefaultProgramDir() + "/" + copy),
                  FileBytes(testing::RegistrySandbox::InstallDir() + "/" + copy));
    EXPECT_TRUE(QFileInfo::exists(sandbox.DefaultProgramDir() + "/ZELTsamples/Sample.OUT"));
    std::string sibling = "unchanged";
    // A failed sibling read leaves its argument untouched, as the "unchanged" value shows.
    EXPECT_FALSE(platform::ReadSiblingProgramDir(sibling));
    EXPECT_EQ(sibling, "unchanged");
    EXPECT_FALSE(QFileInfo::exists(sandbox.ConfigFile("ZELT"))) << "nothing written";
}

TEST(Registry, TheProgramFolderLosesOnlyATrailingSeparator) {
    testing::RegistrySandbox sandbox;
    struct Case {
        QString stored, expected;
    };
    QString folder = sandbox.Scratch() + "/prog";
    // A trailing "/" or "\" is dropped and nothing else; an empty stored value still counts as
    // found but yields the default folder.
    for (const Case& c : {Case{folder + "/", folder}, Case{folder, folder},
                          Case{folder + "\\", folder}, Case{"", sandbox.DefaultProgramDir()}}) {
        sandbox.Set("ZELT", "ProgramDir", c.stored);
        std::string dir, problem;
        EXPECT_TRUE(platform::ReadProgramRegistry(dir, problem)) << c.stored.toStdString();
        EXPECT_EQ(QString::fromStdString(dir), c.expected);
    }
    // The sibling folder comes back exactly as stored, trailing separator included.
    sandbox.Set("TLM-KVX", "ProgramDir", "/opt/kvx/");
    std::string sibling;
    EXPECT_TRUE(platform::ReadSiblingProgramDir(sibling));
    EXPECT_EQ(sibling, "/opt/kvx/");
}

TEST(Registry, AfterAnInstallationTheCopiesAreAppliedOnce) {
    testing::RegistrySandbox sandbox;
    QString folder = sandbox.Scratch();
    sandbox.Set("ZELT", "ProgramDir", folder + "/");
    sandbox.Set("ZELT", "Product version", "2.2.1");
    // With "Ainst" at 1 the read overwrites each .cfg with its .vmz copy, sets "Ainst" back to 0
    // and keeps the stored product version in Var.RegistryVersion.
    sandbox.Set("ZELT", "Ainst", "1");
    WriteFileBytes(folder + "/ZELTcust.cfg", "1\n2\n");
    std::string dir, problem;
    EXPECT_TRUE(platform::ReadProgramRegistry(dir, problem));
    EXPECT_EQ(FileBytes(folder + "/ZELTcust.cfg"), FileBytes(folder + "/ZELTcust.vmz"));
    EXPECT_EQ(FileBytes(folder + "/ZELTSystem.cfg"), FileBytes(folder + "/ZELTSystem.vmz"));
    EXPECT_EQ(sandbox.Get("ZELT", "Ainst"), "0");
    EXPECT_EQ(Var.RegistryVersion, "2.2.1");

    // Rewriting the .cfg shows the copy is not repeated once "Ainst" is 0.
    WriteFileBytes(folder + "/ZELTcust.cfg", "1\n2\n");
    EXPECT_TRUE(platform::ReadProgramRegistry(dir, problem));
    EXPECT_EQ(FileBytes(folder + "/ZELTcust.cfg"), "1\n2\n") << "Ainst 0 changes nothing";
}

TEST(Registry, AProgramFolderThatCannotBeCreatedIsReported) {
    testing::RegistrySandbox sandbox;
    // A plain file in the middle of the path makes the folder impossible to create; only the
    // problem text is checked, not the return value.
    WriteFileBytes(sandbox.Scratch() + "/file", "x");
    sandbox.Set("ZELT", "ProgramDir", sandbox.Scratch() + "/file/ZELT");
    std::string dir, problem;
    platform::ReadProgramRegistry(dir, problem);
    EXPECT_NE(problem.find("cannot be created"), std::string::npos) << problem;
}

TEST(Registry, TheWindowStateIsMaximisedWhenEmpty) {
    testing::RegistrySandbox sandbox;
    // EnsureWindowState stores "2" when "State" is empty and keeps an existing "0"; "2" then loads
    // as a maximised window, and saving a plain window writes "0".
    sandbox.Set("ZELT", "Ainst", "0");
    EXPECT_TRUE(platform::EnsureWindowState());
    EXPECT_EQ(sandbox.Get("ZELT", "State"), "2");
    sandbox.Set("ZELT", "State", "0");
    EXPECT_TRUE(platform::EnsureWindowState());
    EXPECT_EQ(sandbox.Get("ZELT", "State"), "0");

    QMainWindow window;
    sandbox.Set("ZELT", "State", "2");
    platform::LoadWindowPlacement(window);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    QMainWindow plain;
    platform::SaveRegistryAtExit(plain);
    EXPECT_EQ(sandbox.Get("ZELT", "State"), "0");
}

TEST(Registry, TheRecentFilesKeepTheTenNewestFirst) {
    testing::RegistrySandbox sandbox;
    // Twelve paths overflow the ten-entry list, so file1 and file2 drop out; adding file5 again
    // moves it to the front without a duplicate, and an empty path is ignored.
    for (int i = 1; i <= 12; ++i)
        platform::AddRecentFile("/data/file" + std::to_string(i) + ".OUT");
    platform::AddRecentFile("/data/file5.OUT");
    platform::AddRecentFile("");
    QStringList expected = {"/data/file5.OUT",  "/data/file12.OUT", "/data/file11.OUT",
                            "/data/file10.OUT", "/data/file9.OUT",  "/data/file8.OUT",
                            "/data/file7.OUT",  "/data/file6.OUT",  "/data/file4.OUT",
                            "/data/file3.OUT"};
    EXPECT_EQ(platform::RecentFiles(), expected);
    // LoadRecentFiles reads back what SaveRegistryAtExit stored, so the entry added after the save
    // is lost.
    platform::SaveRegistryAtExit(QMainWindow());
    platform::AddRecentFile("/data/unsaved.OUT");
    platform::LoadRecentFiles();
    EXPECT_EQ(platform::RecentFiles(), expected);
}

// A registry write that the disk cannot hold leaves the old file byte for byte as it was,
// whether the new contents are larger than the room left (the exit) or the same size (the
// start's "Ainst"); the exit names the file, the start goes on.
TEST(Registry, AWriteTheDiskCannotHoldLeavesTheOldFileAsItWas) {
    enum class Road { Exit, Start };
    struct Case {
        const char* name;
        Road road;
        // A room of -1 caps the file one byte below its old size, so even the same-size rewrite of
        // "Ainst" cannot fit.
        long room;  // bytes a file may hold, beyond the size of the old file
    };
    const Case cases[] = {
        {"exit, larger contents", Road::Exit, 1024},
        {"start, same size", Road::Start, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RegistrySandbox sandbox;
        sandbox.Set("ZELT", "ProgramDir", sandbox.Scratch() + "/");
        sandbox.Set("ZELT", "Ainst", "1");
        const QString file = sandbox.ConfigFile("ZELT");
        QMainWindow window;
        platform::AddRecentFile("/data/a.OUT");
        platform::SaveRegistryAtExit(window);
        const QByteArray before = FileBytes(file);
        ASSERT_TRUE(before.contains("Ainst=1"));
        // Nine more 400-character paths, 'b' to 'j', fill the list to ten and add about 3.6 KB,
        // far over the 1024 bytes of room.
        for (char name = 'b'; name < 'k'; ++name)
            platform::AddRecentFile("/data/" + std::string(400, name) + ".OUT");
        std::string error, dir, problem;
        {
            testing::FileSizeLimit disk(before.size() + c.room);
            // Only the exit is expected to throw EInOutError; the start swallows the failure and
            // still reports true.
            try {
                if (c.road == Road::Exit)
                    platform::SaveRegistryAtExit(window);
                else
                    EXPECT_TRUE(platform::ReadProgramRegistry(dir, problem));
            } catch (const EInOutError& e) {
                error = e.what();
            }
        }
        EXPECT_EQ(FileBytes(file), before);
        if (c.road == Road::Exit)
            EXPECT_EQ(error.rfind("Cannot write file \"" + file.toStdString() + "\"", 0), 0u)
                << error;
        else
            EXPECT_EQ(error, "");
        EXPECT_EQ(QDir(QFileInfo(file).path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"ZELT.conf"})
            << "no temporary file is left";
        // Reloading gives back only "/data/a.OUT", the list saved before the failed write.
        platform::LoadRecentFiles();
        EXPECT_EQ(platform::RecentFiles().join('|').toStdString(), "/data/a.OUT");
    }
}

}  // namespace
}  // namespace zelt
