// The segmented statistics window opened through the main window's launcher: its commands and
// panels, the show flags, the read-out and the two modes with their command locks, the
// two-segment t-test and its state across windows, the export and both reports.
#include "statistics/ui/SegStatForm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/ui/ProgramPrinter.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ReachableWidgets.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/SettingsWindow.h"
#include "gui_support/WholeLabels.h"
#include "platform/Chart.h"
#include "platform/ColorButton.h"
#include "platform/Report.h"
#include "statistics/BeatRecordingFixture.h"
#include "statistics/SegmentedStatisticsTexts.h"
#include "statistics/SummaryStatisticsFixture.h"

namespace zelt {
namespace {

using platform::MsgIcon;
using testing::FakeMainWindow;

// Records which layouts the preview was asked to show.
class RecordingPreview final : public platform::ReportPreviewInterface {
  public:
    // The vector belongs to the test and is written through this pointer on every Show or
    // ShowModal call, so it must outlive the registered preview.
    explicit RecordingPreview(std::vector<QStringList>* shown) : shown_(shown) {}
    // Both Show and ShowModal go through Record, so the tests see which layouts were previewed but
    // cannot tell a modal preview from a plain one.
    QWidget* Show(platform::ReportPrinter& printer) override { return Record(printer); }
    QWidget* ShowModal(platform::ReportPrinter& printer) override { return Record(printer); }

  private:
    // Copies the layout's texts before ending the preview, so each entry reflects the layout as it
    // was handed to the preview; returning nullptr means no preview widget is ever created.
    QWidget* Record(platform::ReportPrinter& printer) {
        shown_->push_back(printer.layout().texts());
        printer.endPreview();
        return nullptr;
    }
    std::vector<QStringList>* shown_;
};

// Every test gets a fresh temporary folder, scripted dialogs, a fake print system and a fake main
// window; the shared program printer and the shared segment t-test are reset on both sides of each
// test.
class SegStatForm : public ::testing::Test {
  protected:
    // The resets come before the main window exists, so a t-test or printer state left by an
    // earlier test cannot show up in the window this test launches.
    SegStatForm() {
        ResetProgramPrinter();
        ResetSegmentTTest();
        main = std::make_unique<FakeMainWindow>();
    }
    // The main window goes first and its deferred deletions are run, so every window is really
    // gone before the shared printer, t-test and Var state are reset under it.
    ~SegStatForm() override {
        main.reset();
        testing::ProcessDeferredDeletes();
        ResetProgramPrinter();
        ResetSegmentTTest();
        ResetVariable();
    }

    // The settings the texts depend on, then the window through the main window's launcher.
    TSegStatForm& Launch() {
        // Var.CommonSet[6] and Var.YAutoScale are set before the launch because the window reads
        // them when it opens; YAutoScale = 1 is what leaves the Y AutoScale box checked.
        testing::LoadInstalledDisplaySets();
        Var.CommonSet[6] = 2;
        Var.YAutoScale = 1;
        // Both folders point at the temporary folder, which is why the save dialog opens there and
        // why the report test can look there for stray pictures.
        Var.ResultsDir = Var.ProgramDir = dir.path().toStdString();
        // The window is opened the way the user opens it, through the main window's launcher, and
        // the deferred deletions are run so any window it replaced is already gone.
        main->EBars1Click();
        testing::ProcessDeferredDeletes();
        // The launched window is taken as the first open window; the recorded launcher calls are
        // then cleared, so a later check of main->calls sees only what the window itself asked
        // for.
        auto* window = dynamic_cast<TSegStatForm*>(main->OpenWindows().at(0));
        main->calls.clear();
        return *window;
    }

    // Three 10 s segments of the Finometer fixture, RR above and HR below.
    TSegStatForm& Open(int segmentLength = 10) {
        // With the default 10 s segments the fixture yields three segments, which the tests read
        // as LabelNo "3" and midpoints 5, 15 and 25 s.
        testing::LoadSummaryFixture("summary_finometer.OUT", 1, segmentLength);
        Var.DataFileName = "/data/summary_finometer.OUT";
        return Launch();
    }

    // Beats every 0.5 s over 20 s in 5 s segments: the first three are flat (800, 820, 800),
    // the last varies. Both charts show slot 1.
    TSegStatForm& OpenWithFlatSegments() {
        // Beat i falls at 0.5·i s, so i = 0..40 covers 0 to 20 s; i = 1..10 is segment 0, 11..20
        // segment 1, 21..30 segment 2 and 31..40 segment 3, and beat 0 is counted with segment 0.
        std::vector<float> times, values;
        for (int i = 0; i <= 40; ++i) {
            times.push_back(0.5f * static_cast<float>(i));
            const int segment = i == 0 ? 0 : (i - 1) / 10;
            // Segment 3 varies as 790 + (7i mod 20): i = 31 gives 807 and i = 32 gives 794.
            // Segment 1 is 820 and segments 0 and 2 are 800, so both of them have zero spread.
            values.push_back(segment == 3 ? static_cast<float>(790 + (i * 7) % 20)
                                          : (segment == 1 ? 820.0f : 800.0f));
        }
        testing_support::LoadBeats(times, values, 20, 5, 1);
        Var.InputFormat = 1;
        Var.Channel1 = Var.Channel2 = 1;
        Var.Decimals2 = 3;
        Var.DataFileName = "/data/flat.out";
        return Launch();
    }

    // Series1 on the upper chart holds one point per segment only while a mode is on; in the first
    // drawing and after measurement is turned off it is empty, so callers switch a mode on first.
    static QPoint PickPixel(TSegStatForm& window, int segment) {
        const platform::ChartSeries& picks = *window.ChartEBars->findSeries("Series1");
        return window.ChartEBars->valueToPixel({picks.x(segment), picks.y(segment)}).toPoint();
    }

    // Uses the two-argument mouse-down, which acts on the upper chart, as opposed to the call with
    // 1 for the lower chart. A left click sets the first t-test pick and a right click sets the
    // second.
    static void Pick(TSegStatForm& window, Qt::MouseButton button, int segment) {
        window.Chart2MouseDown(button, PickPixel(window, segment));
    }

    static QString Text(TSegStatForm& window, const char* label) {
        return window.findChild<QLabel*>(label)->text();
    }

    // The save answer is queued before the click because the scripted dialog takes the next queued
    // answer when the command asks; filter index 1 is the only filter offered, and the file's text
    // is returned for comparison.
    std::string SaveAs(TSegStatForm& window) {
        const QString path = dir.filePath("segments.txt");
        dialogs->saveAnswers.push_back(platform::FileChoice{path, 1});
        window.ToolButton("SbSaveAs")->click();
        return ReadWholeFile(path.toStdString());
    }

    // Members are destroyed in reverse order, so the temporary folder, dialog and printer guards
    // outlive the main window declared after them.
    QTemporaryDir dir;
    testing::ScriptedDialogsGuard dialogs;
    testing::FakePrintSystemGuard printers;
    std::unique_ptr<FakeMainWindow> main;
};

TEST_F(SegStatForm, OpensThroughTheLaunchersWithItsCommands) {
    TSegStatForm& window = Open();
    EXPECT_EQ(window.windowTitle(), "Segmented Statistics");
    EXPECT_TRUE(window.MenuItem("StatGraph1")->isChecked());
    EXPECT_FALSE(window.MenuItem("Statistics1")->isChecked());
    EXPECT_FALSE(window.Panel13->isVisible());
    ASSERT_EQ(window.AutoScaleBox()->objectName(), "CheckSGAuto");
    EXPECT_EQ(window.AutoScaleBox()->text(), "Y AutoScale");
    EXPECT_TRUE(window.AutoScaleBox()->isChecked());

    // The tool tips and menu captions are checked by object name, so renaming a button or action
    // breaks these lookups before anything else.
    const std::map<QString, QString> hints = {{"sbError", "mean +/- std"},
                                              {"sbErrorBar", "mean + std"},
                                              {"sbLine", "mean"},
                                              {"sbSTD", "std"},
                                              {"sbTimeDiagram", "Tachogram"},
                                              {"sbShowSeg", "Show Time Segments"},
                                              {"sbValues", "Measurement ON/OFF"},
                                              {"sbtTest", "t-test ON/OFF"},
                                              {"SpeedButton3", "Print Segm. Statistics"},
                                              {"SpeedButton4", "Print Segm. Statistics Preview"}};
    for (const auto& [name, hint] : hints) EXPECT_EQ(window.ToolButton(name)->toolTip(), hint);
    const std::map<QString, QString> items = {{"Error1", "&Mean +/-STD"},
                                              {"ErrorBar1", "M&ean +STD"},
                                              {"Line1", "Me&an"},
                                              {"StandardDeviation1", "Standard &Deviation"},
                                              {"TimeDiagram1", "&Tachogram"},
                                              {"TimeSegments1", "Time &Segments"},
                                              {"Grid1", "&Grid"},
                                              {"PrintForm2", "Print Segm. Statistics"},
                                              {"PrintPreview2", "Print Segm. Statistics Preview"},
                                              {"FilePrintItem", "&Print Graphs"}};
    for (const auto& [name, caption] : items) EXPECT_EQ(window.MenuItem(name)->text(), caption);
    QStringList menus;
    for (QAction* menu : window.findChild<QMenuBar*>("MainMenu")->actions()) menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Show", "Analyse", "&Options", "&Help"}));

    // The window of an analysis switches to this one too.
    window.Release();
    testing::ProcessDeferredDeletes();
    testing::TestWindowsGuard trend({Launcher::Trend});
    main->Trend1Click();
    // The trend window is the only open window here; its sbEBars button must replace it, which the
    // next two checks prove: one window remains, and it is the segmented one.
    main->OpenWindows().at(0)->ToolButton("sbEBars")->click();
    testing::ProcessDeferredDeletes();
    ASSERT_EQ(main->OpenWindows().size(), 1u);
    EXPECT_NE(dynamic_cast<TSegStatForm*>(main->OpenWindows()[0]), nullptr);
}

// The value panel keeps its texts whole and off the window's right edge, also when a systolic
// value of 1E30 makes the indices and the nearest segment's values some 30 digits long.
TEST_F(SegStatForm, ThePanelKeepsItsValuesWholeAndOffTheRightEdge) {
    // Each systolic case loads the fixture again and launches a new window. Measurement mode is
    // turned off at the end of each pass so the next case starts from the plain drawing.
    for (const testing::SystolicCase& c : testing::kSystolicCases) {
        SCOPED_TRACE(c.name);
        testing::LoadSummaryFixture("summary_finometer.OUT", 1, 10);
        Var.Channel2 = 3;
        testing::ApplySystolic(c);
        Var.DataFileName = "/data/summary_finometer.OUT";
        TSegStatForm& window = Launch();
        // A fixed main window size and a round of event processing settle the layout before the
        // panel's edges are measured.
        main->resize(1280, 800);
        QCoreApplication::processEvents();
        window.ToolButton("sbValues")->click();
        // The cursor is placed at the centre of the upper chart's plot area so a nearest segment
        // is read out and the value panel is filled.
        window.Chart2MouseMove(window.ChartEBars->plotRect().center(), 0);
        QCoreApplication::processEvents();
        const auto* panel = window.findChild<QWidget*>("Panel3");
        ASSERT_NE(panel, nullptr);
        // This guards the case itself: LabelSD2 must really be at least as long as the case's
        // longest text, or the width checks below would prove nothing.
        EXPECT_GE(panel->findChild<QLabel*>("LabelSD2")->text().size(), c.longest);
        const auto* area = window.findChild<QWidget*>("Panel3Area");
        ASSERT_NE(area, nullptr);
        // The area's right edge, mapped into the window, must land exactly on the window's width,
        // so the panel reaches the edge without running past it.
        EXPECT_EQ(area->mapTo(&window, QPoint(area->width(), 0)).x(), window.width());
        testing::ExpectReachable(*panel, window);
        testing::ExpectLabelsWhole(*panel, 4);
        window.ToolButton("sbValues")->click();
    }
}

TEST_F(SegStatForm, TheFirstDrawingShowsTheSegmentsOfTheRange) {
    // A stale segment count in Var.StatSegments[1] must not leak into the first drawing, which
    // shows the three segments of the range instead.
    Var.StatSegments[1] = 77;  // left by an earlier window: never shown
    TSegStatForm& window = Open();
    EXPECT_EQ(Text(window, "LabelNo"), "3");
    EXPECT_EQ(Text(window, "LabelSD"), "4.71");
    EXPECT_EQ(Text(window, "LabelIndex2"), "6.19");
    for (const char* name : {"Series3", "Series4", "Series5", "Series6"})
        EXPECT_EQ(window.ChartEBars->findSeries(name)->count(), 3) << name;
    const platform::ChartSeries& mean = *window.Chart2->findSeries("LineSeries2");
    // Segments are plotted at their midpoints, so the first 10 s segment sits at x = 5.
    EXPECT_EQ(mean.x(0), 5);
    EXPECT_NEAR(mean.y(2), 76.0, 1e-12);
    // Series2 carries the whole resampled record rather than one point per segment, so its count
    // follows Var.ResampledCount.
    EXPECT_EQ(window.ChartEBars->findSeries("Series2")->count(), Var.ResampledCount);
    // Segment marks every 10 s over the whole record.
    EXPECT_EQ(window.ChartEBars->findSeries("Series7")->count(), 4);
    EXPECT_EQ(window.ChartEBars->findSeries("Series1")->count(), 0);
    EXPECT_EQ(window.ChartEBars->title(), "Analysis from 0 to 30.5 s");
    EXPECT_EQ(window.ChartEBars->leftAxis().title(), "RR Interval (ms)");
    testing::KeepPicture(*main, "segmented-statistics-window.png");
}

// The mouse on the lower chart reads out and picks by the lower chart's own points, whose
// heights differ from the upper chart's.
TEST_F(SegStatForm, TheLowerChartPicksByItsOwnPoints) {
    TSegStatForm& window = Open();
    // The t-test mode is what fills PointSeries1 on the lower chart, so it is switched on before
    // those points are read.
    window.ToolButton("sbtTest")->click();
    const platform::ChartSeries& picks = *window.Chart2->findSeries("PointSeries1");
    // The segments are visited out of order, so a read-out or pick left over from the previous
    // step cannot satisfy the check by chance.
    for (int segment : {2, 0, 1}) {
        const QPoint pixel =
            window.Chart2->valueToPixel({picks.x(segment), picks.y(segment)}).toPoint();
        // The trailing 1 routes the move and the click to the lower chart; the pixel comes from
        // that chart's own point, so using the upper chart's heights would pick the wrong segment.
        window.Chart2MouseMove(pixel, 1);
        EXPECT_EQ(window.NearestIndex(), segment);
        window.Chart2MouseDown(Qt::LeftButton, pixel, 1);
        EXPECT_EQ(SegTTest.TTestPick1, segment);
    }
}

TEST_F(SegStatForm, AFlatParameterShowsItsMeansWithZeroSpread) {
    testing::LoadSummaryFixture("summary_finometer.OUT", 1, 10);
    Var.DataFileName = "/data/summary_finometer.OUT";
    // Slot 2 is the lower parameter here: making it constant leaves the upper read-out at 4.71 but
    // gives a lower SD of 0.00, and no message box may appear for the zero spread.
    std::fill(Var.BeatSeries[2].begin(), Var.BeatSeries[2].end(), 72.0f);
    TSegStatForm& window = Launch();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(Text(window, "LabelSD"), "4.71");
    EXPECT_EQ(Text(window, "LabelSD2"), "0.00");
    EXPECT_EQ(window.ChartEBars->findSeries("Series5")->count(), 3);
    EXPECT_EQ(window.Chart2->findSeries("LineSeries2")->count(), 3);
    EXPECT_GT(window.Chart2->findSeries("LineSeries1")->count(), 0);
}

TEST_F(SegStatForm, ShowFlagsToggleTheirSeriesAndAreStoredInTheirSets) {
    TSegStatForm& window = Open();
    // Flags are checked in two stores: standard is display set 1, which holds the error-bar and
    // grid flags, and Var.CommonSet holds the standard-deviation and mean ± SD flags.
    DisplaySet& standard = Var.DisplaySets[1];
    EXPECT_FALSE(window.ChartEBars->findSeries("Series3")->active());
    window.ToolButton("sbErrorBar")->click();
    EXPECT_TRUE(window.ChartEBars->findSeries("Series3")->active());
    EXPECT_TRUE(window.Chart2->findSeries("ErrorBarSeries1")->active());
    EXPECT_TRUE(window.MenuItem("ErrorBar1")->isChecked());
    EXPECT_EQ(standard[33], 1);

    // Triggering the menu item must also check the matching toolbar button, so menu and button
    // stay in step whichever one the user used.
    window.MenuItem("StandardDeviation1")->trigger();
    EXPECT_TRUE(window.ToolButton("sbSTD")->isChecked());
    EXPECT_EQ(Var.CommonSet[44], 1);
    // The common set starts empty here: Mean ± SD is off.
    EXPECT_FALSE(window.ChartEBars->findSeries("Series4")->active());
    window.MenuItem("Error1")->trigger();
    EXPECT_TRUE(window.ChartEBars->findSeries("Series4")->active());
    EXPECT_TRUE(window.ToolButton("sbError")->isChecked());
    EXPECT_EQ(Var.CommonSet[8], 1);

    // The grid starts on in the standard set; the menu item turns it off, stores 0 at index 37 and
    // hides the lower chart's grid.
    window.MenuItem("Grid1")->trigger();
    EXPECT_EQ(standard[37], 0);
    EXPECT_FALSE(window.Chart2->leftAxis().gridVisible());
}

TEST_F(SegStatForm, MeasurementModeReadsOutTheNearestSegment) {
    TSegStatForm& window = Open();
    window.ToolButton("sbValues")->click();
    // ASSERT rather than EXPECT, because every read-out below depends on the mode being on.
    ASSERT_TRUE(window.MeasurementMode());
    // The resampled record in Series2 is hidden while measuring and comes back when the mode is
    // turned off.
    EXPECT_FALSE(window.ChartEBars->findSeries("Series2")->active());
    EXPECT_TRUE(window.findChild<QLabel*>("LabelMean2")->isVisibleTo(&window));
    // A point 3 px right and 4 px up from segment 1's pick point must still count as nearest to
    // segment 1.
    window.Chart2MouseMove(PickPixel(window, 1) + QPoint(3, -4));
    EXPECT_EQ(window.NearestIndex(), 1);
    // The labels show one-based segment numbers, so index 1 reads "2"; its time 15.0 is the
    // midpoint of the 10 to 20 s segment.
    EXPECT_EQ(Text(window, "Labelnear"), "2");
    EXPECT_EQ(Text(window, "LabelNearest"), "2");
    EXPECT_EQ(Text(window, "LabelTime"), "15.0");
    EXPECT_EQ(Text(window, "LabelMean"), "805.769");
    EXPECT_EQ(Text(window, "LabelC99"), "57.463");
    EXPECT_EQ(Text(window, "LabelMean2"), "75.154");
    testing::KeepPicture(*main, "segmented-statistics-measurement.png");

    // Turning the mode off clears the read-out, empties the pick series and sets the nearest index
    // back to -1.
    window.ToolButton("sbValues")->click();
    EXPECT_FALSE(window.MeasurementMode());
    EXPECT_TRUE(window.ChartEBars->findSeries("Series2")->active());
    EXPECT_EQ(Text(window, "Labelnear"), "");
    EXPECT_EQ(window.ChartEBars->findSeries("Series1")->count(), 0);
    EXPECT_EQ(window.NearestIndex(), -1);
}

// Every command of the window: actions and buttons, with their enabled state.
std::map<QString, bool> CommandStates(const TSegStatForm& window) {
    // Action keys carry both object name and text, so unnamed actions are still told apart.
    // Actions or buttons with the same key share one entry, and the last one found wins.
    std::map<QString, bool> states;
    for (const QAction* action : window.findChildren<QAction*>())
        states[QString("action:") + action->objectName() + "/" + action->text()] =
            action->isEnabled();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        states[QString("button:") + button->objectName()] = button->isEnabled();
    return states;
}

TEST_F(SegStatForm, TheModesLockTheCommandsAndRestoreEveryOneExactly) {
    TSegStatForm& window = Open();
    // One command is disabled beforehand, so the restore must bring back each command's earlier
    // state rather than simply enabling all of them.
    window.ToolButton("SbSaveAs")->setEnabled(false);  // not every command was enabled
    const std::map<QString, bool> before = CommandStates(window);
    ASSERT_FALSE(before.at("button:sbPI"));

    // Each mode is checked with the other mode's button in the locked list, so the two modes
    // cannot be switched on together.
    for (const auto& [mode, other] :
         {std::pair{"sbValues", "sbtTest"}, std::pair{"sbtTest", "sbValues"}}) {
        SCOPED_TRACE(mode);
        window.ToolButton(mode)->click();
        for (const char* name : {"sbRR", "sbpi1", "sbTD", "sbStatistics", "sbFFT", "sbHRVres",
                                 other, "SbExit", "SbSaveAs", "SbPrint", "sbPreview",
                                 "SpeedButton3", "SpeedButton4", "sbError", "sbShowSeg", "SbOpen"})
            EXPECT_FALSE(window.findChild<QAbstractButton*>(name)->isEnabled()) << name;
        for (const char* menu : {"File1", "Show1", "Analyse1", "Options1"})
            EXPECT_FALSE(window.findChild<QMenu*>(menu)->menuAction()->isEnabled()) << menu;
        EXPECT_FALSE(window.MenuItem("About1")->isEnabled());
        // Only the active mode's own button and the auto-scale box stay usable, so the user can
        // leave the mode and rescale while everything else is locked.
        EXPECT_TRUE(window.ToolButton(mode)->isEnabled());
        EXPECT_TRUE(window.AutoScaleBox()->isEnabled());
        window.ToolButton(mode)->click();
        // The complete state map must equal the one taken before, so any command that was left
        // enabled or disabled by mistake shows up by name.
        EXPECT_EQ(CommandStates(window), before);
    }
}

TEST_F(SegStatForm, TheTTestIsPickedWithBothButtonsAndShownOnBothCharts) {
    TSegStatForm& window = Open();
    window.ToolButton("sbtTest")->click();
    ASSERT_TRUE(window.TTestMode());
    EXPECT_TRUE(window.Panel13->isVisible());
    EXPECT_EQ(Text(window, "Panel2"), "RR Intervals");
    EXPECT_EQ(Text(window, "Panel6"), "Heart Rate");
    // A left pick on segment 2 fills group 1 with its one-based number "3" and midpoint 25.0. With
    // one pick, the t value stays disabled and no test counts as shown.
    Pick(window, Qt::LeftButton, 2);
    EXPECT_EQ(Text(window, "labelnearest1"), "3");
    EXPECT_EQ(Text(window, "LabelTime1"), "25.0");
    EXPECT_FALSE(window.findChild<QLabel*>("LabelTValue")->isEnabled());
    EXPECT_EQ(SegTTest.TTestShown, 0);
    Pick(window, Qt::RightButton, 0);
    EXPECT_EQ(Text(window, "labelnearest2"), "1");
    EXPECT_TRUE(window.findChild<QLabel*>("LabelTValue")->isEnabled());
    ASSERT_EQ(SegTTest.TTestShown, 1);

    const SegmentedChannel& rr = window.Data().channels[0];
    // The expected value is the unequal-variance t of group 1 (segment 2) against group 2 (segment
    // 0): the difference of means over sqrt(sd²/n + sd²/n) of the two segments.
    const double t = (rr.mean[2] - rr.mean[0]) / std::sqrt(rr.sd[2] * rr.sd[2] / rr.count[2] +
                                                           rr.sd[0] * rr.sd[0] / rr.count[0]);
    EXPECT_EQ(Text(window, "LabelTTest"), QString::fromStdString(TValueText(t)));
    EXPECT_EQ(Text(window, "LabelTTest"), "-0.142448");
    const platform::ChartSeries& groups = *window.ChartEBars->findSeries("Series8");
    ASSERT_EQ(groups.count(), 2);
    // Series8 holds its points in time order rather than pick order, so segment 0, picked second
    // as group 2, comes first at x = 5.
    EXPECT_EQ(groups.label(0), "Group 2");  // points are kept in time order
    EXPECT_EQ(groups.x(1), 25);
    testing::KeepPicture(*main, "segmented-statistics-ttest.png");

    // Leaving the mode keeps the test: it is still counted as shown, and its summary labels stay
    // visible outside the mode.
    window.ToolButton("sbtTest")->click();
    EXPECT_EQ(SegTTest.TTestShown, 1);
    EXPECT_TRUE(window.findChild<QLabel*>("LabelT")->isVisibleTo(&window));
    EXPECT_EQ(Text(window, "LabelT2"), QString::fromStdString(TValueText(SegTTest.TTestValues[1])));
    const std::string text = SaveAs(window);
    // The export lists the t value with both groups as one-based segment numbers: group 1 is
    // segment index 2 and group 2 is index 0.
    EXPECT_NE(text.find("  T value         = -0.142448\n  (Group 1         = 3)\n"
                        "  (Group 2         = 1)\n"),
              std::string::npos);
}

TEST_F(SegStatForm, ATestIsShownAgainOnlyOnTheSameChannels) {
    TSegStatForm& window = Open();
    window.ToolButton("sbtTest")->click();
    Pick(window, Qt::LeftButton, 1);
    Pick(window, Qt::RightButton, 2);
    window.ToolButton("sbtTest")->click();
    // Clo&se keeps the test for the next window on the same channels.
    window.MenuItem("Close1")->trigger();
    testing::ProcessDeferredDeletes();
    TSegStatForm& again = Launch();
    EXPECT_EQ(SegTTest.TTestShown, 1);
    EXPECT_TRUE(again.findChild<QLabel*>("LabelT")->isVisibleTo(&again));
    EXPECT_EQ(again.ChartEBars->findSeries("Series8")->count(), 2);

    // Other channels drop it; coming back does not bring it back.
    again.ParameterButton(1, 3)->click();
    EXPECT_EQ(SegTTest.TTestShown, 0);
    EXPECT_EQ(Text(again, "LabelTTest"), "0");
    EXPECT_EQ(Text(again, "LabelT"), "0");
    EXPECT_FALSE(again.findChild<QLabel*>("LabelT")->isVisibleTo(&again));
    EXPECT_EQ(again.ChartEBars->findSeries("Series8")->count(), 0);
    again.ParameterButton(1, 1)->click();
    EXPECT_EQ(SegTTest.TTestShown, 0);
    EXPECT_NE(SaveAs(again).find("  t-test was not performed"), std::string::npos);

    // A window closed on the test's channels and opened on others does not show it.
    again.ToolButton("sbtTest")->click();
    again.ToolButton("sbtTest")->click();
    EXPECT_EQ(SegTTest.TTestShown, 1);  // the last test was made on these channels
    again.MenuItem("Close1")->trigger();
    testing::ProcessDeferredDeletes();
    // The next window opens with a different lower channel, so the stored test must not appear in
    // it.
    Var.Channel2 = 3;
    TSegStatForm& other = Launch();
    EXPECT_EQ(SegTTest.TTestShown, 0);
    EXPECT_FALSE(other.findChild<QLabel*>("LabelT")->isVisibleTo(&other));

    // Time Diagram leaves without the test.
    Var.Channel2 = 2;
    other.ToolButton("sbTD")->click();
    testing::ProcessDeferredDeletes();
    EXPECT_EQ(main->calls, std::vector<std::string>{"Timedomainplot1Click"});
    Launch();
    EXPECT_EQ(SegTTest.TTestShown, 0);
}

TEST_F(SegStatForm, TwoFlatSegmentsShowTheErrorBoxAndKeepTheLastTest) {
    TSegStatForm& window = OpenWithFlatSegments();
    window.ToolButton("sbtTest")->click();
    // Segment 3 varies and segment 0 is flat, so the denominator stays above zero and a test is
    // made; its values, label and group points are kept for comparison.
    Pick(window, Qt::LeftButton, 3);
    Pick(window, Qt::RightButton, 0);
    ASSERT_EQ(SegTTest.TTestShown, 1);
    const auto values = SegTTest.TTestValues;
    const QString shown = Text(window, "LabelTTest");
    const platform::ChartSeries& groups = *window.ChartEBars->findSeries("Series8");
    const double group1 = groups.x(1);

    // Segments 1 and 0 both have zero spread, so the denominator is zero. The window reports an
    // error, stores the new first pick, and leaves the last valid test, its label and its chart
    // points as they were.
    Pick(window, Qt::LeftButton, 1);  // segments 1 and 0 are both flat
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(dialogs->messages[0].text, "Floating point division by zero");
    EXPECT_EQ(SegTTest.TTestPick1, 1);
    EXPECT_EQ(SegTTest.TTestShown, 1);
    EXPECT_EQ(SegTTest.TTestValues, values);
    EXPECT_EQ(SegTTest.TTestGroup1, 3);
    EXPECT_EQ(Text(window, "LabelTTest"), shown);
    EXPECT_EQ(groups.count(), 2);
    EXPECT_EQ(groups.x(1), group1);
}

// A t value wider than its column widens the panel the moment it is shown, before anything
// else lays the window out: segment 1 varies by a thousandth around 820, segment 0 is flat at
// 800, so t is some 200000.
TEST_F(SegStatForm, ALongTValueWidensThePanelAtOnce) {
    // Segment 0 (beats 0 to 10) is flat at 800, and the later segments alternate between 820 and
    // 820.001 with i's parity, which gives a tiny spread in segment 1.
    std::vector<float> times, values;
    for (int i = 0; i <= 40; ++i) {
        times.push_back(0.5f * static_cast<float>(i));
        const int segment = i == 0 ? 0 : (i - 1) / 10;
        values.push_back(segment == 0 ? 800.0f : 820.0f + 0.001f * static_cast<float>(i % 2));
    }
    testing_support::LoadBeats(times, values, 20, 5, 1);
    Var.InputFormat = 1;
    Var.Channel1 = Var.Channel2 = 1;
    Var.DataFileName = "/data/steady.out";
    TSegStatForm& window = Launch();
    window.ToolButton("sbtTest")->click();
    Pick(window, Qt::LeftButton, 1);
    Pick(window, Qt::RightButton, 0);
    ASSERT_EQ(SegTTest.TTestShown, 1);
    // This guards the case: the t text must be at least 13 characters long, or the width checks
    // would not test a wide value.
    ASSERT_GE(Text(window, "LabelT").size(), 13);
    // No events are processed between the second pick and these checks, so both panels must
    // already be wide enough straight after the pick.
    testing::ExpectLabelsWhole(*window.findChild<QWidget*>("Panel3"), 4);
    testing::ExpectLabelsWhole(*window.Panel13, 4);
}

TEST_F(SegStatForm, SaveAsWritesTheGoldenFile) {
    TSegStatForm& window = Open();
    EXPECT_EQ(SaveAs(window), ReadWholeFile(testing::FixturePath("segmented_finometer.txt")));
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(dialogs->saveRequests[0].filters, QStringList{"Segmented Statistics files (*.txt)"});
    EXPECT_EQ(dialogs->saveRequests[0].defaultSuffix, "txt");
    // The dialog opens in Var.ResultsDir, which Launch set to the temporary folder.
    EXPECT_EQ(dialogs->saveRequests[0].folder, dir.path());

    // A target inside a folder that does not exist must give an error box without creating the
    // folder, and the busy cursor must be restored even though the save failed.
    dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath("missing/s.txt"), 1});
    window.MenuItem("FileSaveAsItem")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Error);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The report's text without the date and time of printing.
QString ReportText(const QString& pdf) {
    QString text = testing::PdfText(pdf);
    // Removes, with MultilineOption, each whole line that holds a run of four digits followed
    // later by a space and an h:mm time, with optional seconds and AM/PM. Any other line of that
    // shape is removed too, and a last line without a newline is never matched.
    text.remove(QRegularExpression(R"(^[^\n]*\d{4}[^\n]* \d{1,2}:\d{2}(:\d{2})?( [AP]M)?\n)",
                                   QRegularExpression::MultilineOption));
    return text;
}

TEST_F(SegStatForm, BothReportsPrintOnA4AndLetter) {
    struct Case {
        int32_t reportFormat;
        QSizeF points;
        const char* suffix;
    };
    // Report format 0 must give an A4 page (595.28 × 841.89 pt) and format 1 a Letter page (612 ×
    // 792 pt); the check allows 1 pt either way.
    for (const Case& c : {Case{0, {595.28, 841.89}, "a4"}, Case{1, {612, 792}, "letter"}}) {
        SCOPED_TRACE(c.suffix);
        TSegStatForm& window = Open();
        Var.ReportFormat = c.reportFormat;
        // A t-test is made on segments 2 and 0 and the mode is left, so both reports print with a
        // test in them.
        window.ToolButton("sbtTest")->click();
        Pick(window, Qt::LeftButton, 2);
        Pick(window, Qt::RightButton, 0);
        window.ToolButton("sbtTest")->click();
        // SbPrint prints the graphs report and SpeedButton3 the table report; each is written to
        // the PDF named by the queued save answer and compared with its own text fixture.
        for (const auto& [button, report] :
             {std::pair{"SbPrint", "graphs"}, std::pair{"SpeedButton3", "table"}}) {
            const QString name = QString("segmented-%1-%2").arg(report, c.suffix);
            const QString pdf = dir.filePath(name + ".pdf");
            dialogs->saveAnswers.push_back(platform::FileChoice{pdf, 1});
            window.ToolButton(button)->click();
            testing::KeepFile(pdf);
            ASSERT_TRUE(QFileInfo::exists(pdf)) << button;
            const QSizeF size = testing::PdfPageSize(pdf);
            EXPECT_NEAR(size.width(), c.points.width(), 1);
            EXPECT_NEAR(size.height(), c.points.height(), 1);
            EXPECT_EQ(ReportText(pdf).toStdString(),
                      ReadWholeFile(testing::FixturePath(name.toStdString() + ".txt")));
        }
        // The charts are drawn straight into the report: no pictures in the program folder.
        EXPECT_EQ(QDir(dir.path()).entryList({"*.wmf", "*.emf", "*.bmp"}, QDir::Files),
                  QStringList());
        // The window is released and the t-test is reset, so the next paper size launches a new
        // window with no stored test.
        window.Release();
        testing::ProcessDeferredDeletes();
        ResetSegmentTTest();
    }
}

TEST_F(SegStatForm, ThePreviewCommandsShowTheirOwnReport) {
    std::vector<QStringList> shown;
    // The previous preview interface is restored before any ASSERT below, so a failing check
    // cannot return early and leave the recording preview registered.
    auto previous = platform::RegisterPreviewInterface(std::make_unique<RecordingPreview>(&shown));
    TSegStatForm& window = Open();
    window.ToolButton("sbPreview")->click();
    window.MenuItem("PrintPreview2")->trigger();
    window.ToolButton("SpeedButton4")->click();
    window.MenuItem("FilePrintPreviewItem")->trigger();
    platform::RegisterPreviewInterface(std::move(previous));
    ASSERT_EQ(shown.size(), 4u);
    // The graphs preview (sbPreview and the File menu item) carries the SDNN Index text, while
    // both table commands carry Std. Dev.; no test was made, so the graphs report says so.
    for (std::size_t k : {0u, 3u}) EXPECT_TRUE(shown[k].contains("SDNN Index")) << k;
    for (std::size_t k : {1u, 2u}) EXPECT_TRUE(shown[k].contains("Std. Dev.")) << k;
    EXPECT_TRUE(shown[0].contains("t-test was not performed"));
}

TEST_F(SegStatForm, PreferencesEditItsPageOfTheCustomSetAndRestyleTheCharts) {
    testing::SettingsWindowGuard settings;
    testing::ExpectPreferencesRestyleThePanel(Open(), *dialogs, 3, "Edit103", 102);
}

}  // namespace
}  // namespace zelt
