// The main window's System and Preferences commands: the settings window on its page, what OK
// and Cancel leave in the model and in the settings files, and the live restyle of the time
// diagrams.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "gui_support/FileBytes.h"
#include "gui_support/MainWindowFixture.h"
#include "gui_support/SettingsWindow.h"
#include "model/IniFile.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/ChartSeries.h"

namespace zelt {
namespace {

using testing::FileBytes;
using testing::SettingsCancel;
using testing::SettingsOK;

// These serve as scripted colour-dialog answers; red is also the panel colour expected after OK
// and is stored in the display set as 0x0000FF, red in the low byte.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

// Runs the main window's commands against the sandboxed settings, with a temporary folder for
// sample copies and chosen folders.
class SettingsCommands : public testing::MainWindowFixture {
  protected:
    // A copy of the one-hour sample in the test's folder.
    std::string Copy(const char* name) const {
        const QString path = dir_.filePath(name);
        // The sample is copied from the source tree so that loading it cannot change the original;
        // the result of the copy is not checked.
        QFile::copy(ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT", path);
        return path.toStdString();
    }
    QString ProgramFile(const char* name) const {
        // The settings files are read from the sandbox's default program folder, not from the
        // test's folder.
        return sandbox_.DefaultProgramDir() + "/" + name;
    }

    QTemporaryDir dir_;
};

// A report format of the settings file other than 0 or 1 shows the paper the reports use;
// an empty extension is refused and changes nothing.
TEST_F(SettingsCommands, SystemShowsTheReportsPaperAndRefusesAnEmptyExtension) {
    // A format of -1, neither 0 nor 1, still shows the second radio button, the one checked here
    // as the Letter paper.
    Var.ReportFormat = -1;
    // The file's value before the command is kept to prove that the refused OK wrote nothing.
    const auto writtenBefore = form_->SystemIni().Value("Finometer Format", "file extension");
    bool letterShown = false;
    dialogs_->execAnswers = {SettingsOK([&](TDesktopForm& shown) {
        letterShown = shown.RadioGroup1->findChildren<QRadioButton*>()[1]->isChecked();
        // An empty extension makes OK fail with the message checked below.
        shown.TXTextEdit->clear();
    })};
    Item("System1")->trigger();
    EXPECT_TRUE(letterShown);
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text, "The Finometer file extension cannot be empty!");
    EXPECT_EQ(Var.FinometerExt, "OUT");
    EXPECT_EQ(Var.ReportFormat, -1);
    EXPECT_EQ(form_->SystemIni().Value("Finometer Format", "file extension"), writtenBefore);
}

TEST_F(SettingsCommands, SystemStoresThePageInTheModelAndTheSettingsFileAndReadsBack) {
    const std::string earlierFolder = Var.ResultsDir;
    // Cancel after edits must leave the extension at "OUT" and the report format at 0.
    dialogs_->execAnswers = {SettingsCancel([](TDesktopForm& shown) {
        shown.TXTextEdit->setText("XYZ");
        shown.RadioGroup1->findChildren<QRadioButton*>()[1]->click();
    })};
    Item("System1")->trigger();
    EXPECT_EQ(Var.FinometerExt, "OUT");
    EXPECT_EQ(Var.ReportFormat, 0);

    // The folder answer is used up by the ResultsDirButton click below.
    dialogs_->folderAnswers = {dir_.path()};
    dialogs_->execAnswers = {SettingsOK([&](TDesktopForm& shown) {
        EXPECT_EQ(shown.windowTitle(), "System Settings");
        EXPECT_EQ(shown.ResultsDirEdit->text().toStdString(), earlierFolder);
        EXPECT_EQ(shown.TXTextEdit->text(), "OUT");
        shown.TXTextEdit->setText("BTX");
        shown.ResultsDirButton->click();
        shown.RadioGroup1->findChildren<QRadioButton*>()[1]->click();
        shown.RadioGroup3->findChildren<QRadioButton*>()[2]->click();
    })};
    Item("System1")->trigger();
    // The System command leaves the settings page at 4, whereas Preferences works with page 1.
    EXPECT_EQ(Var.SettingsPage, 4);
    EXPECT_EQ(Var.ResultsDir, dir_.path().toStdString());
    EXPECT_EQ(Var.FinometerExt, "BTX");
    EXPECT_EQ(Var.ReportFormat, 1);
    EXPECT_EQ(Var.SaveSettings, 2);
    EXPECT_EQ(form_->SystemIni().ReadInteger("System", "Report format", 0), 1);
    EXPECT_EQ(form_->SystemIni().ReadInteger("settings", "savesett.", 0), 2);

    // "Ask me!" asks at the exit; Yes saves everything.
    dialogs_->messageAnswers = {platform::MsgResult::Yes};
    // Closing asks the exit question, answered Yes; resetting the form then destroys it before the
    // file is read.
    form_->close();
    form_.reset();
    const IniFile written(FileBytes(ProgramFile("ZELTSystem.cfg")).toStdString());
    EXPECT_EQ(written.Value("Finometer Format", "file extension"), "BTX");
    // Resetting the model means the values checked after CreateMainForm can only come from the
    // saved files.
    ResetVariable();
    form_ = CreateMainForm({});
    EXPECT_EQ(Var.ResultsDir, dir_.path().toStdString());
    EXPECT_EQ(Var.FinometerExt, "BTX");
    EXPECT_EQ(Var.ReportFormat, 1);
    EXPECT_EQ(Var.SaveSettings, 2);
}

TEST_F(SettingsCommands, PreferencesRestyleTheDiagramsLiveAndOkKeepsThePageInTheCustomSet) {
    Load(Copy("Sample1h.OUT"));
    Item("Custom2")->trigger();
    // Entry 46 of set 3 is set to 0 and the set applied again, so the CheckDebelina click below
    // has a known start and shows as 1 after OK.
    Var.DisplaySets[3][46] = 0;
    Item("Custom2")->trigger();
    ASSERT_TRUE(Item("Preferences1")->isEnabled());

    dialogs_->colourAnswers = {kRed};
    dialogs_->execAnswers = {SettingsOK([this](TDesktopForm& shown) {
        EXPECT_EQ(Var.SettingsPage, 1);
        // The swatch in Edit2 shows entry 1 of the set, the colour that Button2 replaces with the
        // scripted red.
        EXPECT_EQ(TDesktopForm::SwatchValue(*shown.findChild<QLineEdit*>("Edit2")),
                  Var.DisplaySets[3][1]);
        shown.findChild<QPushButton*>("Button2")->click();
        shown.findChild<QCheckBox*>("CheckDebelina")->click();
        auto* direction = shown.findChild<QComboBox*>("ComboBox1");
        direction->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, so it is emitted by hand to make the diagrams
        // restyle as a user's choice would.
        emit direction->activated(2);
        // The diagrams show each change before OK.
        for (platform::Chart* chart : {form_->Chart1, form_->Chart4}) {
            EXPECT_EQ(chart->look().panelColor, kRed);
            EXPECT_EQ(chart->look().gradient.direction, platform::GradientDirection::LeftRight);
        }
        for (platform::ChartSeries* line : {form_->Series1, form_->FastLineSeries2})
            EXPECT_EQ(line->style().lineWidth, 2);
    })};
    Item("Preferences1")->trigger();
    EXPECT_EQ(Var.ActiveDisplaySet, 3);
    // OK keeps red in set 3 as 0x0000FF.
    EXPECT_EQ(Var.DisplaySets[3][1], 0x0000FF);
    EXPECT_EQ(Var.DisplaySets[3][45], 2);
    EXPECT_EQ(Var.DisplaySets[3][46], 1);
    EXPECT_EQ(form_->Chart1->look().panelColor, kRed);

    // Cancel leaves the live change on screen until the set is applied again.
    dialogs_->colourAnswers = {kGreen};
    dialogs_->execAnswers = {SettingsCancel(
        [](TDesktopForm& shown) { shown.findChild<QPushButton*>("Button2")->click(); })};
    Item("Preferences1")->trigger();
    // The cancelled green stays on the diagram while the set keeps red, until applying Custom2
    // again draws red once more.
    EXPECT_EQ(form_->Chart1->look().panelColor, kGreen);
    EXPECT_EQ(Var.DisplaySets[3][1], 0x0000FF);
    Item("Custom2")->trigger();
    EXPECT_EQ(form_->Chart1->look().panelColor, kRed);

    // The Custom set reaches its file when the exit saves.
    form_->close();
    // The second line of the Custom file holds entry 1 as decimal 255, which is 0x0000FF.
    EXPECT_EQ(FileBytes(ProgramFile("ZELTcust.cfg")).split('\n').value(1), "255");
}

}  // namespace
}  // namespace zelt
