// The main window's commands that launch, start other programs, open recent files and export
// Graph1, driven through the scripted dialog seam.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/TextFile.h"
#include "common/ui/ChartExports.h"
#include "common/ui/ProgramStart.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/MainCommands.h"
#include "model/BeatFile.h"
#include "model/FileHelpers.h"
#include "model/Variable.h"
#include "platform/Chart.h"

namespace zelt {
namespace {

using platform::MsgIcon;
using testing::ScriptedDialogsGuard;

// Reads a fixture file named `name` from the ZELT_FIXTURES folder and returns its whole content,
// so that exported files can be compared with it byte for byte.
std::string FixtureText(const char* name) {
    return ReadWholeFile(std::string(ZELT_FIXTURES) + "/" + name);
}

// A stand-in program that records its argument count and arguments, one a line, in
// "args.txt" beside itself.
void WriteRecordingProgram(const QString& path, bool executable = true) {
    // The script writes "args.txt.tmp" and then renames it with mv, so "args.txt" only appears
    // once it is complete. RecordedArguments waits for the name to exist, so without the rename it
    // could read a half-written list. The first line is "$#", the argument count; each argument
    // then gets its own line, so an argument holding blanks, quotes or semicolons still reads back
    // as one line.
    WriteFileAtomic(path.toStdString(),
                    "#!/bin/sh\n"
                    "out=\"$(dirname \"$0\")/args.txt\"\n"
                    "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; }"
                    " > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
    // setPermissions replaces all the permission bits, so group and others get none. With
    // `executable` false the owner has no execute bit either, and starting the script fails.
    QFile::setPermissions(path, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           : QFile::ReadOwner | QFile::WriteOwner);
}

// The arguments the stand-in recorded, waiting up to 10 s for it to run.
QStringList RecordedArguments(const QString& folder) {
    QString path = folder + "/args.txt";
    // qWaitFor keeps the event loop running while it polls, for up to 10000 ms. On timeout an
    // empty list comes back, so a program that never ran fails the comparison instead of hanging
    // the test.
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 10000)) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // The script ends every line with a newline, so split leaves an empty last element. For a run
    // with no arguments the script writes "0\n", which splits to {"0", ""} and is trimmed here to
    // {"0"}.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Each test gets a ScriptedDialogsGuard, a fresh temporary folder and a widget passed as the owner
// of every command. The guard records message boxes, beeps and save requests, and replays the save
// answers a test queues.
class MainCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests write into the shared Var, so it is reset before each test rather than
        // carrying values over from an earlier one.
        ResetVariable();
        // A failed assertion here skips the test body, so Folder never builds paths under a folder
        // that could not be made.
        ASSERT_TRUE(dir_.isValid());
    }
    QString Folder(const char* name) const {
        // mkpath creates any missing parents and succeeds if the folder already exists. Calling
        // Folder again with the same name therefore returns the same path, as several tests do
        // with "data".
        QString path = QDir(dir_.path()).absoluteFilePath(name);
        QDir().mkpath(path);
        return path;
    }
    // The three beats of the beat-file fixture, as a recording of `dataFileName`.
    static void LoadThreeBeats(const std::string& dataFileName) {
        Var.DataFileName = dataFileName;
        Var.InputFormat = 1;
        // LastBeatIndex 2 is the index of the last of the three entries in BeatTime and in each
        // filled BeatSeries. The exported file is compared with the "beats_small.KVH" fixture, so
        // these values must stay in step with it.
        Var.LastBeatIndex = 2;
        Var.BeatTime = {0, 0.75f, 1.5f};
        Var.BeatSeries[1] = {750.5f, 749.25f, 812};
        Var.BeatSeries[3] = {120.125f, 118.5f, 121.0625f};
        Var.BeatSeries[4] = {93.3f, 90.03125f, 91};
        Var.BeatSeries[5] = {65.5f, 64, 66.25f};
    }

    // Members are destroyed in reverse order: owner_ first, then dir_, whose QTemporaryDir removes
    // the folder and its contents, and dialogs_ last. The scripted dialogs therefore stay
    // installed until everything else is gone.
    ScriptedDialogsGuard dialogs_;
    QTemporaryDir dir_;
    QWidget owner_;
};

TEST_F(MainCommands, RefusedLaunchesBeepAndShowTheirMessage) {
    // This selected range is too short for FFT and AR, which both refuse with the same duration
    // text.
    Var.RangeFirstSample = 100;
    Var.RangeLastSample = 163;
    EXPECT_FALSE(LaunchAllowed(&owner_, Launcher::FFT));
    EXPECT_FALSE(LaunchAllowed(&owner_, Launcher::AR));
    // A segment length of 0 leaves no whole segment, which is refused with an Information icon
    // instead of a Warning.
    Var.SegmentLength = 0;  // no whole segment
    EXPECT_FALSE(LaunchAllowed(&owner_, Launcher::SegmentedStatistics));
    // Trend is allowed with the same short range and adds neither a message nor a beep. That is
    // why exactly three of each are expected.
    EXPECT_TRUE(LaunchAllowed(&owner_, Launcher::Trend));
    ASSERT_EQ(dialogs_->messages.size(), 3u);
    EXPECT_EQ(dialogs_->beeps, 3);
    // The texts are compared exactly, including their "\r\n" line breaks.
    EXPECT_EQ(dialogs_->messages[0].text,
              "Selected file is too short for FFT Analysis!\r\n\r\nRecord Duration must be more "
              "than 32 seconds!");
    EXPECT_EQ(dialogs_->messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dialogs_->messages[1].text,
              "Selected file is too short for Spectrum Analysis!\r\n\r\nRecord Duration must be "
              "more than 32 seconds!");
    EXPECT_EQ(dialogs_->messages[1].icon, MsgIcon::Warning);
    EXPECT_EQ(dialogs_->messages[2].text,
              "Time segment is too large for the selected record!\r\n\r\nTotal number of Time "
              "Segments in the record must be more than one!");
    EXPECT_EQ(dialogs_->messages[2].icon, MsgIcon::Information);
    for (const auto& message : dialogs_->messages)
        EXPECT_EQ(message.buttons, platform::MsgButtons::Ok);
}

TEST_F(MainCommands, HelpMissingIsAnnounced) {
    // ProgramDir is a new, empty folder, so the help program is missing and only the announcement
    // appears.
    Var.ProgramDir = Folder("program").toStdString();
    HelpContentsCommand(&owner_);
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text,
              "Velmora ZELT help file is NOT installed on this computer!");
    EXPECT_EQ(dialogs_->messages[0].icon, MsgIcon::Information);
}

TEST_F(MainCommands, HelpStartsWithoutArguments) {
    // The folder name holds a semicolon and blanks. The program still starting and recording "0"
    // shows that its path reached the start call unsplit and that no arguments were passed.
    QString program = Folder("program; with blanks");
    Var.ProgramDir = program.toStdString();
    WriteRecordingProgram(program + "/ZELThelp_Help.exe");
    HelpContentsCommand(&owner_);
    EXPECT_TRUE(dialogs_->messages.empty());
    EXPECT_EQ(RecordedArguments(program), QStringList{"0"});
}

TEST_F(MainCommands, KVXMissingBeepsAndWritesNothing) {
    Var.SiblingProgramDir = Folder("kvx").toStdString();
    LoadThreeBeats(Folder("data").toStdString() + "/rec.OUT");
    ExecKVXCommand(&owner_);
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text, "Velmora KVX is NOT installed on this computer!");
    EXPECT_EQ(dialogs_->messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs_->beeps, 1);
    // Nothing is written when the program is missing: the beat file derived from the data file
    // name cannot be opened afterwards.
    EXPECT_FALSE(FileCanOpen(BeatFileNameFor(Var.DataFileName)));
}

TEST_F(MainCommands, KVXGetsTheBeatFileAsOneArgumentWhateverItsPathHolds) {
    QString kvx = Folder("TLM KVX; 2");
    Var.SiblingProgramDir = kvx.toStdString();
    WriteRecordingProgram(kvx + "/KVX.EXE");
    // The data path holds blanks, a semicolon, both quote kinds and more than one dot. It must
    // still arrive as exactly one argument.
    std::string data = Folder("my data; v1 'a' \"b\"").toStdString() + "/rec 1.v2.OUT";
    LoadThreeBeats(data);
    ExecKVXCommand(&owner_);
    EXPECT_TRUE(dialogs_->messages.empty());
    // Only the last extension changes: "rec 1.v2.OUT" becomes "rec 1.v2.KVH" in the same folder.
    std::string beats = Folder("my data; v1 'a' \"b\"").toStdString() + "/rec 1.v2.KVH";
    EXPECT_EQ(RecordedArguments(kvx), (QStringList{"1", QString::fromStdString(beats)}));
    EXPECT_EQ(ReadWholeFile(beats), FixtureText("beats_small.KVH"));
}

TEST_F(MainCommands, KVXIsNotStartedAfterARefusedOrFailedWrite) {
    QString kvx = Folder("kvx");
    Var.SiblingProgramDir = kvx.toStdString();
    WriteRecordingProgram(kvx + "/KVX.EXE");

    // The data file itself ends in ".KVH", so the beat file would have the same name. The write is
    // refused and "the recording" must survive unchanged.
    std::string data = Folder("data").toStdString() + "/beats.KVH";
    WriteFileAtomic(data, "the recording");
    LoadThreeBeats(data);
    ExecKVXCommand(&owner_);
    // The folder "gone" does not exist, so this write fails and the message names the beat file it
    // tried to write.
    LoadThreeBeats(Folder("data").toStdString() + "/gone/rec.OUT");
    ExecKVXCommand(&owner_);

    ASSERT_EQ(dialogs_->messages.size(), 2u);
    EXPECT_TRUE(dialogs_->messages[0].text.contains("would replace the data file"));
    EXPECT_TRUE(dialogs_->messages[1].text.contains("gone/rec.KVH"));
    for (const auto& message : dialogs_->messages) EXPECT_EQ(message.icon, MsgIcon::Error);
    EXPECT_EQ(ReadWholeFile(data), "the recording");
    // The wait gives a program that was started by mistake time to write "args.txt"; the file's
    // absence afterwards shows neither command started it.
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(kvx + "/args.txt"));
}

TEST_F(MainCommands, AFailedStartIsReported) {
    QString kvx = Folder("kvx");
    Var.SiblingProgramDir = kvx.toStdString();
    // The script is written without the execute bit, so the program file is present but starting
    // it fails.
    WriteRecordingProgram(kvx + "/KVX.EXE", false);
    LoadThreeBeats(Folder("data").toStdString() + "/rec.OUT");
    ExecKVXCommand(&owner_);
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].icon, MsgIcon::Error);
    // Only the start of the text is fixed; what follows it is not checked here.
    EXPECT_TRUE(dialogs_->messages[0].text.startsWith("Velmora KVX could not be started!"));
}

TEST_F(MainCommands, ReadOnlyStorageSendsTheFileToTheResultsFolder) {
    Var.ResultsDir = "/home/u/ZELT Results";
    // With the fourth argument false the path comes back unchanged and nothing is shown.
    EXPECT_EQ(JeCD(&owner_, "/media/cdrom/rec.KVH", false, false), "/media/cdrom/rec.KVH");
    EXPECT_TRUE(dialogs_->messages.empty());
    // With the fourth argument true only the file name is kept and joined to Var.ResultsDir with
    // "/": "/media/cdrom/rec.KVH" becomes "/home/u/ZELT Results/rec.KVH". The third argument false
    // keeps this silent.
    EXPECT_EQ(JeCD(&owner_, "/media/cdrom/rec.KVH", false, true), "/home/u/ZELT Results/rec.KVH");
    EXPECT_TRUE(dialogs_->messages.empty());
    // The third argument true adds the notice box naming the results folder and one beep. The
    // returned path is the same as before.
    EXPECT_EQ(JeCD(&owner_, "/media/cdrom/rec.KVH", true, true), "/home/u/ZELT Results/rec.KVH");
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text,
              "A data file from the CD-ROM drive was selected!\r\nThe KVH file will be written on "
              "/home/u/ZELT Results\r\n(The Results File Path can be modified in the "
              "Options/System/Results menu)");
    EXPECT_EQ(dialogs_->messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs_->beeps, 1);
    // With the fourth argument left out and a path in the writable temporary folder, the path is
    // kept.
    EXPECT_EQ(JeCD(&owner_, dir_.path().toStdString() + "/rec.KVH", true),
              dir_.path().toStdString() + "/rec.KVH");
}

TEST_F(MainCommands, ARecentFileThatNoLongerOpensLoadsNothing) {
    std::vector<std::string> loaded;
    auto load = [&](const std::string& name) { loaded.push_back(name); };
    std::string present = Folder("data").toStdString() + "/rec.OUT";
    WriteFileAtomic(present, "x");
    std::string gone = Folder("data").toStdString() + "/gone.OUT";
    // The missing file is reported in one message that names it, and `load` is not called for it.
    EXPECT_FALSE(OpenRecentFile(&owner_, gone, load));
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_TRUE(dialogs_->messages[0].text.contains("gone.OUT"));
    EXPECT_TRUE(OpenRecentFile(&owner_, present, load));
    // `loaded` holds only the existing file, so the missing one never reached the loader.
    EXPECT_EQ(loaded, std::vector<std::string>{present});
}

TEST_F(MainCommands, Graph1IsSavedAsABitmapFromTheResultsFolder) {
    Var.ResultsDir = Folder("results").toStdString();
    platform::Chart chart;
    // The chart is sized and given a point so that there is something to render into the bitmap.
    chart.resize(300, 200);
    chart.addSeries(platform::SeriesKind::FastLine, "Series1").addPoint(0, 1);
    QString target = Folder("results") + "/graph.BMP";
    // The first answer, nullopt, cancels the save dialog, so SaveChartAsBmp returns false without
    // writing. The second answer chooses `target` with filter 1.
    dialogs_->saveAnswers = {std::nullopt, platform::FileChoice{target, 1}};
    EXPECT_FALSE(SaveChartAsBmp(&owner_, chart));
    EXPECT_TRUE(SaveChartAsBmp(&owner_, chart));
    ASSERT_EQ(dialogs_->saveRequests.size(), 2u);
    // Both requests are recorded; the first one is used to check the caption, the starting folder,
    // the filter and the default suffix.
    const auto& request = dialogs_->saveRequests[0];
    EXPECT_EQ(request.caption, "Save to Bitmap");
    EXPECT_EQ(request.folder.toStdString(), Var.ResultsDir);
    EXPECT_EQ(request.filters, QStringList{"Bitmap Files (*.bmp)"});
    EXPECT_EQ(request.defaultSuffix, "BMP");
    // "BM" is the signature at the start of every BMP file.
    EXPECT_EQ(ReadWholeFile(target.toStdString()).substr(0, 2), "BM");
    EXPECT_TRUE(dialogs_->messages.empty());
}

// A bitmap export onto a link writes the file the link names and keeps the link; onto a pipe
// or into a folder that is not there it fails, and the box titled with the program's short
// name says which file and why, as the text exports do. A pipe is left as it was.
TEST_F(MainCommands, ABitmapExportFollowsALinkAndSaysWhyItFailed) {
    namespace fs = std::filesystem;
    // ShortName is the title expected on the error boxes below.
    Var.ShortName = "ZELT";
    const QString folder = Folder("results");
    platform::Chart chart;
    chart.resize(300, 200);
    chart.addSeries(platform::SeriesKind::FastLine, "Series1").addPoint(0, 1);
    const QString real = folder + "/real.BMP";
    // The file behind the link starts as "old". Reading "BM" from it later shows the export wrote
    // through the link.
    WriteFileAtomic(real.toStdString(), "old");
    const QString link = folder + "/link.BMP";
    fs::create_symlink(real.toStdString(), link.toStdString());
    const QString pipe = folder + "/pipe.BMP";
    // mkfifo makes a named pipe readable and writable by the owner only. The test stops if it
    // cannot be made.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    struct Case {
        QString target;
        const char* reason;  // nullptr: written
    };
    const Case cases[] = {
        {link, nullptr},
        {pipe, "not a regular file"},
        {folder + "/missing/graph.BMP", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        dialogs_->messages.clear();
        dialogs_->saveAnswers = {platform::FileChoice{c.target, 1}};
        // SaveChartAsBmp returns true whenever a file was chosen, even when the write then fails;
        // a failure shows up only as the error box.
        EXPECT_TRUE(SaveChartAsBmp(&owner_, chart));
        if (!c.reason) {
            EXPECT_TRUE(dialogs_->messages.empty());
            EXPECT_TRUE(fs::is_symlink(c.target.toStdString()));
            EXPECT_EQ(ReadWholeFile(real.toStdString()).substr(0, 2), "BM");
            continue;
        }
        ASSERT_EQ(dialogs_->messages.size(), 1u);
        const auto& box = dialogs_->messages[0];
        EXPECT_EQ(box.title, "ZELT");
        EXPECT_EQ(box.icon, MsgIcon::Error);
        // The target appears in the text inside double quotes, and the reason follows it.
        EXPECT_TRUE(box.text.contains("\"" + c.target + "\"")) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(c.reason)) << box.text.toStdString();
    }
    // The pipe is still a pipe afterwards: the failed export did not replace it with a regular
    // file.
    EXPECT_TRUE(fs::is_fifo(pipe.toStdString()));
    // Failed exports show an error box but never beep.
    EXPECT_EQ(dialogs_->beeps, 0);
}

}  // namespace
}  // namespace zelt
