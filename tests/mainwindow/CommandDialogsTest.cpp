// The time-segment, Y-scale and patient-record dialogs and the commands that run them,
// driven through the scripted dialog seam.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "common/TextFile.h"
#include "gui_support/ScriptedDialogs.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainDialogs.h"
#include "mainwindow/PatientDlgForm.h"
#include "mainwindow/YscDlgForm.h"
#include "mainwindow/tSegDlgForm.h"
#include "model/FileHelpers.h"
#include "model/Variable.h"
#include "platform/DialogButtons.h"
#include "platform/NumericEdit.h"

namespace zelt {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using testing::ScriptedDialogsGuard;

// An answer to the dialog of type T: `fill` works on it, then OK is clicked (when asked); the
// dialog's own verdict is returned, so a refused entry leaves it Rejected.
template <typename T>
std::function<int(QDialog&)> Answer(std::function<void(T&)> fill, bool clickOk = true) {
    // fill and clickOk are captured by value, so the answer is still valid after Answer returns,
    // when the dialog is run.
    return [fill, clickOk](QDialog& dialog) {
        // The reference dynamic_cast throws std::bad_cast if the dialog being run is of another
        // type, so a script in the wrong order fails loudly.
        auto& form = dynamic_cast<T&>(dialog);
        // The result is reset to Rejected first, so if OK is refused by validation or never
        // clicked, the result returned is Rejected and not left over from an earlier run.
        form.setResult(QDialog::Rejected);
        fill(form);
        // The template keyword is needed because the type of form depends on T.
        if (clickOk) form.template findChild<QPushButton*>("OKBtn")->click();
        return form.result();
    };
}

// Leaves the dialog untouched and reports Rejected, as though it had been cancelled.
std::function<int(QDialog&)> Cancel() {
    return [](QDialog&) { return int(QDialog::Rejected); };
}

class CommandDialogs : public ::testing::Test {
  protected:
    // The global variables are reset, then the shared dialogs are created with owner_ as their
    // parent (the first test checks this).
    void SetUp() override {
        ResetVariable();
        owner_ = std::make_unique<QWidget>();
        CreateSharedDialogs(owner_.get());
    }
    std::string Path(const char* name) const {
        return QDir(dir_.path()).absoluteFilePath(name).toStdString();
    }

    // Members are destroyed in reverse order: owner_ goes first and takes its child dialogs with
    // it, then the temporary folder, then the guard.
    ScriptedDialogsGuard dialogs_;
    QTemporaryDir dir_;
    std::unique_ptr<QWidget> owner_;
};

TEST_F(CommandDialogs, SharedDialogsHaveTheirNamesCaptionsAndComponents) {
    EXPECT_EQ(tSegDlgForm->windowTitle(), "Set Time Segment");
    EXPECT_EQ(YscDlgForm->windowTitle(), "Y Axis Scale");
    EXPECT_EQ(PatientDlgForm->windowTitle(), "Patient Record");
    for (QDialog* dialog :
         std::initializer_list<QDialog*>{tSegDlgForm, YscDlgForm, PatientDlgForm}) {
        EXPECT_EQ(dialog->parent(), owner_.get());
        EXPECT_EQ(dialog->findChild<QPushButton*>("OKBtn")->text(), "OK");
        EXPECT_EQ(dialog->findChild<QPushButton*>("CancelBtn")->text(), "Cancel");
    }
    // The segment edit accepts at most 10 characters.
    EXPECT_EQ(tSegDlgForm->tsegEdit->maxLength(), 10);
    for (const char* name : {"Panel1", "Panel2", "Panel5", "pANELfREQ", "Label3", "Label5",
                             "minEdit", "maxEdit", "minEdit4", "maxEdit4", "CheckYAuto"})
        EXPECT_NE(YscDlgForm->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(YscDlgForm->CheckYAuto->text(), "Y AutoScale ");
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(PatientDlgForm->findChild<QLineEdit*>(QString("Edit%1").arg(k)),
                  PatientDlgForm->Edits[k]);
    // Edit9 is drawn without a frame and Edit8 with one.
    EXPECT_FALSE(PatientDlgForm->Edits[9]->hasFrame());
    EXPECT_TRUE(PatientDlgForm->Edits[8]->hasFrame());
}

// A dialog is wide enough for its caption in the title bar, and the Y-scale dialog takes the
// height of the panels it shows.
TEST_F(CommandDialogs, DialogsFitTheirCaptionsAndTheirPanels) {
    for (QDialog* dialog :
         std::initializer_list<QDialog*>{tSegDlgForm, YscDlgForm, PatientDlgForm}) {
        // Each dialog is shown so that it has its on-screen width, then hidden again.
        dialog->show();
        EXPECT_GE(dialog->width(), platform::TitleBarWidth(dialog->windowTitle()))
            << dialog->objectName().toStdString();
        dialog->hide();
    }
    // heights[0] is the height with graph 2 shown, heights[1] the height with graph 2 hidden.
    int heights[2] = {};
    for (bool graph2Shown : {true, false}) {
        YscDlgForm->load(YScaleEntry{}, "RR Interval (ms)", "RR Interval (ms)", graph2Shown);
        YscDlgForm->show();
        QCoreApplication::processEvents();
        heights[graph2Shown ? 0 : 1] = YscDlgForm->height();
        // The dialog's height follows its size hint in both layouts.
        EXPECT_EQ(YscDlgForm->height(), YscDlgForm->sizeHint().height()) << graph2Shown;
        YscDlgForm->hide();
    }
    // Hiding graph 2 must shrink the dialog by more than half of Panel2's preferred height.
    EXPECT_LT(heights[1], heights[0] - YscDlgForm->Panel2->sizeHint().height() / 2);
}

TEST_F(CommandDialogs, TimeSegmentOkStoresTheLength) {
    Var.SegmentLength = 60;
    // The edit opens on the stored length of 60; the script replaces it with 300.
    dialogs_->execAnswers = {Answer<TtSegDlgForm>([](TtSegDlgForm& form) {
        EXPECT_EQ(form.tsegEdit->text(), "60");
        form.tsegEdit->setText("300");
    })};
    EXPECT_TRUE(TimeSegmentsCommand());
    EXPECT_EQ(Var.SegmentLength, 300);
    // CommonSet[4] holds the same segment length as SegmentLength.
    EXPECT_EQ(Var.CommonSet[4], 300);
    EXPECT_TRUE(dialogs_->messages.empty());
}

TEST_F(CommandDialogs, TimeSegmentRefusesAnInvalidEntryAndCancelKeepsTheLength) {
    Var.SegmentLength = 60;
    Var.CommonSet[4] = 60;
    dialogs_->execAnswers = {Answer<TtSegDlgForm>(
        [this](TtSegDlgForm& form) {
            // Zero, a large number, a fraction and a non-number are each refused. The result stays
            // Rejected, and each refusal gives one beep and one error message.
            for (const char* text : {"0", "10001", "2.5", "x"}) {
                form.tsegEdit->setText(text);
                form.OKBtn->click();
                EXPECT_EQ(form.result(), QDialog::Rejected) << text;
            }
            EXPECT_EQ(dialogs_->beeps, 4);
            ASSERT_EQ(dialogs_->messages.size(), 4u);
            EXPECT_EQ(dialogs_->messages[0].text, "Invalid entry!");
            EXPECT_EQ(dialogs_->messages[0].icon, MsgIcon::Error);
            // The script ends the dialog with Cancel itself, which is why clickOk is false.
            form.CancelBtn->click();
        },
        false)};
    // A cancelled command returns false and leaves both stored lengths at 60.
    EXPECT_FALSE(TimeSegmentsCommand());
    EXPECT_EQ(Var.SegmentLength, 60);
    EXPECT_EQ(Var.CommonSet[4], 60);
}

// Format 1, with graph 1 on slot 1 (400 to 1400) and graph 2 on slot 3 (60 to 180).
class YScaleCommand : public CommandDialogs {
  protected:
    void SetUp() override {
        CommandDialogs::SetUp();
        Var.InputFormat = 1;
        Var.Channel1 = 1;
        Var.Channel2 = 3;
        SetRange(1, 400, 1400);
        SetRange(3, 60, 180);
    }
    static void SetRange(int slot, double minimum, double maximum) {
        // FormatIndex maps a format and a slot to the index into the per-format scale arrays.
        Var.ScaleMin[FormatIndex(1, slot)] = minimum;
        Var.ScaleMax[FormatIndex(1, slot)] = maximum;
    }
    static std::pair<double, double> Range(int slot) {
        return {Var.ScaleMin[FormatIndex(1, slot)], Var.ScaleMax[FormatIndex(1, slot)]};
    }
    void Run() {
        // The callback counts how many times the axes are applied, so tests can tell a stored
        // entry from one that was applied.
        YscaleCommand(owner_.get(), [this] { ++axesApplied_; });
    }
    int axesApplied_ = 0;
};

TEST_F(YScaleCommand, FillsTheDialogAndStoresAValidEntry) {
    // minEdit and maxEdit belong to graph 1, minEdit4 and maxEdit4 to graph 2.
    dialogs_->execAnswers = {Answer<TYscDlgForm>([](TYscDlgForm& form) {
        EXPECT_EQ(form.minEdit->text(), "400");
        EXPECT_EQ(form.maxEdit->text(), "1400");
        EXPECT_EQ(form.minEdit4->text(), "60");
        EXPECT_EQ(form.maxEdit4->text(), "180");
        EXPECT_EQ(form.Label3->text(), "RR Interval  [ms]");
        EXPECT_EQ(form.Label5->text(), "Systolic Blood Pressure  [mmHg]");
        EXPECT_FALSE(form.Panel5->isHidden());
        EXPECT_FALSE(form.CheckYAuto->isChecked());
        EXPECT_TRUE(form.maxEdit4->isEnabled());
        form.maxEdit->setText("2000");
        form.minEdit4->setText("40");
        // Checking the automatic box still stores the ranges that were typed, and it sets
        // YAutoScale to 1.
        form.CheckYAuto->setChecked(true);
    })};
    Run();
    EXPECT_EQ(Range(1), std::make_pair(400.0, 2000.0));
    EXPECT_EQ(Range(3), std::make_pair(40.0, 180.0));
    EXPECT_EQ(Var.YAutoScale, 1);
    EXPECT_EQ(axesApplied_, 1);
    EXPECT_TRUE(dialogs_->messages.empty());
}

TEST_F(YScaleCommand, AnInvalidPairComesBackForCorrectionAfterRetry) {
    // The first run sets graph 2's maximum to 50, below its minimum of 60, and the error box is
    // answered with Retry. The dialog then opens again showing 50, and the second run corrects it
    // to 200. The axes are applied once, at the end.
    dialogs_->messageAnswers = {MsgResult::Retry};
    dialogs_->execAnswers = {
        Answer<TYscDlgForm>([](TYscDlgForm& form) { form.maxEdit4->setText("50"); }),
        Answer<TYscDlgForm>([](TYscDlgForm& form) {
            EXPECT_EQ(form.maxEdit4->text(), "50") << "the refused pair was stored";
            form.maxEdit4->setText("200");
        })};
    Run();
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text, "Invalid Y SCALE entry!   (max<min)");
    EXPECT_EQ(dialogs_->messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(dialogs_->messages[0].buttons, MsgButtons::Retry);
    EXPECT_EQ(dialogs_->beeps, 1);
    EXPECT_EQ(dialogs_->executedDialogs.size(), 2u);
    EXPECT_EQ(Range(3), std::make_pair(60.0, 200.0));
    EXPECT_EQ(axesApplied_, 1);
}

TEST_F(YScaleCommand, CancelAfterAFailedCheckKeepsWhatWasEntered) {
    // The pair from the first run stays stored after the second run is cancelled, but the axes are
    // not applied.
    dialogs_->messageAnswers = {MsgResult::Retry};
    dialogs_->execAnswers = {
        Answer<TYscDlgForm>([](TYscDlgForm& form) { form.minEdit->setText("1400"); }), Cancel()};
    Run();
    EXPECT_EQ(Range(1), std::make_pair(1400.0, 1400.0));
    EXPECT_EQ(axesApplied_, 0);
}

TEST_F(YScaleCommand, ClosingTheErrorBoxWithoutRetryAppliesTheAxes) {
    // Closing the error box without Retry does not reopen the dialog. The refused pair (1500,
    // 1400) stays stored and the axes are still applied.
    dialogs_->messageAnswers = {MsgResult::Cancel};
    dialogs_->execAnswers = {
        Answer<TYscDlgForm>([](TYscDlgForm& form) { form.minEdit->setText("1500"); })};
    Run();
    EXPECT_EQ(dialogs_->executedDialogs.size(), 1u);
    EXPECT_EQ(Range(1), std::make_pair(1500.0, 1400.0));
    EXPECT_EQ(axesApplied_, 1);
}

TEST_F(YScaleCommand, OneSlotInBothGraphsHidesGraph2AndStoresGraph1) {
    // With both graphs on slot 1, graph 2's panels are hidden and only graph 1's range is stored.
    Var.Channel2 = 1;
    dialogs_->execAnswers = {Answer<TYscDlgForm>([](TYscDlgForm& form) {
        EXPECT_TRUE(form.Panel5->isHidden());
        EXPECT_TRUE(form.pANELfREQ->isHidden());
        form.minEdit->setText("500");
    })};
    Run();
    EXPECT_EQ(Range(1), std::make_pair(500.0, 1400.0));
}

// A bad single field (a maximum of 0, a minimum of -1) is refused while the dialog is still open:
// the result stays Rejected, with one beep and an error naming the field. Cancelling afterwards
// leaves the range unchanged and applies nothing.
TEST_F(YScaleCommand, FieldFaultsAreShownAndKeepTheDialogOpen) {
    dialogs_->execAnswers = {Answer<TYscDlgForm>(
        [this](TYscDlgForm& form) {
            form.maxEdit4->setText("0");
            form.OKBtn->click();
            EXPECT_EQ(form.result(), QDialog::Rejected);
            form.maxEdit4->setText("180");
            form.minEdit4->setText("-1");
            form.OKBtn->click();
            EXPECT_EQ(form.result(), QDialog::Rejected);
            ASSERT_EQ(dialogs_->messages.size(), 2u);
            EXPECT_EQ(dialogs_->messages[0].text, "Invalid MAXIMUM entry!");
            EXPECT_EQ(dialogs_->messages[1].text, "Invalid MINIMUM entry!");
            EXPECT_EQ(dialogs_->messages[1].icon, MsgIcon::Error);
            EXPECT_EQ(dialogs_->beeps, 2);
            form.CancelBtn->click();
        },
        false)};
    Run();
    EXPECT_EQ(Range(3), std::make_pair(60.0, 180.0));
    EXPECT_EQ(axesApplied_, 0);
}

TEST_F(YScaleCommand, TheAutomaticBoxDisablesTheEditsOnTheMenuBarColour) {
    // With YAutoScale at 1 the box opens checked and all four edits disabled; unchecking it
    // enables them again.
    Var.YAutoScale = 1;
    dialogs_->execAnswers = {Answer<TYscDlgForm>([](TYscDlgForm& form) {
        EXPECT_TRUE(form.CheckYAuto->isChecked());
        for (auto* edit : {form.minEdit, form.maxEdit, form.minEdit4, form.maxEdit4})
            EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
        form.CheckYAuto->setChecked(false);
        for (auto* edit : {form.minEdit, form.maxEdit, form.minEdit4, form.maxEdit4})
            EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
        form.CheckYAuto->setChecked(true);
    })};
    Run();
    EXPECT_EQ(Var.YAutoScale, 1);
}

class PatientCommand : public CommandDialogs {
  protected:
    void SetUp() override {
        CommandDialogs::SetUp();
        // The patient file name is derived from a data file inside the temporary folder.
        Var.DataFileName = Path("visit.OUT");
        Var.PatientFileName = PatientFileNameFor(Var.DataFileName);
    }
};

TEST_F(PatientCommand, AWindows1252RecordIsShownAsTextAndWrittenBackInItsEncoding) {
    // The name is stored as single-byte Windows-1252 text. The edit shows it as Unicode, and the
    // note typed in is written back in the same single-byte encoding.
    Var.PatientRecord[1] = "J\xfcrgen";
    Var.PatientRecord[6] = "m";
    dialogs_->execAnswers = {Answer<TPatientDlgForm>([](TPatientDlgForm& form) {
        EXPECT_EQ(form.Edits[1]->text(), QString::fromUtf8("Jürgen"));
        EXPECT_EQ(form.Edits[6]->text(), "m");
        form.Edits[9]->setText(QString::fromUtf8("Kontrolle: Blutdruck erhöht"));
    })};
    EXPECT_TRUE(PatientRecordCommand(owner_.get()));
    EXPECT_EQ(Var.PatientRecord[9], "Kontrolle: Blutdruck erh\xf6ht");
    // The file has twelve lines, one per record field, each ending in LF; empty fields give empty
    // lines.
    EXPECT_EQ(ReadWholeFile(Var.PatientFileName),
              "J\xfcrgen\n\n\n\n\nm\n\n\nKontrolle: Blutdruck erh\xf6ht\n\n\n\n");
}

TEST_F(PatientCommand, AUtf8RecordStaysUtf8) {
    // A record already in UTF-8 is written back in UTF-8, new entries included.
    Var.PatientRecord[1] = "J\xc3\xbcrgen";
    dialogs_->execAnswers = {Answer<TPatientDlgForm>([](TPatientDlgForm& form) {
        EXPECT_EQ(form.Edits[1]->text(), QString::fromUtf8("Jürgen"));
        form.Edits[2]->setText(QString::fromUtf8("Nº 17"));
    })};
    EXPECT_TRUE(PatientRecordCommand(owner_.get()));
    EXPECT_EQ(ReadWholeFile(Var.PatientFileName),
              "J\xc3\xbcrgen\nN\xc2\xba 17\n\n\n\n\n\n\n\n\n\n\n");
}

TEST_F(PatientCommand, CancelWritesNothingAndAFailedWriteIsShown) {
    // A cancelled dialog returns false and creates no patient file.
    dialogs_->execAnswers = {Cancel()};
    EXPECT_FALSE(PatientRecordCommand(owner_.get()));
    EXPECT_FALSE(FileCanOpen(Var.PatientFileName));

    // The folder in this path does not exist. The command still returns true and the record keeps
    // the entry, but the failed write is shown as an error naming the path.
    Var.PatientFileName = Path("missing/visit.rec");
    dialogs_->execAnswers = {
        Answer<TPatientDlgForm>([](TPatientDlgForm& form) { form.Edits[1]->setText("Name"); })};
    EXPECT_TRUE(PatientRecordCommand(owner_.get()));
    EXPECT_EQ(Var.PatientRecord[1], "Name");
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(dialogs_->messages[0].text.contains("missing/visit.rec"));
}

}  // namespace
}  // namespace zelt
