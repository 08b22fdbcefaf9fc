// The main window's commands driven from its own menu items and tool-bar buttons, with a
// recording loaded: what each command changes in the model and in the window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/TextFile.h"
#include "common/ui/ChartEditorDialog.h"
#include "common/ui/ProgramStart.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/MainWindowFixture.h"
#include "gui_support/PdfTools.h"
#include "mainwindow/ActiveSettings.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/NetScapePreview.h"
#include "mainwindow/PatientDlgForm.h"
#include "mainwindow/ReadoutPanel.h"
#include "mainwindow/TimedReport.h"
#include "mainwindow/YscDlgForm.h"
#include "mainwindow/tSegDlgForm.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/NumericEdit.h"
#include "platform/Registry.h"
#include "platform/ReportChartCopy.h"
#include "platform/ReportLayout.h"

namespace zelt {
namespace {

using platform::MsgIcon;
using testing::FakePrintSystemGuard;

// The sample path is built from ZELT_SOURCE_DIR by string-literal concatenation, so it is fixed
// when the test is compiled.
const QString kSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT";

// An answer to the dialog of type T: `fill` works on it, then OK is clicked; the dialog's own
// verdict is returned.
template <typename T>
std::function<int(QDialog&)> Answer(std::function<void(T&)> fill) {
    // The returned function is queued in dialogs_->execAnswers and called with the dialog that is
    // executed.
    return [fill](QDialog& dialog) {
        // A reference dynamic_cast throws std::bad_cast if the executed dialog is not a T, which
        // fails the test instead of filling the wrong form.
        auto& form = dynamic_cast<T&>(dialog);
        // The result is set to Rejected first, so if clicking OK does not accept the dialog, the
        // answer reads Rejected rather than an earlier value.
        form.setResult(QDialog::Rejected);
        fill(form);
        // The `template` keyword is needed because the form's type depends on T.
        form.template findChild<QPushButton*>("OKBtn")->click();
        return form.result();
    };
}

class MainFormCommands : public testing::MainWindowFixture {
  protected:
    void SetUp() override {
        // The folder is checked before the base SetUp, so a failure here stops the test before the
        // main window is built.
        ASSERT_TRUE(dir_.isValid());
        MainWindowFixture::SetUp();
    }

    // A copy of the one-hour sample named `name` in the test's folder, so that the commands
    // may write beside it.
    std::string Copy(const char* name) const {
        // QFile::copy does not overwrite and returns false if the target exists. Each test has a
        // fresh folder, so every name passed to Copy is new.
        const QString path = dir_.filePath(name);
        QFile::copy(kSample, path);
        return path.toStdString();
    }
    QString TsegLabel() const { return form_->Panel5->TsegLabel->text(); }
    // The recent-files items shown, as their file names.
    QStringList RecentItems() const {
        QStringList files;
        // Hidden items are skipped. Each visible item's data holds its full path, listed in the
        // menu's order, newest first as the tests show.
        for (QAction* item : form_->findChild<QMenu*>("History1")->actions())
            if (item->isVisible()) files << item->data().toString();
        return files;
    }
    QAction* RecentItem(int place) const {
        // Items are found by the object name "HistoryItem<place>", with places counted from 1.
        return form_->findChild<QAction*>(QString("HistoryItem%1").arg(place));
    }

    FakePrintSystemGuard printers_;
    QTemporaryDir dir_;
};

// The main window connects its launchers when it is made: these windows are set by then.
class MainFormCommandsWithSomeWindows : public MainFormCommands {
    // These guards are members, so they are built before SetUp creates the main window, which is
    // when its launchers get connected. Statistics and Histogram are present; Trend and AR are
    // absent.
    const testing::TestWindowsGuard present_{{Launcher::Statistics, Launcher::Histogram}};
    const testing::AbsentWindowsGuard absent_{{Launcher::Trend, Launcher::AR}};
};

TEST_F(MainFormCommandsWithSomeWindows, EveryConnectedCommandIsOfferedOnceARecordingIsLoaded) {
    // These four commands need no recording and are offered before anything is loaded.
    for (const char* name : {"FilePrintSetupItem", "HelpContents1", "About2", "System1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    Load(Copy("Sample1h.OUT"));
    for (const char* name :
         {"SaveAsBMP1", "CopytoClipboard1", "PatientRecord1", "PrintForm1", "FilePrintItem",
          "PrintPreview1", "FilePrintSetupItem", "ShowTimeSegments1", "TimeSegments1", "Yscale1",
          "Grid1", "Standard1", "Presentation2", "Custom2", "ChartEditor2", "ChartEditor4",
          "HelpContents1", "About2"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    for (const char* name :
         {"SbPrint", "sbPreview", "sbYScale", "sbTseg", "sbShowSeg", "sbPatient", "sbExecKVX"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    for (const char* name : {"Statistics1", "Histogram1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    for (const char* name : {"sbStatistics", "sbhistogram"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    // Preferences only in the Custom set.
    Item("Standard1")->trigger();
    EXPECT_FALSE(Item("Preferences1")->isEnabled());
    Item("Custom2")->trigger();
    EXPECT_TRUE(Item("Preferences1")->isEnabled());
    EXPECT_TRUE(Item("System1")->isEnabled());
    // Not connected: the analysis windows that do not exist.
    for (const char* name : {"Trend1", "AR1"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    for (const char* name : {"SbTrend", "SbAR"}) EXPECT_FALSE(Button(name)->isEnabled()) << name;
}

TEST_F(MainFormCommands, TimeSegmentDialogSetsTheLengthTheLabelAndTheBars) {
    Load(Copy("Sample1h.OUT"));
    // Segments are switched on if needed, so that the bars can be counted whatever state the
    // window starts in.
    if (form_->SegmentsShown == 0) Item("ShowTimeSegments1")->trigger();
    dialogs_->execAnswers = {
        Answer<TtSegDlgForm>([](TtSegDlgForm& form) { form.tsegEdit->setText("60"); })};
    Item("TimeSegments1")->trigger();
    EXPECT_EQ(dialogs_->executedDialogs, std::vector<QString>{"tSegDlgForm"});
    EXPECT_EQ(Var.SegmentLength, 60);
    // Slot 4 of CommonSet keeps the segment length.
    EXPECT_EQ(Var.CommonSet[4], 60);
    EXPECT_EQ(TsegLabel(), "60");
    // A bar at 0 and at every whole minute up to the end of the record.
    EXPECT_EQ(form_->Series5->count(), static_cast<int>(Var.RecordDuration / 60) + 1);
    EXPECT_EQ(form_->VolumeSeries2->count(), form_->Series5->count());

    // Cancel from the button keeps the length; in h:m:s the label reads as a time.
    Item("HMS1")->trigger();
    // The only queued answer was used by the first command, so this dialog gets no answer, counts
    // as cancelled and keeps the length of 60.
    QTest::mouseClick(Button("sbTseg"), Qt::LeftButton);
    EXPECT_EQ(dialogs_->executedDialogs.size(), 2u);
    EXPECT_EQ(Var.SegmentLength, 60);
    // In h:m:s, 60 s reads "0:1:0", with no zero padding.
    EXPECT_EQ(TsegLabel(), "0:1:0");
    dialogs_->execAnswers = {
        Answer<TtSegDlgForm>([](TtSegDlgForm& form) { form.tsegEdit->setText("3690"); })};
    QTest::mouseClick(Button("sbTseg"), Qt::LeftButton);
    // 3690 s is 1 h, 1 min and 30 s, so the label reads "1:1:30".
    EXPECT_EQ(TsegLabel(), "1:1:30");
}

TEST_F(MainFormCommands, YScaleDialogStoresTheScaleAndSetsTheAutoscaleBox) {
    Load(Copy("Sample1h.OUT"));
    // Autoscale is turned off in both the model and the panel first, so that the fixed range is
    // what the axis shows.
    Var.YAutoScale = 0;
    form_->Panel5->CheckYAuto->setChecked(false);
    dialogs_->execAnswers = {Answer<TYscDlgForm>([](TYscDlgForm& form) {
        form.minEdit->setText("300");
        form.maxEdit->setText("1500");
    })};
    QTest::mouseClick(Button("sbYScale"), Qt::LeftButton);
    // The scale is stored at the index FormatIndex(1, Var.Channel1). The left axis of Chart1 is
    // expected to follow it.
    EXPECT_EQ(Var.ScaleMin[FormatIndex(1, Var.Channel1)], 300);
    EXPECT_EQ(Var.ScaleMax[FormatIndex(1, Var.Channel1)], 1500);
    EXPECT_DOUBLE_EQ(form_->Chart1->leftAxis().minimum(), 300);
    EXPECT_DOUBLE_EQ(form_->Chart1->leftAxis().maximum(), 1500);
    EXPECT_FALSE(form_->Panel5->CheckYAuto->isChecked());

    dialogs_->execAnswers = {
        Answer<TYscDlgForm>([](TYscDlgForm& form) { form.CheckYAuto->setChecked(true); })};
    // The same dialog, reached from the menu item this time, turns autoscale on in Var and on the
    // panel's box.
    Item("Yscale1")->trigger();
    EXPECT_EQ(Var.YAutoScale, 1);
    EXPECT_TRUE(form_->Panel5->CheckYAuto->isChecked());
}

TEST_F(MainFormCommands, PatientRecordIsEditedAndWrittenBesideTheDataFile) {
    const std::string data = Copy("Sample1h.OUT");
    Load(data);
    dialogs_->execAnswers = {Answer<TPatientDlgForm>([](TPatientDlgForm& form) {
        form.Edits[1]->setText("Jane Sample");
        form.Edits[9]->setText("resting");
    })};
    Item("PatientRecord1")->trigger();
    EXPECT_EQ(Var.PatientRecord[1], "Jane Sample");
    // The record goes to a ".rec" file with the data file's base name, in the same folder. Its
    // first line is the text of Edits[1].
    const std::string side = ReadWholeFile(dir_.filePath("Sample1h.rec").toStdString());
    EXPECT_EQ(side.substr(0, side.find('\n')), "Jane Sample");
    EXPECT_NE(side.find("resting"), std::string::npos);
    // The data file stays identical to the sample it was copied from.
    EXPECT_EQ(ReadWholeFile(data), ReadWholeFile(kSample.toStdString()));
}

TEST_F(MainFormCommands, DisplaySetsAreChosenKeptAndApplied) {
    Load(Copy("Sample1h.OUT"));
    struct Case {
        const char* item;
        int set;
    };
    // The order ends with Standard1, so each set is also checked when switching back from another.
    for (const Case& c : {Case{"Presentation2", 2}, Case{"Custom2", 3}, Case{"Standard1", 1}}) {
        SCOPED_TRACE(c.item);
        Item(c.item)->trigger();
        EXPECT_EQ(Var.ActiveDisplaySet, c.set);
        // The chosen set is written to the system ini under "System"/"screen". Exactly one of the
        // three items is checked.
        EXPECT_EQ(form_->SystemIni().ReadInteger("System", "screen", 0), c.set);
        for (const char* item : {"Standard1", "Presentation2", "Custom2"})
            EXPECT_EQ(Item(item)->isChecked(), std::string(item) == c.item) << item;
        EXPECT_EQ(form_->Chart1->look().panelColor, ActiveSlotColor(1));
        EXPECT_EQ(form_->Series1->color(), ActiveSlotColor(0));
    }
    // The sets differ, so the switch really re-applied the looks.
    EXPECT_NE(Var.DisplaySets[1][1], Var.DisplaySets[2][1]);
}

TEST_F(MainFormCommands, GridAndSegmentTogglesKeepTheirCommonSlots) {
    Load(Copy("Sample1h.OUT"));
    // Two rounds toggle each setting twice, back to where it started. The expected state is read
    // from the current one, so the test does not depend on the initial state.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const bool grid = form_->GridShown == 0;
        Item("Grid1")->trigger();
        EXPECT_EQ(form_->GridShown, grid ? 1 : 0);
        // Slot 84 of CommonSet keeps the grid state; slot 0 keeps the segment state.
        EXPECT_EQ(Var.CommonSet[84], grid ? 1 : 0);
        EXPECT_EQ(Item("Grid1")->isChecked(), grid);
        for (platform::Chart* chart : {form_->Chart1, form_->Chart4}) {
            EXPECT_EQ(chart->leftAxis().gridVisible(), grid);
            EXPECT_EQ(chart->bottomAxis().gridVisible(), grid);
        }

        const bool segments = form_->SegmentsShown == 0;
        // The button alone must keep the menu item, both bar series and the segment edit in step.
        QTest::mouseClick(Button("sbShowSeg"), Qt::LeftButton);
        EXPECT_EQ(form_->SegmentsShown, segments ? 1 : 0);
        EXPECT_EQ(Var.CommonSet[0], segments ? 1 : 0);
        EXPECT_EQ(Button("sbShowSeg")->isChecked(), segments);
        EXPECT_EQ(Item("ShowTimeSegments1")->isChecked(), segments);
        EXPECT_EQ(form_->Series5->active(), segments);
        EXPECT_EQ(form_->VolumeSeries2->active(), segments);
        EXPECT_EQ(form_->Panel5->TsegEdit1->isVisible(), segments);
        if (segments) EXPECT_GT(form_->Series5->count(), 1);
    }
}

TEST_F(MainFormCommands, RecentFilesListTheLoadsAndAVanishedFileChangesNothing) {
    const std::string first = Copy("first.OUT");
    const std::string second = Copy("second.OUT");
    Load(first);
    Load(second);
    // Newest first: the second file loaded is listed first.
    EXPECT_EQ(RecentItems(),
              (QStringList{QString::fromStdString(second), QString::fromStdString(first)}));
    // Item texts start with "&<place> "; the "&" marks the keyboard mnemonic.
    EXPECT_EQ(RecentItem(1)->text(), "&1 " + QString::fromStdString(second));

    // Place 2 is the first file. Reloading it moves it to the top of the list.
    RecentItem(2)->trigger();
    EXPECT_EQ(Var.DataFileName, first);
    EXPECT_EQ(RecentItems().first().toStdString(), first);

    const int samples = Var.ResampledCount;
    QFile::remove(QString::fromStdString(second));
    // Place 2 is now the second file, removed just before. The message names it, and the loaded
    // file name and sample count stay as they were.
    RecentItem(2)->trigger();
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_TRUE(dialogs_->messages[0].text.contains("second.OUT"));
    EXPECT_EQ(Var.DataFileName, first);
    EXPECT_EQ(Var.ResampledCount, samples);

    // The next start lists the same files.
    form_->FormClose();
    // The list is read back by a newly made window in the same order, so the vanished file was
    // kept in the list.
    form_ = CreateMainForm({});
    EXPECT_EQ(RecentItems(),
              (QStringList{QString::fromStdString(first), QString::fromStdString(second)}));
}

TEST_F(MainFormCommands, PrintWritesTheTimeDiagramReport) {
    Load(Copy("Sample1h.OUT"));
    const QString pdf = dir_.filePath("report.pdf");
    // Printing writes a PDF to the path given through the save answer.
    dialogs_->saveAnswers = {platform::FileChoice{pdf, 1}};
    QTest::mouseClick(Button("SbPrint"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));
    // simplified collapses the PDF text's whitespace. The file name is expected in capitals in the
    // report.
    const QString text = testing::PdfText(pdf).simplified();
    EXPECT_TRUE(text.contains("SAMPLE1H.OUT")) << text.toStdString();
    EXPECT_TRUE(text.contains("Time Diagrams"));
    EXPECT_TRUE(dialogs_->messages.empty());
}

TEST_F(MainFormCommands, PreviewOpensTheReportAndReturnsWhenClosed) {
    Load(Copy("Sample1h.OUT"));
    bool shown = false;
    // The timer is queued before the click and fires inside the preview's own event loop. "shown"
    // becoming true shows the click returned only after the preview was closed. Had the preview
    // not blocked, the timer would fire only at processEvents, after the check.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* preview = qobject_cast<TfrmNetScapePreview*>(widget);
            if (!preview || !preview->isVisible()) continue;
            shown = true;
            preview->btnClose->click();
        }
    });
    QTest::mouseClick(Button("sbPreview"), Qt::LeftButton);
    EXPECT_TRUE(shown);
    // Pending events are handled before checking that no visible preview remains.
    QCoreApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TfrmNetScapePreview*>(widget) && widget->isVisible());
}

TEST_F(MainFormCommands, CommandsThatOpenADialogOpenTheirOwn) {
    Load(Copy("Sample1h.OUT"));
    struct Case {
        const char* item;
        const char* dialog;
    };
    for (const Case& c :
         {Case{"PrintPreview1", "ChartPreviewer1"}, Case{"FilePrintSetupItem", "PrintSetupDialog"},
          Case{"ChartEditor2", "ChartEditor1"}, Case{"ChartEditor4", "ChartEditor1"},
          Case{"PatientRecord1", "PatientDlgForm"}}) {
        SCOPED_TRACE(c.item);
        // The list is cleared for each case, so each command must open exactly its one dialog.
        dialogs_->executedDialogs.clear();
        Item(c.item)->trigger();
        EXPECT_EQ(dialogs_->executedDialogs, std::vector<QString>{c.dialog});
    }
    // Each chart editor works on its own diagram.
    for (const char* item : {"ChartEditor2", "ChartEditor4"}) {
        QString title;
        // The answer only reads the left axis title and rejects, so neither chart is changed. Both
        // items open a dialog named ChartEditor1, and the title tells which diagram each one
        // edits.
        dialogs_->execAnswers = {[&](QDialog& dialog) {
            title = dynamic_cast<ChartEditorDialog&>(dialog).leftAxis.title->text();
            return int(QDialog::Rejected);
        }};
        Item(item)->trigger();
        EXPECT_EQ(title, std::string(item) == "ChartEditor2" ? "RR Interval (ms)"
                                                             : "Systolic Blood Pressure (mmHg)");
    }
}

TEST_F(MainFormCommands, Graph1GoesToABitmapAndToTheClipboard) {
    Load(Copy("Sample1h.OUT"));
    const QString bmp = dir_.filePath("graph1.BMP");
    dialogs_->saveAnswers = {platform::FileChoice{bmp, 1}};
    Item("SaveAsBMP1")->trigger();
    EXPECT_EQ(ReadWholeFile(bmp.toStdString()).substr(0, 2), "BM");

    // The clipboard is cleared first, so any data found afterwards came from the copy command.
    QApplication::clipboard()->clear();
    Item("CopytoClipboard1")->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasImage());
    // The copy offers both a bitmap image and an SVG form of the chart.
    EXPECT_TRUE(copied->hasFormat("image/svg+xml"));
}

TEST_F(MainFormCommands, MissingHelpAndKVXProgramsAreAnnounced) {
    Load(Copy("Sample1h.OUT"));
    Item("HelpContents1")->trigger();
    QTest::mouseClick(Button("sbExecKVX"), Qt::LeftButton);
    ASSERT_EQ(dialogs_->messages.size(), 2u);
    EXPECT_EQ(dialogs_->messages[0].text, kHelpMissingText);
    EXPECT_EQ(dialogs_->messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs_->messages[1].text, kKVXMissingText);
    // No beat file is written beside the data copy when the program is missing.
    EXPECT_FALSE(QFile::exists(dir_.filePath("Sample1h.KVH")));
}

// The logo of the report headers is the red curve alone on white: no grey panel, no axis
// labels or ticks.
TEST_F(MainFormCommands, TheReportLogoIsTheCurveAlone) {
    Load(Copy("Sample1h.OUT"));
    // The report layout is built from the three charts and Var. Its "QRChart3" entry must hold a
    // chart copy.
    const auto layout = PrintForm1Click(*form_->Chart1, *form_->Chart4, *form_->Chart3, Var);
    auto* copy = dynamic_cast<platform::ReportChartCopy*>(layout->chart("QRChart3").content());
    ASSERT_NE(copy, nullptr);
    QImage logo(640, 280, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    // The chart is drawn into a 640 by 280 image at a logical size of 320 by 140, that is, scaled
    // by 2.
    copy->chart().render(painter, QRectF(0, 0, 640, 280), QSize(320, 140));
    painter.end();
    int red = 0, neutral = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QColor pixel = logo.pixelColor(x, y);
            if (pixel == Qt::white) continue;
            // The curve and its smoothed edges are red over white; grey or black is a panel, an
            // axis, a tick or a label.
            const int spread = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                               std::min({pixel.red(), pixel.green(), pixel.blue()});
            // A pixel counts as red when its red exceeds green by more than 30, for example (255,
            // 200, 200). It counts as neutral when its channels differ by less than 12 and red is
            // below 245, for example (128, 128, 128). Near-white edge pixels are thereby excluded.
            if (pixel.red() > pixel.green() + 30) ++red;
            if (spread < 12 && pixel.red() < 245) ++neutral;
        }
    // More than 500 red pixels shows that the curve was actually drawn, and no neutral pixel shows
    // that no panel, axis or label was.
    EXPECT_GT(red, 500);
    EXPECT_EQ(neutral, 0);
}

}  // namespace
}  // namespace zelt
