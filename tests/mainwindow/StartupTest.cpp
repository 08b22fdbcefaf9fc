/*
 * Starts and closes the main window inside a sandboxed registry with scripted dialogs, then checks
 * the global Var, the recorded messages and the files left in the program folder. The settings are
 * .cfg files in that folder, each with a .vmz installation copy beside it; EarlierStart lays out a
 * folder as a previous run would have left it, and SettingsFiles takes a snapshot of it so that a
 * test can prove nothing was written. The cases cover first starts, damaged, missing, unreadable
 * or pipe-typed settings and registry files, the questions asked at exit, and a report preview
 * still open at exit. The sandbox and the dialog guard are created before CreateMainForm, and a
 * loop that builds several forms destroys the form before the next pass.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "common/ui/SharedDialogs.h"
#include "gui_support/FileBytes.h"
#include "gui_support/PipeRelease.h"
#include "gui_support/RegistrySandbox.h"
#include "gui_support/ReportSample.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/NetScapePreview.h"
#include "mainwindow/OpenPreview.h"
#include "model/Variable.h"
#include "platform/ReportPrinting.h"

namespace zelt {
namespace {

using testing::FileBytes;
using testing::WriteFileBytes;

// The settings files of a program folder with their bytes.
std::map<QString, QByteArray> SettingsFiles(const QString& folder) {
    // Keyed by file name, so comparing two snapshots catches changed bytes, a .cfg that came or
    // went, and any new .damaged file; only regular files are listed, so a folder named like a
    // .cfg does not appear.
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList({"*.cfg", "*.damaged*"}, QDir::Files))
        files[name] = FileBytes(folder + "/" + name);
    return files;
}

// Prepares the data folder as an earlier start left it, with `saveSettings` in force.
QString EarlierStart(testing::RegistrySandbox& sandbox, int saveSettings) {
    QString folder = sandbox.DefaultProgramDir();
    QDir().mkpath(folder);
    // The five settings files the program uses, each copied from the installation folder.
    for (const char* name : {"ZELTSystem", "ZELTcomm", "ZELTcust", "ZELTstan", "ZELTpres"}) {
        QByteArray copy = FileBytes(testing::RegistrySandbox::InstallDir() + "/" + name + ".vmz");
        // Only the system file gets the requested value; for example, saveSettings 2 turns
        // "savesett.=0" into "savesett.=2", and if that text is absent the copy stays as it is.
        if (QString(name) == "ZELTSystem")
            copy.replace("savesett.=0", "savesett.=" + QByteArray::number(saveSettings));
        // The .vmz copy is written from the installation file unchanged, so only the .cfg carries
        // the altered savesett. value.
        WriteFileBytes(folder + "/" + name + ".vmz",
                       FileBytes(testing::RegistrySandbox::InstallDir() + "/" + name + ".vmz"));
        WriteFileBytes(folder + "/" + name + ".cfg", copy);
    }
    return folder;
}

// No EarlierStart here: the program folder starts empty, so every .cfg must come from its .vmz,
// byte for byte (checked below).
TEST(Startup, AFirstStartRunsFromTheInstallationCopies) {
    testing::RegistrySandbox sandbox;
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    QString folder = sandbox.DefaultProgramDir();
    EXPECT_EQ(QString::fromStdString(Var.ProgramDir), folder);
    for (const char* name : {"ZELTSystem", "ZELTcomm", "ZELTcust", "ZELTstan", "ZELTpres"})
        EXPECT_EQ(FileBytes(folder + "/" + name + ".cfg"), FileBytes(folder + "/" + name + ".vmz"))
            << name;
    EXPECT_EQ(Var.PointsPerHz, 100);
    EXPECT_EQ(Var.BandMin[3], 0.04);
    EXPECT_EQ(Var.InputFormat, 1);
    EXPECT_EQ(Var.ActiveDisplaySet, 1);
    EXPECT_EQ(Var.DisplaySets[3], Var.DisplaySets[1]);
    EXPECT_EQ(Var.FinometerExt, "OUT");
    EXPECT_EQ(QString::fromStdString(Var.DataDir), folder + "/ZELTsamples");
    EXPECT_EQ(Var.ShortName, "ZELT");
    EXPECT_EQ(Var.VersionText, "Ver. 2.2.0");
    EXPECT_EQ(form->windowTitle(), "Zelt Beat Analysis");
    EXPECT_EQ(Var.SampleStep, 0.5);
    EXPECT_EQ(Var.SegmentStepDivisor, 1);
    EXPECT_EQ(Var.LauncherButtonWidth, 30);
    EXPECT_EQ(Var.Marker1X, -1);
    EXPECT_TRUE(dialogs->messages.empty());
    // The desktop form is created during the start as a child of the main window.
    ASSERT_NE(DesktopForm, nullptr);
    EXPECT_EQ(DesktopForm->parent(), form.get());
    EXPECT_EQ(SmDlgForm->windowTitle(), "Model Order");
}

// A results folder of the settings file that has gone is replaced by the default one at start;
// one that exists is kept.
TEST(Startup, AResultsFolderThatHasGoneGivesWayToTheDefault) {
    testing::RegistrySandbox sandbox;
    const QString folder = EarlierStart(sandbox, 0);
    const QString kept = folder + "/results";
    QDir().mkpath(kept);
    // Two passes: a folder that exists is kept as the results folder; a folder that does not exist
    // is replaced by ZELTsamples under the program folder.
    for (const auto& [written, expected] :
         {std::pair{kept, kept}, std::pair{folder + "/gone", folder + "/ZELTsamples"}}) {
        SCOPED_TRACE(written.toStdString());
        // Rebuilt from the .vmz each pass, so only this pass's folder is inserted after "Results
        // directory=".
        QByteArray cfg = FileBytes(folder + "/ZELTSystem.vmz");
        cfg.replace("Results directory=", "Results directory=" + written.toUtf8());
        WriteFileBytes(folder + "/ZELTSystem.cfg", cfg);
        testing::ScriptedDialogsGuard dialogs;
        auto form = CreateMainForm({});
        EXPECT_EQ(QString::fromStdString(Var.ResultsDir), expected);
        // The form and the global Var are reset so the second pass starts without the first pass's
        // settings.
        form.reset();
        ResetVariable();
    }
}

TEST(Startup, ClosingSavesTheSettingsAndTheRegistry) {
    testing::RegistrySandbox sandbox;
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    Var.Channel1 = 5;
    Var.CommonSet[4] = 120;
    platform::AddRecentFile("/data/a.OUT");
    form->close();
    QString folder = sandbox.DefaultProgramDir();
    EXPECT_TRUE(FileBytes(folder + "/ZELTSystem.cfg").contains("channel1=5\n"));
    // CommonSet[4] is the fifth line of ZELTcomm.cfg, so 120 follows four zero lines.
    EXPECT_TRUE(FileBytes(folder + "/ZELTcomm.cfg").startsWith("0\n0\n0\n0\n120\n"));
    EXPECT_TRUE(dialogs->messages.empty()) << "closing asks nothing with savesett. 0";
    EXPECT_EQ(sandbox.Get("ZELT", "State"), "0");
    // Reads the recent-files list back through QSettings in the native user store, where the
    // program keeps MOXList.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Velmora", "ZELT");
    EXPECT_EQ(settings.value("MOXList").toStringList(), QStringList{"/data/a.OUT"});
}

TEST(Startup, BandLimitsTheBandDialogWouldRefuseGiveWayToTheCopiesAndAreNotWrittenBack) {
    testing::RegistrySandbox sandbox;
    testing::ScriptedDialogsGuard dialogs;
    const QString folder = EarlierStart(sandbox, 0);
    QByteArray cfg = FileBytes(folder + "/ZELTSystem.cfg");
    // 1e300 is far above any low-frequency band limit; the VHF box is switched on at the same time
    // to show that only the limit is replaced.
    cfg.replace("f-lf-max=0.15", "f-lf-max=1e300").replace("vhf-enable=0", "vhf-enable=1");
    WriteFileBytes(folder + "/ZELTSystem.cfg", cfg);
    auto form = CreateMainForm({});
    EXPECT_EQ(Var.BandMax[3], 0.15);
    EXPECT_TRUE(Var.BandEnabled[5]) << "the boxes stay as stored";
    EXPECT_TRUE(dialogs->messages.empty());
    form->close();
    const QByteArray saved = FileBytes(folder + "/ZELTSystem.cfg");
    // After close the file holds the copy's 0.15 again and never the 1e300 that was read, while
    // vhf-enable=1 is kept.
    EXPECT_TRUE(saved.contains("f-lf-max=0.15\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("vhf-enable=1\n"));
}

TEST(Startup, TheRegistryIsSavedEvenWhenWritingTheSettingsFails) {
    testing::RegistrySandbox sandbox;
    QString folder = EarlierStart(sandbox, 0);
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    platform::AddRecentFile("/data/a.OUT");
    QFile::remove(folder + "/ZELTcust.cfg");
    // The file is replaced by a folder of the same name, so saving ZELTcust.cfg must fail at
    // close.
    QDir(folder).mkdir("ZELTcust.cfg");  // nothing can be renamed over a folder
    form->close();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);
    EXPECT_TRUE(dialogs->messages[0].text.contains("ZELTcust.cfg"));
    // The registry is written even though the settings could not be, and it holds both the recent
    // file and State.
    EXPECT_EQ(sandbox.Get("ZELT", "MOXList"), "/data/a.OUT");
    EXPECT_FALSE(sandbox.Get("ZELT", "State").isEmpty());
}

// A registry file that cannot be read is named at start; the program runs on its defaults and
// leaves the file as it is, at start and at exit.
TEST(Startup, AnUnreadableRegistryFileIsNamedAndLeftAsItIs) {
    enum class Damage { Garbage, Folder, Pipe, NoReadPermission };
    struct Case {
        const char* name;
        const char* application;
        Damage damage;
    };
    // Six cases: four damage the program's own registry file, and two damage the sibling program's
    // file, whose values must not be taken either.
    const Case cases[] = {
        {"garbage", "ZELT", Damage::Garbage},
        {"a folder", "ZELT", Damage::Folder},
        {"a pipe", "ZELT", Damage::Pipe},
        {"sibling's pipe", "TLM-KVX", Damage::Pipe},
        {"no read permission", "ZELT", Damage::NoReadPermission},
        {"sibling's garbage", "TLM-KVX", Damage::Garbage},
    };
    // Garbage that still names a program folder before its format fails.
    const QByteArray garbage = "[General\nProgramDir=/elsewhere/\nMOXList=/data/a.OUT\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sandbox each case, so one case's damage cannot leak into the next.
        testing::RegistrySandbox sandbox;
        // Both entries are set before the damaged file is swapped in, so in the sibling cases the
        // program's own file still holds State.
        sandbox.Set("ZELT", "State", "0");
        sandbox.Set("TLM-KVX", "ProgramDir", "/opt/kvx/");
        const QString file = sandbox.ConfigFile(c.application);
        QFile::remove(file);
        // Released() is read after the start and after the exit to tell whether either of them
        // blocked on the pipe.
        testing::PipeRelease pipes;
        if (c.damage == Damage::Folder) {
            QDir().mkdir(file);
        } else if (c.damage == Damage::Pipe) {
            ASSERT_TRUE(pipes.Make(file));
        } else {
            WriteFileBytes(file, garbage);
            if (c.damage == Damage::NoReadPermission) {
                QFile::setPermissions(file, {});
                // The super-user reads every file: the case cannot be made.
                if (QFileInfo(file).isReadable()) continue;
            }
        }
        testing::ScriptedDialogsGuard dialogs;
        auto form = CreateMainForm({});
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const QString& text = dialogs->messages[0].text;
        EXPECT_TRUE(text.contains("\"" + file + "\" could not be read")) << text.toStdString();
        EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Warning);
        EXPECT_EQ(QString::fromStdString(Var.ProgramDir), sandbox.DefaultProgramDir());
        // The garbage names /elsewhere/ before its format breaks; that value must not be used.
        EXPECT_NE(Var.SiblingProgramDir, "/elsewhere/");
        // The MOXList line in the garbage must not become the recent-files list either.
        EXPECT_TRUE(platform::RecentFiles().isEmpty());
        platform::AddRecentFile("/data/b.OUT");
        form->close();
        EXPECT_EQ(dialogs->messages.size(), 1u) << "the exit says nothing more";
        EXPECT_FALSE(pipes.Released()) << "a pipe blocked the start or the exit";
        if (c.damage == Damage::Folder) {
            EXPECT_TRUE(QFileInfo(file).isDir());
        } else if (c.damage == Damage::Pipe) {
            EXPECT_TRUE(testing::IsPipe(file)) << "the pipe stays";
        } else {
            // Read permission is given back so that the file's bytes can be compared with the
            // garbage written at the start.
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
            EXPECT_EQ(FileBytes(file), garbage);
        }
        // When only the sibling's file is damaged, the program's own file is still written at exit
        // with the new recent file.
        if (QString(c.application) != "ZELT")
            EXPECT_EQ(sandbox.Get("ZELT", "MOXList"), "/data/b.OUT") << "the other file is saved";
    }
}

TEST(Startup, ARegistryFileThatCannotBeWrittenIsNamedAtExit) {
    testing::RegistrySandbox sandbox;
    sandbox.Set("ZELT", "State", "0");
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    EXPECT_TRUE(dialogs->messages.empty());
    platform::AddRecentFile("/data/a.OUT");
    // Nothing can be written below a regular file, whoever runs the test.
    const QString file = sandbox.ConfigFile("ZELT");
    const QString organisation = QFileInfo(file).path();
    // The organisation folder becomes a regular file, so the registry file below it cannot be
    // created at close.
    QDir(organisation).removeRecursively();
    WriteFileBytes(organisation, "not a folder");
    form->close();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const QString& text = dialogs->messages[0].text;
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);
    EXPECT_TRUE(text.startsWith("Cannot write file \"" + file + "\"")) << text.toStdString();
    // The error names the file and says the recent files were not saved.
    EXPECT_TRUE(text.contains("recent files")) << text.toStdString();
}

TEST(Startup, SaveSettingsTwoAsksAndNoKeepsTheFiles) {
    testing::RegistrySandbox sandbox;
    // savesett. 2 asks at close whether the settings should be saved.
    QString folder = EarlierStart(sandbox, 2);
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    // The snapshot is taken after the start, so files written while starting do not count as
    // changes.
    auto before = SettingsFiles(folder);
    Var.Channel1 = 5;
    Var.DisplaySets[3][0] = 1;
    dialogs->messageAnswers = {platform::MsgResult::No};
    form->close();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Save Setting Changes?");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(SettingsFiles(folder), before);
}

TEST(Startup, ExitAsksFirstAndNoChangesNothing) {
    testing::RegistrySandbox sandbox;
    QString folder = EarlierStart(sandbox, 0);
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    form->show();
    auto before = SettingsFiles(folder);
    Var.Channel1 = 6;
    // Only one answer is queued, used by the first FileExit.
    dialogs->messageAnswers = {platform::MsgResult::No};
    form->FileExit();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(SettingsFiles(folder), before);
    form->FileExit();  // answered Yes
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs->messages.back().text, "Do you wish to exit?");
    // Saved at exit with savesett. 0, without a question about the settings.
    EXPECT_TRUE(FileBytes(folder + "/ZELTSystem.cfg").contains("channel1=6\n"));
}

TEST(Startup, ADamagedSettingsFileIsReplacedAndReportedOnce) {
    testing::RegistrySandbox sandbox;
    QString folder = EarlierStart(sandbox, 0);
    // Five bytes with a zero byte inside; the explicit size keeps the bytes after the zero.
    WriteFileBytes(folder + "/ZELTstan.cfg", QByteArray("12\n\0\n", 5));
    // Only three lines, so it is reported; its third line still gives CommonSet[2] = 1.
    WriteFileBytes(folder + "/ZELTcomm.cfg", "0\n0\n1\n");
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    // Both bad files are named in a single message.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const QString& text = dialogs->messages[0].text;
    EXPECT_TRUE(text.contains("ZELTstan.cfg (kept as ZELTstan.cfg.damaged)")) << text.toStdString();
    EXPECT_TRUE(text.contains("ZELTcomm.cfg")) << text.toStdString();
    EXPECT_EQ(FileBytes(folder + "/ZELTstan.cfg.damaged"), QByteArray("12\n\0\n", 5));
    EXPECT_EQ(FileBytes(folder + "/ZELTstan.cfg"), FileBytes(folder + "/ZELTstan.vmz"));
    EXPECT_EQ(Var.CommonSet[2], 1);
}

// A named pipe where the start opens a file of its own accord never blocks the start. A
// settings file is named, the program runs on its installation copy and leaves the pipe as it
// is; an installation copy, a recording named on the command line or its patient record that
// is a pipe is passed over or refused as a file that cannot be read.
TEST(Startup, APipeWhereTheStartOpensAFileDoesNotBlockIt) {
    struct Case {
        const char* pipe;     // in the program folder; beside the recording when "rec.*"
        const char* removed;  // a settings file removed first, or nullptr
        bool recording;       // a recording is named on the command line
        const char* told;     // in the one message shown, or nullptr when none is shown
    };
    // The five settings files, the program folder's .vmz copy with its .cfg removed, the recording
    // itself, and the patient record beside the recording.
    const Case cases[] = {
        {"ZELTSystem.cfg", nullptr, false, "ZELTSystem.cfg"},
        {"ZELTcomm.cfg", nullptr, false, "ZELTcomm.cfg"},
        {"ZELTcust.cfg", nullptr, false, "ZELTcust.cfg"},
        {"ZELTstan.cfg", nullptr, false, "ZELTstan.cfg"},
        {"ZELTpres.cfg", nullptr, false, "ZELTpres.cfg"},
        {"ZELTSystem.vmz", "ZELTSystem.cfg", false, nullptr},
        {"rec.TXT", nullptr, true, "rec.TXT"},
        {"rec.rec", nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pipe);
        testing::RegistrySandbox sandbox;
        const QString folder = EarlierStart(sandbox, 0);
        // With ZELTSystem.cfg removed, the start must rebuild it, and the pipe in place of the
        // program folder's .vmz sends it to the installation copy instead (checked at the end of
        // the pass).
        if (c.removed) QFile::remove(folder + "/" + c.removed);
        const QString recording = sandbox.Scratch() + "/rec.TXT";
        const bool besideRecording = QString(c.pipe).startsWith("rec.");
        const QString pipe = (besideRecording ? sandbox.Scratch() : folder) + "/" + c.pipe;
        QFile::remove(pipe);
        testing::PipeRelease pipes;
        ASSERT_TRUE(pipes.Make(pipe));
        // For rec.TXT the pipe already stands where the recording would be, so the sample is not
        // copied over it.
        if (!QFileInfo::exists(recording))
            ASSERT_TRUE(QFile::copy(ZELT_SOURCE_DIR "/ZELTsamples/Sample20min.TXT", recording));
        const auto before = SettingsFiles(folder);
        testing::ScriptedDialogsGuard dialogs;
        auto form = CreateMainForm(c.recording ? QStringList{recording} : QStringList{});
        EXPECT_FALSE(pipes.Released()) << "the start blocked on the pipe";
        ASSERT_FALSE(form->StartAbandoned());
        // 100 is the value the installation copies give, so the settings were read in spite of the
        // pipe.
        EXPECT_EQ(Var.PointsPerHz, 100) << "the settings were read";
        ASSERT_EQ(dialogs->messages.size(), c.told ? 1u : 0u);
        if (c.told)
            EXPECT_TRUE(dialogs->messages[0].text.contains(c.told))
                << dialogs->messages[0].text.toStdString();
        // The patient record that is a pipe is passed over in silence, and the recording still
        // loads.
        if (c.recording && !c.told) EXPECT_EQ(Var.DataFileName, recording.toStdString());
        if (c.removed)
            EXPECT_EQ(FileBytes(folder + "/" + c.removed),
                      FileBytes(testing::RegistrySandbox::InstallDir() + "/ZELTSystem.vmz"))
                << "made from the shipped copy";
        form->close();
        EXPECT_FALSE(pipes.Released()) << "the exit blocked on the pipe";
        EXPECT_EQ(dialogs->messages.size(), c.told ? 1u : 0u) << "the exit says nothing more";
        EXPECT_TRUE(testing::IsPipe(pipe)) << "the pipe is left as it is";
        // Only for settings-file pipes: the settings are not written at exit beside a file that
        // could not be read.
        if (c.told && !c.recording)
            EXPECT_EQ(SettingsFiles(folder), before) << "no settings are saved beside the pipe";
    }
}

// Settings that cannot be had anywhere are reported with the folders looked in, and the
// start is abandoned: no half-set-up window, nothing written.
TEST(Startup, WithoutInstallationCopiesTheStartEndsAfterSayingWhereItLooked) {
    struct Case {
        const char* name;
        bool earlierStart;  // else a first start into an empty program folder
        const char* file;
        const char* condition;
    };
    const Case cases[] = {
        {"first start", false, "ZELTcust.cfg", "missing"},
        {"damaged file", true, "ZELTcomm.cfg", "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RegistrySandbox sandbox;
        QString folder = sandbox.DefaultProgramDir();
        if (c.earlierStart) {
            EarlierStart(sandbox, 0);
            // The folder's .cfg is made unreadable as a number and its .vmz is removed, so no copy
            // is left in the program folder.
            WriteFileBytes(folder + "/ZELTcomm.cfg", "not a number\n");
            QFile::remove(folder + "/ZELTcomm.vmz");
        }
        // The installation sources point at the empty scratch folder, so no shipped copy can be
        // found there.
        platform::SetProgramSources(sandbox.Scratch().toStdString(), "");  // nothing shipped
        testing::ScriptedDialogsGuard dialogs;
        auto before = SettingsFiles(folder);
        // The recording named here must never be loaded, because the start ends before the file is
        // opened.
        auto form = CreateMainForm({"/data/never loaded.OUT"});
        EXPECT_TRUE(form->StartAbandoned());
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const std::string text = dialogs->messages[0].text.toStdString();
        EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);
        EXPECT_NE(text.find(std::string(c.file) + "\" is " + c.condition), std::string::npos)
            << text;
        // The message names both folders, each in quotes: the program folder and the installation
        // folder.
        EXPECT_NE(text.find("\"" + folder.toStdString() + "\""), std::string::npos) << text;
        EXPECT_NE(text.find("\"" + sandbox.Scratch().toStdString() + "\""), std::string::npos)
            << text;
        EXPECT_NE(text.find("will end"), std::string::npos) << text;
        EXPECT_TRUE(Var.DataFileName.empty()) << "the later steps were skipped";
        EXPECT_EQ(SettingsFiles(folder), before);
    }
}

// A program folder that cannot be made, so it holds no settings: the program runs on the
// installation copies shipped with it, and the exit writes nothing.
TEST(Startup, AnUnusableProgramFolderRunsOnTheShippedCopies) {
    testing::RegistrySandbox sandbox;
    WriteFileBytes(sandbox.Scratch() + "/file", "x");
    // The program folder would lie below a regular file, so it cannot be created.
    sandbox.Set("ZELT", "ProgramDir", sandbox.Scratch() + "/file/ZELT/");
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    EXPECT_FALSE(form->StartAbandoned());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].text.contains("cannot be created"));
    EXPECT_EQ(form->windowTitle(), "Zelt Beat Analysis");
    EXPECT_EQ(Var.FinometerExt, "OUT");
    EXPECT_EQ(Var.FinometerColumns[1], 6);
    EXPECT_EQ(Var.ActiveDisplaySet, 1);
    // Saving is turned off so that the close does not try to write settings into the folder that
    // could not be made.
    Var.SaveSettings = 0;
    form->close();
    EXPECT_FALSE(QFileInfo::exists(sandbox.Scratch() + "/file/ZELT"));
}

TEST(Startup, TheLargerRegistryVersionIsShown) {
    testing::RegistrySandbox sandbox;
    // A registry version larger than the program's own is the one shown.
    sandbox.Set("ZELT", "Product version", "2.2.1");
    testing::ScriptedDialogsGuard dialogs;
    auto form = CreateMainForm({});
    EXPECT_EQ(Var.VersionText, "Ver. 2.2.1");
}

TEST(Startup, ACommandLineOfSeveralArgumentsNamesOneFile) {
    testing::RegistrySandbox sandbox;
    testing::ScriptedDialogsGuard dialogs;
    QString folder = sandbox.Scratch();
    // The two arguments name one file, whose folder becomes DataDir.
    auto form = CreateMainForm({folder + "/a", "b"});
    EXPECT_EQ(QString::fromStdString(Var.DataDir), folder);
}

// Exit while a report preview is open: the preview closes with the main window, so no window
// is left to keep the process running.
TEST(Startup, ClosingTheMainWindowClosesAnOpenPreview) {
    testing::RegistrySandbox sandbox;
    testing::ScriptedDialogsGuard dialogs;
    // The preview interface is swapped in for this test and the previous one is put back at the
    // end.
    auto previous = platform::RegisterPreviewInterface(std::make_unique<TQRMDIPreviewInterface>());
    auto form = CreateMainForm({});
    form->show();
    auto layout =
        testing::BuildSampleReport(platform::PaperSize::A4, platform::PaperOrientation::Portrait);
    bool previewSeen = false;
    bool previewLeftOpen = false;
    // Queued with zero delay, so the lambda runs on the next pass through events, which is
    // expected while PreviewReport has the preview open.
    QTimer::singleShot(0, [&] {
        previewSeen = testing::OpenPreview() != nullptr;
        form->close();
        QCoreApplication::processEvents();
        // A preview still open after the close is recorded as a failure and then closed, so it is
        // not left behind.
        if (TfrmNetScapePreview* left = testing::OpenPreview()) {
            previewLeftOpen = true;
            left->close();
        }
    });
    platform::PreviewReport(*layout);
    EXPECT_TRUE(previewSeen);
    EXPECT_FALSE(previewLeftOpen);
    // No visible top-level window is left to keep the process running.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    platform::RegisterPreviewInterface(std::move(previous));
}

}  // namespace
}  // namespace zelt
