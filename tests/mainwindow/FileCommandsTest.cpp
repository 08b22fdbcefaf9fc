// The main window's file commands driven through the scripted dialog seam.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/TextFile.h"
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
    auto form = CreateMainForm({QString::fromStdString(path).section(' ', 0, 0),
                                QString::fromStdString(path).section(' ', 1)});
    EXPECT_EQ(Var.DataFileName, path);
    // Loaded without the preview: the configured header offset applies.
    EXPECT_EQ(Var.LastBeatIndex, 102 - Var.FinometerOffset);
}

}  // namespace
}  // namespace zelt
