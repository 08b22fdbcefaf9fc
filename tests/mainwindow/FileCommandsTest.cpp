// The main window's file commands driven through the scripted dialog seam.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "gui_support/RegistrySandbox.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/TXTFileDlgForm.h"
#include "model/Variable.h"
#include "platform/NumericEdit.h"

namespace zelt {
namespace {

using testing::ScriptedDialogsGuard;

// A Finometer export: three header lines, then `beats` beat lines, blank separated, CR LF.
std::string FinometerText(int beats, const char* lineEnd = "\r\n") {
    std::string text = std::string("Synthetic export") + lineEnd +
                       "Time SP DP MP HR IBI SV CO ET TPR Z C M F" + lineEnd +
                       "s mmHg mmHg mmHg bpm s ml lpm s MU mMU MU - -" + lineEnd;
    for (int i = 0; i < beats; ++i) {
        double ibi = 0.8 + 0.05 * ((i % 5) - 2);
        text += std::to_string(i) + ".0 " + std::to_string(120 + i % 7) + " 75 90,5 " +
                std::to_string(60.0 / ibi).substr(0, 5) + " " + std::to_string(ibi).substr(0, 5) +
                " 70 5,2 0,300 1,1 60 2,0 0 1" + lineEnd;
    }
    return text;
}

class FileCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetVariable();
        ASSERT_TRUE(dir_.isValid());
        form_ = CreateMainForm({});
    }
    std::string Write(const char* name, const std::string& bytes) {
        std::string path = QDir(dir_.path()).absoluteFilePath(name).toStdString();
        WriteFileAtomic(path, bytes);
        return path;
    }
    static platform::FileChoice Choice(const std::string& path, int filter) {
        return {QString::fromStdString(path), filter};
    }
    static std::function<int(QDialog&)> Continue() {
        return [](QDialog&) { return int(QDialog::Accepted); };
    }

    ScriptedDialogsGuard dialogs_;
    QTemporaryDir dir_;
    std::unique_ptr<TMainForm> form_;
};

TEST_F(FileCommands, OpenLoadsAFinometerFileAfterThePreview) {
    std::string path = Write("rec1.OUT", FinometerText(200));
    dialogs_->openAnswers = {Choice(path, 1)};
    dialogs_->execAnswers = {Continue()};
    form_->FileOpen();
    ASSERT_EQ(dialogs_->executedDialogs.size(), 1u);
    EXPECT_EQ(TXTFileDlgForm->HeaderEdit->value(), 3);
    EXPECT_EQ(Var.DataFileName, path);
    EXPECT_EQ(Var.InputFormat, 1);
    EXPECT_EQ(Var.LastBeatIndex, 199);
    EXPECT_GT(Var.ResampledCount, 300);
    EXPECT_EQ(form_->windowTitle(),
              "Zelt Beat Analysis - rec1.OUT - RR Interval / Systolic Blood Pressure");
    EXPECT_TRUE(dialogs_->messages.empty());
}

TEST_F(FileCommands, ARejectedFileChangesNothingButTheFolderAndFormat) {
    std::string good = Write("good.OUT", FinometerText(200));
    dialogs_->openAnswers = {Choice(good, 1)};
    dialogs_->execAnswers = {Continue()};
    form_->FileOpen();
    ASSERT_EQ(Var.DataFileName, good);
    int beats = Var.LastBeatIndex;

    QTemporaryDir other;
    std::string shortFile = QDir(other.path()).absoluteFilePath("short.OUT").toStdString();
    WriteFileAtomic(shortFile, FinometerText(10));
    dialogs_->openAnswers = {Choice(shortFile, 1), std::nullopt};
    dialogs_->execAnswers = {Continue()};
    form_->FileOpen();
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text, "Selected file is not a Finometer® OUT compatible file!");
    EXPECT_EQ(dialogs_->beeps, 1);
    EXPECT_EQ(Var.DataFileName, good);
    EXPECT_EQ(Var.LastBeatIndex, beats);
    EXPECT_EQ(Var.DataDir, other.path().toStdString());
    EXPECT_EQ(dialogs_->openRequests.size(), 3u);  // the dialog came back after the rejection
}

TEST_F(FileCommands, NiccomoHeaderIsCheckedAndTheFormatIsKeptSeparately) {
    std::string bad = Write("bad.TXT", "time\tHR\tHPD\r\nunits\r\n1\t2\t3\r\n");
    dialogs_->openAnswers = {Choice(bad, 2), std::nullopt};
    form_->FileOpen();
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text, "Selected file is not a Niccomo® TXT compatible file!");
    EXPECT_EQ(Var.ChosenInputFormat, 2);
    EXPECT_EQ(Var.InputFormat, 1);  // still describes what is loaded (nothing, the default)
    EXPECT_TRUE(Var.DataFileName.empty());
    EXPECT_EQ(dialogs_->openRequests[1].filterIndex, 2);
}

TEST_F(FileCommands, CancelInThePreviewRejectsTheFile) {
    std::string path = Write("rec.OUT", FinometerText(100));
    dialogs_->openAnswers = {Choice(path, 1), std::nullopt};
    dialogs_->execAnswers = {[](QDialog&) { return int(QDialog::Rejected); }};
    form_->FileOpen();
    EXPECT_TRUE(Var.DataFileName.empty());
    EXPECT_TRUE(dialogs_->messages.empty());
}

TEST_F(FileCommands, OffsetOutsideItsRangeIsReportedAndTheDialogStays) {
    TXTFileDlgForm->HeaderEdit->setRange(0, 100);
    TXTFileDlgForm->HeaderEdit->setText("250");
    EXPECT_FALSE(TXTFileDlgForm->HeaderEdit->validate());
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text,
              "Invalid OFFSET entry!\n(OFFSET must be in the range of 0 to 100");
}

TEST_F(FileCommands, SaveAsOverTheOpenFileKeepsTheLinesOfTheDrawnRange) {
    std::string path = Write("rec.OUT", FinometerText(120));
    std::string original = ReadWholeFile(path);
    dialogs_->openAnswers = {Choice(path, 1)};
    dialogs_->execAnswers = {Continue()};
    form_->FileOpen();
    Var.DrawnFirstSample = 20;  // 10 s
    Var.DrawnLastSample = 40;   // 20 s
    dialogs_->saveAnswers = {Choice(path, 1)};
    form_->FileSaveAs();
    std::string saved = ReadWholeFile(path);
    EXPECT_LT(saved.size(), original.size());
    EXPECT_EQ(saved.substr(0, 20), original.substr(0, 20));
    EXPECT_NE(original.find(saved.substr(saved.size() - 60)), std::string::npos);
    EXPECT_EQ(saved.back(), '\n');
}

TEST_F(FileCommands, CommandLineFileIsLoadedAtStart) {
    std::string path = Write("cmd line.OUT", FinometerText(100));
    ResetVariable();
    // Whatever offset is kept, the preview confirms the file's own three header lines.
    dialogs_->execAnswers = {[](QDialog&) {
        TXTFileDlgForm->HeaderEdit->setValue(3);
        return int(QDialog::Accepted);
    }};
    auto form = CreateMainForm({QString::fromStdString(path).section(' ', 0, 0),
                                QString::fromStdString(path).section(' ', 1)});
    EXPECT_EQ(Var.DataFileName, path);
    EXPECT_EQ(Var.FinometerOffset, 3);
    EXPECT_EQ(Var.LastBeatIndex, 99);
}

// A remembered channel whose slot the recording lacks moves down to the nearest present slot.
TEST_F(FileCommands, AChannelTheRecordingLacksFallsToTheNearestPresentSlotBelow) {
    const std::string finometer = Write("rec.OUT", FinometerText(200));
    std::string niccomoText = "time\tACI\tHPD\tPWV\r\nunits\r\n";
    for (int beat = 0; beat < 200; ++beat)
        niccomoText += std::to_string(beat) + "\t1,5\t800\t7," + std::to_string(beat % 10) + "\r\n";
    const std::string niccomo = Write("rec.TXT", niccomoText);  // slots 1, 11 and 14
    struct Case {
        const std::string& path;
        int format;
        int32_t channel1, channel2;
        int32_t expected1, expected2;
    };
    const Case cases[] = {
        {finometer, 1, 13, 14, 12, 12},
        {finometer, 1, 5, 1, 5, 1},
        {niccomo, 2, 10, 13, 1, 11},
        {niccomo, 2, 14, 11, 14, 11},
    };
    for (const Case& c : cases) {
        Var.Channel1 = c.channel1;
        Var.Channel2 = c.channel2;
        ASSERT_TRUE(form_->FileNalozi(c.path, c.format));
        EXPECT_EQ(Var.Channel1, c.expected1) << c.path << " " << c.channel1;
        EXPECT_EQ(Var.Channel2, c.expected2) << c.path << " " << c.channel2;
    }
}

// A file opened without the open dialog is checked by both formats and loads in the one
// that accepts it; a file neither accepts is refused with the message of the chosen format and
// the loaded recording stays.
TEST_F(FileCommands, AFileOpenedWithoutTheDialogLoadsInTheFormatThatAcceptsIt) {
    const std::string finometer = Write("rec.OUT", FinometerText(200));
    const std::string niccomo = ZELT_SOURCE_DIR "/ZELTsamples/Sample20min.TXT";
    const std::string neither = Write("notes.txt", "just some notes\nnothing else\n");
    struct Case {
        const char* name;
        const std::string& path;
        uint8_t chosen;
        int loadedFormat;  // 0: refused
        const char* message;
    };
    const Case cases[] = {
        {"Finometer while Niccomo is chosen", finometer, 2, 1, nullptr},
        {"Niccomo while Finometer is chosen", niccomo, 1, 2, nullptr},
        {"neither, Finometer chosen", neither, 1, 0,
         "Selected file is not a Finometer® OUT compatible file!"},
        {"neither, Niccomo chosen", neither, 2, 0,
         "Selected file is not a Niccomo® TXT compatible file!"},
    };
    Var.FinometerOffset = 3;  // the header lines of FinometerText: no import preview
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(form_->FileNalozi(finometer, 1));  // a recording that must survive a refusal
        dialogs_->messages.clear();
        Var.ChosenInputFormat = c.chosen;
        const bool loaded = form_->LoadCheckedFile(c.path, c.chosen, Var.FinometerOffset);
        EXPECT_EQ(loaded, c.loadedFormat != 0);
        EXPECT_EQ(Var.InputFormat, c.loadedFormat != 0 ? c.loadedFormat : 1);
        EXPECT_EQ(Var.DataFileName, c.loadedFormat != 0 ? c.path : finometer);
        EXPECT_EQ(Var.ChosenInputFormat, c.chosen);
        if (c.message) {
            ASSERT_EQ(dialogs_->messages.size(), 1u);
            EXPECT_EQ(dialogs_->messages[0].text, c.message);
        } else {
            EXPECT_TRUE(dialogs_->messages.empty());
        }
    }
    // The RR intervals of the Niccomo sample read as heart periods, not as ~5000 ms.
    ASSERT_TRUE(form_->LoadCheckedFile(niccomo, 1, Var.FinometerOffset));
    EXPECT_GT(Var.BeatSeries[1][10], 500.0f);
    EXPECT_LT(Var.BeatSeries[1][10], 1500.0f);
}

// A time-axis switch reads the recording again at once with the header count it was read
// with: an offset typed for another file that was then refused is not the recording's count.
TEST_F(FileCommands, ATimeAxisSwitchRereadsWithTheRecordingsOwnHeaderCount) {
    const std::string recording = Write("rec.OUT", FinometerText(200));
    dialogs_->openAnswers = {Choice(recording, 1)};
    dialogs_->execAnswers = {Continue()};
    form_->FileOpen();
    ASSERT_EQ(Var.HeaderLineCount, 3);
    ASSERT_EQ(Var.LastBeatIndex, 199);

    // Another file previewed with another count, then refused; the open dialog cancelled.
    dialogs_->openAnswers = {Choice(Write("short.OUT", FinometerText(10)), 1), std::nullopt};
    dialogs_->execAnswers = {[](QDialog&) {
        TXTFileDlgForm->HeaderEdit->setValue(7);
        return int(QDialog::Accepted);
    }};
    form_->FileOpen();
    ASSERT_EQ(Var.FinometerOffset, 7);
    ASSERT_EQ(Var.DataFileName, recording);

    const std::size_t previews = dialogs_->executedDialogs.size();
    dialogs_->messages.clear();
    for (const char* axis : {"HMS1", "Seconds1"}) {
        form_->MenuItem(axis)->trigger();
        EXPECT_EQ(dialogs_->executedDialogs.size(), previews) << axis;
        EXPECT_EQ(Var.HeaderLineCount, 3) << axis;
        EXPECT_EQ(Var.LastBeatIndex, 199) << axis;
        EXPECT_EQ(Var.HmsAxis, axis == std::string("HMS1") ? 1 : 0);
    }
    EXPECT_TRUE(dialogs_->messages.empty());
}

// The preview and the checks read only the head of a file, and each preview line shows only
// its start, so a file of one huge line previews at once.
TEST_F(FileCommands, TheImportPreviewShowsTheStartOfEveryLineOfTheHead) {
    const std::string path =
        Write("huge.OUT", std::string(8 << 20, '7') + "\r\n" + FinometerText(40));
    dialogs_->openAnswers = {Choice(path, 1), std::nullopt};
    QString preview;
    dialogs_->execAnswers = {[&](QDialog&) {
        preview = TXTFileDlgForm->Memo1->toPlainText();
        return int(QDialog::Accepted);
    }};
    form_->FileOpen();
    const QStringList lines = preview.split('\n');
    ASSERT_EQ(lines.size(), 32);  // 31 lines and "... etc. ..."
    EXPECT_EQ(lines[0], QString(300, '7'));
    EXPECT_EQ(lines[1], "");  // beyond the head that is read
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text, "Selected file is not a Finometer® OUT compatible file!");
}

// A path that is not a regular file is refused at once with a message that says so, on both
// roads, and the loaded recording stays.
TEST_F(FileCommands, APathThatIsNotARegularFileIsRefusedAtOnce) {
    const std::string loaded = Write("rec.OUT", FinometerText(200));
    ASSERT_TRUE(form_->FileNalozi(loaded, 1));
    const std::string pipe = QDir(dir_.path()).absoluteFilePath("pipe.OUT").toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, dir_.path().toStdString()}) {
        dialogs_->openAnswers = {Choice(path, 1)};
        try {
            form_->FileOpen();
            ADD_FAILURE() << path << " was not refused";
        } catch (const EInOutError& error) {
            EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos);
        }
        EXPECT_THROW(form_->LoadCheckedFile(path, 1, Var.FinometerOffset), EInOutError);
        EXPECT_EQ(Var.DataFileName, loaded);
    }
}

// Exports with eight header lines: the offset confirmed in the preview is kept in the settings,
// so the same file opened from the command line after a restart reads no header line as a beat.
TEST(FileOffset, TheConfirmedOffsetIsKeptForFilesOpenedWithoutThePreview) {
    testing::RegistrySandbox sandbox;
    ScriptedDialogsGuard dialogs;
    QTemporaryDir dir;
    std::string text = "Export of a monitor\r\n";
    for (int line = 2; line <= 5; ++line) text += "note " + std::to_string(line) + " 12 34\r\n";
    const std::string path = QDir(dir.path()).absoluteFilePath("eight.OUT").toStdString();
    WriteFileAtomic(path, text + FinometerText(200));  // 5 + 3 header lines
    {
        auto form = CreateMainForm({});
        dialogs->openAnswers = {platform::FileChoice{QString::fromStdString(path), 1}};
        dialogs->execAnswers = {[](QDialog&) {
            TXTFileDlgForm->HeaderEdit->setValue(8);
            return int(QDialog::Accepted);
        }};
        form->FileOpen();
        ASSERT_EQ(Var.LastBeatIndex, 199);
        EXPECT_EQ(form->SystemIni().Value("Finometer Format", "offset"), "8");
        Var.SaveSettings = 0;
        form->close();
    }
    ResetVariable();
    // The preview counts one header line in this file (line 2 has a number second), so it is
    // shown again at the restart; it opens on the count it finds, as File > Open does.
    dialogs->execAnswers = {[](QDialog&) {
        EXPECT_EQ(TXTFileDlgForm->HeaderEdit->value(), 1);
        TXTFileDlgForm->HeaderEdit->setValue(8);
        return int(QDialog::Accepted);
    }};
    auto restarted = CreateMainForm({QString::fromStdString(path)});
    EXPECT_EQ(Var.FinometerOffset, 8);
    EXPECT_EQ(Var.LastBeatIndex, 199);
    EXPECT_NE(Var.BeatSeries[1][0], 0.0f);
}

// The roads that open a file without the open dialog. A Finometer file whose header count (as
// the preview counts it) differs from the one in force shows the preview first: Continue keeps
// the offset and loads with it, Cancel loads nothing. When the counts agree it opens at once.
// The installation copy keeps the offset 5; the time-axis reload compares with the count the
// recording was read with (here 5 as well).
enum class Road { CommandLine, RecentFiles, TimeAxisReload };

// A Finometer export of 200 beats with `headerLines` (3 or more) header lines.
std::string FinometerWithHeader(int headerLines) {
    std::string text;
    for (int line = 3; line < headerLines; ++line) text += "Note about the export\r\n";
    return text + FinometerText(200);
}

TEST(FileOffset, AFileOpenedWithoutTheDialogShowsThePreviewWhenItsHeaderCountDiffers) {
    struct Case {
        const char* name;
        Road road;
        int headerLines;
        std::optional<bool> continued;  // the answer in the preview; nothing: not shown
        int lastBeat;                   // afterwards; -1: nothing loaded
        int32_t offset;                 // kept afterwards
    };
    const Case cases[] = {
        {"command line, counts agree", Road::CommandLine, 5, std::nullopt, 199, 5},
        {"command line, fewer lines, Continue", Road::CommandLine, 3, true, 199, 3},
        {"command line, more lines, Cancel", Road::CommandLine, 8, false, -1, 5},
        {"Recent Files, counts agree", Road::RecentFiles, 5, std::nullopt, 199, 5},
        {"Recent Files, fewer lines, Continue", Road::RecentFiles, 3, true, 199, 3},
        {"Recent Files, more lines, Cancel", Road::RecentFiles, 8, false, -1, 5},
        {"reload, counts agree", Road::TimeAxisReload, 5, std::nullopt, 199, 5},
        {"reload, fewer lines, Continue", Road::TimeAxisReload, 3, true, 199, 3},
        // The recording read with 5 header lines stays: 3 header lines as beats.
        {"reload, more lines, Cancel", Road::TimeAxisReload, 8, false, 202, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RegistrySandbox sandbox;
        ScriptedDialogsGuard dialogs;
        QTemporaryDir dir;
        const std::string path = QDir(dir.path()).absoluteFilePath("rec.OUT").toStdString();
        WriteFileAtomic(path, FinometerWithHeader(c.headerLines));
        int proposed = -1;
        if (c.continued)
            dialogs->execAnswers = {[&](QDialog&) {
                proposed = static_cast<int>(TXTFileDlgForm->HeaderEdit->value());
                return int(*c.continued ? QDialog::Accepted : QDialog::Rejected);
            }};
        std::unique_ptr<TMainForm> form;
        if (c.road == Road::CommandLine) {
            form = CreateMainForm({QString::fromStdString(path)});
        } else {
            form = CreateMainForm({});
            ASSERT_EQ(Var.FinometerOffset, 5);
        }
        if (c.road == Road::RecentFiles) form->HistoryListClick(path);
        if (c.road == Road::TimeAxisReload) {
            ASSERT_TRUE(form->FileNalozi(path, 1));
            form->HMS1Click();
            EXPECT_EQ(Var.HmsAxis, 1);
        }
        const std::vector<QString> shown =
            c.continued ? std::vector<QString>{"TXTFileDlgForm"} : std::vector<QString>{};
        EXPECT_EQ(dialogs->executedDialogs, shown);
        if (c.continued) {
            EXPECT_EQ(proposed, c.headerLines);
            EXPECT_EQ(TXTFileDlgForm->windowTitle().toStdString(), " Finometer™ File - " + path);
        }
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(Var.FinometerOffset, c.offset);
        EXPECT_EQ(form->SystemIni().Value("Finometer Format", "offset"), std::to_string(c.offset));
        if (c.lastBeat < 0) {
            EXPECT_TRUE(Var.DataFileName.empty());
        } else {
            EXPECT_EQ(Var.DataFileName, path);
            EXPECT_EQ(Var.LastBeatIndex, c.lastBeat);
        }
        Var.SaveSettings = 0;
        form->close();
    }
}

}  // namespace
}  // namespace zelt
