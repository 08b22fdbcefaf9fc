// The Poincare plot window opened through the main window's launcher: its components, the
// values it shows, its show commands, point size, autoscale box and cross cursor, its export
// in three layouts and its report on A4 and Letter.
#include "statistics/ui/ScatForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/ui/ProgramPrinter.h"
#include "common/ui/SharedDialogs.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ReachableWidgets.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/SettingsWindow.h"
#include "gui_support/WholeLabels.h"
#include "platform/Chart.h"
#include "platform/ColorButton.h"
#include "platform/Colors.h"
#include "statistics/PoincareTexts.h"
#include "statistics/SummaryStatisticsFixture.h"

namespace zelt {
namespace {

using platform::ChartSeries;
using testing::FakeMainWindow;

class ScatForm : public ::testing::Test {
  protected:
    ScatForm() {
        ResetProgramPrinter();
        main = std::make_unique<FakeMainWindow>();
    }
    // Destroys the main window first and then runs deferred deletes, so every deleteLater queued
    // by the windows has run before ResetProgramPrinter and ResetVariable clear the shared state.
    ~ScatForm() override {
        main.reset();
        testing::ProcessDeferredDeletes();
        ResetProgramPrinter();
        ResetVariable();
    }

    // Loads a fixture (the whole record, or the given range), with RR in graph 1 and SP in
    // graph 2, the installed display sets and the installed common-set slots of the window,
    // and opens the window through the main window's launcher.
    // `adjust` changes the recording before the window opens.
    TScatForm& Open(const char* fixture = "summary_finometer.OUT", int format = 1,
                    double rangeStart = 0, double rangeEnd = -1,
                    const std::function<void()>& adjust = {}) {
        // The fixture is loaded before any setting below, and Var is filled in afterwards.
        testing::LoadSummaryFixture(fixture, format, 10);
        // A negative rangeEnd, the default -1, keeps the whole record. Only a non-negative end
        // publishes a range: Open(..., 0.5, 2.0) publishes 0.5 to 2.0.
        if (rangeEnd >= 0) testing::PublishRange(rangeStart, rangeEnd);
        testing::LoadInstalledDisplaySets();
        // Graph 1 always shows channel 1. Graph 2 shows channel 3 for format 1 and channel 4 for
        // any other format.
        Var.Channel1 = 1;
        Var.Channel2 = format == 1 ? 3 : 4;
        // Autoscale starts on. The AutoScale test later clicks the check box and expects this flag
        // to drop to 0.
        Var.YAutoScale = 1;
        // These are common-set slot/value pairs. Slot 90 holds the point size of 6 that the spin
        // box shows. Slots 91, 92, 96 and 97 start points, slope, SD and ellipse as shown. Slot 93
        // starts the grid on, slot 98 holds the remembered save filter 1, and slot 94 is cleared.
        const int common[][2] = {{90, 6}, {91, 1}, {92, 1}, {93, 1},
                                 {94, 0}, {96, 1}, {97, 1}, {98, 1}};
        for (const auto& [slot, value] : common) Var.CommonSet[slot] = value;
        // The data file name carries the fixture name, and the report test looks for it in the PDF
        // as SUMMARY_FINOMETER.OUT.
        Var.DataFileName = std::string("/data/") + fixture;
        // Results go to the temporary directory, and the export test expects the save dialog to
        // open in that folder.
        Var.ResultsDir = dir.path().toStdString();
        // adjust runs after data and settings are in place but before the window opens. This lets
        // it overwrite loaded samples, such as systolic values of 1E30, that the window then
        // analyses.
        if (adjust) adjust();
        // The new window is taken as the first open window. That is why loops release each window
        // and process deferred deletes before they open the next one.
        main->sbScatClick();
        auto* window = dynamic_cast<TScatForm*>(main->OpenWindows().at(0));
        // Recorded calls are cleared, so later assertions see only the calls made after opening.
        main->calls.clear();
        return *window;
    }

    // A missing label yields "<no name>" instead of a null dereference, so the comparison fails
    // with a readable value.
    static QString Text(const TScatForm& window, const char* label) {
        const auto* found = window.findChild<QLabel*>(label);
        return found ? found->text() : QString("<no %1>").arg(label);
    }

    // A missing series throws logic_error. EXPECT_NO_THROW reports this as a failure named after
    // the series, and other callers abort the test.
    static ChartSeries& Series(platform::Chart& chart, const char* name) {
        ChartSeries* series = chart.findSeries(name);
        if (!series) throw std::logic_error(std::string("no series ") + name);
        return *series;
    }

    // Temporary results and export directory, removed together with the fixture.
    QTemporaryDir dir;
    // Scripted dialogs: tests queue save and exec answers before the action that shows a dialog,
    // then read back the recorded requests and message boxes.
    testing::ScriptedDialogsGuard dialogs;
    testing::FakePrintSystemGuard printers;
    // Owned by the fixture and reset in the destructor, before the shared state is reset.
    std::unique_ptr<FakeMainWindow> main;
};

// The window must be hosted maximized in an MDI sub-window, with the Scatterogram view checked
// instead of Statistics. Every panel, label pair, tool button, menu and chart series must also
// exist.
TEST_F(ScatForm, OpensThroughTheLauncherWithEveryComponent) {
    TScatForm& window = Open();
    auto* child = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_EQ(window.windowTitle(), "Poincare Plot");
    EXPECT_TRUE(window.MenuItem("Scatterogram1")->isChecked());
    EXPECT_FALSE(window.MenuItem("Statistics1")->isChecked());
    for (const char* name :
         {"ChartScat", "Chart2", "Panel4", "PanelScat", "Panel5", "Panel23", "Panel24", "Panel25"})
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    // Each base name must exist twice: as given for the upper graph and with the suffix "2" for
    // the lower graph. So these 25 bases stand for 50 labels.
    for (const char* base : {"LabelSTD1",   "LabelSTD2",   "LabelAA",  "LabelBB",   "LabelDS",
                             "LabelCSI",    "LabelCVI",    "LabelRRT", "LabelRRR",  "LabelRRTnu",
                             "LabelRRRnu",  "LabelDR",     "LabelC",   "LabelArea", "LabelRR",
                             "Labelss",     "LabelAAZ",    "LabelBBz", "LabelRRTL", "LabelRRRL",
                             "LabelRRTnuL", "LabelRRRnuL", "LabelDRL", "Labelx",    "Labely"})
        for (const QString& name : {QString(base), QString(base) + "2"})
            EXPECT_NE(window.findChild<QLabel*>(name), nullptr) << name.toStdString();
    EXPECT_EQ(window.findChild<QLabel*>("LabelCSI")->toolTip(), "Cardiac Sympathetic Index");
    EXPECT_EQ(window.findChild<QLabel*>("LabelCVI2")->toolTip(), "Cardiac Vagal Index");

    const std::pair<const char*, const char*> buttons[] = {{"sbPikaPlot", "Show Points"},
                                                           {"sbLinePlot", "Show Slope"},
                                                           {"sbSDA", "Show SD"},
                                                           {"sbEll", "Show Ellipse"}};
    for (const auto& [name, hint] : buttons) {
        ASSERT_NE(window.ToolButton(name), nullptr) << name;
        EXPECT_EQ(window.ToolButton(name)->toolTip(), hint);
    }
    EXPECT_EQ(Text(window, "Label1"), "Points Size:");
    EXPECT_EQ(window.SpinEdit1->toolTip(), "Points Size");
    EXPECT_EQ(window.SpinEdit1->minimum(), 1);
    EXPECT_EQ(window.SpinEdit1->maximum(), 100);
    EXPECT_EQ(window.CheckSGAuto->text(), "AutoScale");
    EXPECT_EQ(window.CheckSGAuto->toolTip(), "X and Y Axis Auto Scale");

    // Only the first three menus are compared, so the bar may hold further menus.
    QStringList menus, show;
    for (QAction* action : window.findChild<QMenuBar*>("MainMenu")->actions())
        menus << action->text();
    EXPECT_EQ(menus.mid(0, 3), (QStringList{"&File", "&Show", "Analyse"}));
    // Separators are recorded as "-", which pins their position between Ellipse and Grid.
    for (QAction* action : window.findChild<QMenu*>("Show1")->actions())
        show << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(show, (QStringList{"Points", "Slope", "SD", "Ellipse", "-", "Grid"}));

    // The upper and lower charts use disjoint series names. The show-command cases rely on this to
    // find the chart that owns each series.
    for (const char* name : {"Series1", "Series2", "Series10", "Series3", "Series4", "Series8",
                             "Series5", "Series7", "Series9"})
        EXPECT_NO_THROW(Series(*window.ChartScat, name)) << name;
    for (const char* name :
         {"PointSeries1", "Series12", "LineSeries8", "LineSeries2", "LineSeries3", "LineSeries6",
          "LineSeries4", "LineSeries5", "LineSeries7"})
        EXPECT_NO_THROW(Series(*window.Chart2, name)) << name;
}

TEST_F(ScatForm, ShowsTheIndicesAndNamesTheParameterOfEachGraph) {
    TScatForm& window = Open();
    // The values of the export's golden file: the labels are what the export writes.
    const std::pair<const char*, const char*> values[] = {
        {"LabelSTD1", "67.909"},    {"LabelSTD2", "62.353"}, {"LabelC", "800.000"},
        {"LabelArea", "13302.491"}, {"LabelRR", "0.007"},    {"Labelss", "64.848"},
        {"LabelSTD12", "4.531"},    {"LabelDR2", "0.929"},   {"LabelC2", "118.000"}};
    for (const auto& [label, value] : values) EXPECT_EQ(Text(window, label), value) << label;
    const std::pair<const char*, const char*> captions[] = {
        {"LabelAAZ", "SD1 (ms)"},        {"LabelRRTL", "dRRt (ms)"}, {"LabelDRL", "dRRt/dRRr"},
        {"Label6", "RRn (ms)"},          {"Label3", "RRn+1 (ms)"},   {"LabelBBz2", "SD2 (mmHg)"},
        {"LabelRRRnuL2", "dSPr (n.u.)"}, {"Label25", "SPn (mmHg)"},  {"Label26", "SPn+1 (mmHg)"}};
    for (const auto& [label, caption] : captions) EXPECT_EQ(Text(window, label), caption) << label;
    // The axis titles repeat the captions: the upper chart's left axis is RRn+1 and the lower
    // chart's bottom axis is SPn.
    EXPECT_EQ(window.ChartScat->leftAxis().title(), "RRn+1 (ms)");
    EXPECT_EQ(window.Chart2->bottomAxis().title(), "SPn (mmHg)");
    // With no mouse move yet, the read-out still shows the placeholder "cursor".
    EXPECT_EQ(Text(window, "Labelx"), "cursor");

    // Every pair of the range is counted; repeated coordinates are not drawn, and a point
    // drawn once already is not drawn again.
    EXPECT_EQ(window.Analysis().graphs[0].pairCount, 39);
    // The scatter series holds one point per distinct point. Its count therefore equals the size
    // of DistinctPoints over the analysed points, which can be fewer than the 39 pairs.
    EXPECT_EQ(Series(*window.ChartScat, "Series1").count(),
              static_cast<int>(DistinctPoints(window.Analysis().graphs[0].points).size()));
    // The second end of the slope line lies at x = 2000.
    EXPECT_EQ(Series(*window.ChartScat, "Series2").x(1), 2000);
}

TEST_F(ScatForm, AParameterButtonRecomputesThatGraph) {
    TScatForm& window = Open();
    // Only graph 1 is changed. Channel1 becomes 2 and graph 1's captions, axis title and SD1
    // follow, while graph 2's SD1 stays at 4.531.
    window.ParameterButton(1, 2)->click();  // heart rate
    EXPECT_EQ(Var.Channel1, 2);
    EXPECT_EQ(Text(window, "LabelRRTL"), "dHRt (bpm)");
    EXPECT_EQ(window.ChartScat->bottomAxis().title(), "HRn (bpm)");
    EXPECT_NE(Text(window, "LabelSTD1"), "67.909");
    EXPECT_EQ(Text(window, "LabelSTD12"), "4.531");
}

TEST_F(ScatForm, ShowCommandsKeepFlagsSeriesButtonsItemsAndCommonSetInStep) {
    // Each case ties a tool button, a menu item, a common-set slot and the series that the command
    // shows or hides across both charts.
    struct Case {
        const char* button;
        const char* item;
        int slot;
        std::vector<const char*> series;
    };
    for (const Case& c : std::vector<Case>{
             {"sbPikaPlot", "PikaPlot", 91, {"Series1", "PointSeries1"}},
             {"sbLinePlot", "CrtaPlot", 92, {"Series2", "Series10", "Series12", "LineSeries8"}},
             {"sbSDA", "SDA", 96, {"Series3", "Series4", "LineSeries2", "LineSeries3"}},
             {"sbEll", "Ellipse", 97, {"Series8", "Series5", "Series7", "Series9", "LineSeries6"}},
         }) {
        SCOPED_TRACE(c.button);
        // Each case gets a fresh window. All four commands start shown because Open writes 1 into
        // slots 91, 92, 96 and 97.
        TScatForm& window = Open();
        // The flag, button, menu item and every listed series must agree. A series is looked up in
        // the upper chart first, and in the lower chart otherwise.
        const auto shown = [&](bool expected) {
            EXPECT_EQ(Var.CommonSet[c.slot], expected ? 1 : 0);
            EXPECT_EQ(window.ToolButton(c.button)->isChecked(), expected);
            EXPECT_EQ(window.MenuItem(c.item)->isChecked(), expected);
            for (const char* name : c.series) {
                platform::Chart& chart =
                    window.ChartScat->findSeries(name) ? *window.ChartScat : *window.Chart2;
                EXPECT_EQ(Series(chart, name).active(), expected) << name;
            }
        };
        shown(true);
        // The button hides and the menu item shows again, which proves both paths toggle the same
        // state.
        window.ToolButton(c.button)->click();
        shown(false);
        window.MenuItem(c.item)->trigger();
        shown(true);
        // The window is released and deleted, so the next Open finds the new window at index 0.
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

TEST_F(ScatForm, GridPointSizeAndAutoScaleRedrawFromTheStoredPlot) {
    TScatForm& window = Open();
    // This count is taken before the grid, size and scale changes, and must be unchanged after all
    // of them.
    const auto pairs = Series(*window.ChartScat, "Series1").count();
    // The grid starts on through slot 93, so one trigger turns it off on all four axes.
    window.MenuItem("Grid1")->trigger();
    EXPECT_EQ(Var.CommonSet[93], 0);
    for (platform::Chart* chart : {window.ChartScat, window.Chart2})
        for (const platform::ChartAxis* axis : {&chart->leftAxis(), &chart->bottomAxis()})
            EXPECT_FALSE(axis->gridVisible());

    EXPECT_EQ(window.SpinEdit1->value(), 6);
    // One spin box change writes slot 90 and the pointer size of the point series in both charts.
    window.SpinEdit1->setValue(12);
    EXPECT_EQ(Var.CommonSet[90], 12);
    EXPECT_EQ(Series(*window.ChartScat, "Series1").style().pointerSize, 12);
    EXPECT_EQ(Series(*window.Chart2, "PointSeries1").style().pointerSize, 12);

    // Automatic: the whole record's resampled RR values widened by a twentieth each way.
    const double lo = Var.AutoScaleMin[GraphIndex(1, 1)], hi = Var.AutoScaleMax[GraphIndex(1, 1)];
    // Worked example: with lo 600 and hi 1000, the low end becomes 600 - 400/20 = 580. The high
    // end then widens by (1000 - 580)/20 = 21 to 1021, because it is measured from the already
    // widened low end. The same range serves both axes.
    const double widenedLo = lo - (hi - lo) / 20;
    EXPECT_DOUBLE_EQ(window.ChartScat->bottomAxis().minimum(), widenedLo);
    EXPECT_DOUBLE_EQ(window.ChartScat->leftAxis().maximum(), hi + (hi - widenedLo) / 20);
    // With autoscale off, both axes of the lower chart must take the fixed scale stored at
    // FormatIndex(1, 3), here 80 to 180.
    const auto fixed = static_cast<std::size_t>(FormatIndex(1, 3));
    Var.ScaleMin[fixed] = 80;
    Var.ScaleMax[fixed] = 180;
    // The box starts checked because YAutoScale was 1, so this click turns autoscale off.
    window.CheckSGAuto->click();
    EXPECT_EQ(Var.YAutoScale, 0);
    for (const platform::ChartAxis* axis :
         {&window.Chart2->leftAxis(), &window.Chart2->bottomAxis()}) {
        EXPECT_DOUBLE_EQ(axis->minimum(), Var.ScaleMin[fixed]);
        EXPECT_DOUBLE_EQ(axis->maximum(), Var.ScaleMax[fixed]);
    }
    EXPECT_EQ(Series(*window.ChartScat, "Series1").count(), pairs);
}

TEST_F(ScatForm, TheCrossCursorReadsOutTheAxisValues) {
    TScatForm& window = Open();
    platform::Chart& chart = *window.ChartScat;
    const QPoint inside = chart.plotRect().center();
    // The synthetic mouse move only positions the pointer. The read-out is driven by calling
    // ChartMouseMove for chart 1 with the same point.
    QTest::mouseMove(&chart, inside);
    window.ChartMouseMove(1, inside);
    // The expected read-out is the chart's own pixel-to-value mapping, formatted to three
    // decimals.
    const QPointF value = chart.pixelToValue(inside);
    EXPECT_EQ(Text(window, "Labelx"), QString::number(value.x(), 'f', 3));
    EXPECT_EQ(Text(window, "Labely"), QString::number(value.y(), 'f', 3));
    // Moving over chart 1 leaves chart 2's read-out at "cursor".
    EXPECT_EQ(Text(window, "Labelx2"), "cursor");
    // A point 5 px beyond the plot's bottom-right corner lies outside the plot, so both read-outs
    // return to "cursor".
    window.ChartMouseMove(1, chart.plotRect().bottomRight() + QPoint(5, 5));
    EXPECT_EQ(Text(window, "Labelx"), "cursor");
    EXPECT_EQ(Text(window, "Labely"), "cursor");
}

TEST_F(ScatForm, ARangeOfOnePairLeavesTheSpreadsEmptyAndDrawsNoEllipse) {
    // The range 0.5 to 2.0 holds a single pair. The spread indices stay blank while LabelC still
    // shows a value, and the ellipse and SD series get no points.
    TScatForm& window = Open("summary_finometer.OUT", 1, 0.5, 2.0);
    EXPECT_EQ(window.Analysis().graphs[0].pairCount, 1);
    for (const char* label :
         {"LabelSTD1", "LabelSTD2", "LabelCSI", "LabelCVI", "LabelArea", "LabelRR", "Labelss"})
        EXPECT_EQ(Text(window, label), "") << label;
    EXPECT_NE(Text(window, "LabelC"), "");
    for (const char* name : {"Series8", "Series5", "Series7", "Series9", "Series3"})
        EXPECT_EQ(Series(*window.ChartScat, name).count(), 0) << name;
}

TEST_F(ScatForm, ADisplaySetRecoloursTheSeries) {
    TScatForm& window = Open();
    // Presentation2 selects display set 2. The expected fill and border colours come from its
    // entries 53 and 63, and Series4's colour from entry 65.
    window.MenuItem("Presentation2")->trigger();
    const DisplaySet& set = Var.DisplaySets[2];
    const ChartSeries& points = Series(*window.Chart2, "PointSeries1");
    EXPECT_EQ(points.style().pointerFill, platform::ColorFromDisplaySet(set[53]));
    EXPECT_EQ(points.style().pointerBorder, platform::ColorFromDisplaySet(set[63]));
    // The Presentation set widens the identity, SD and ellipse lines.
    EXPECT_EQ(Series(*window.ChartScat, "Series2").style().lineWidth, 2);
    EXPECT_EQ(Series(*window.Chart2, "LineSeries3").style().lineWidth, 2);
    EXPECT_EQ(Series(*window.Chart2, "LineSeries7").style().lineWidth, 2);
    EXPECT_EQ(Series(*window.ChartScat, "Series4").color(), platform::ColorFromDisplaySet(set[65]));
}

TEST_F(ScatForm, TheSaveDialogsFilterChoosesTheLayoutAndIsRememberedForTheNextExport) {
    // Only the range 5 to 20 is exported, which is what the golden files hold.
    TScatForm& window = Open("summary_finometer.OUT", 1, 5, 20);
    struct Case {
        int filter;
        const char* golden;
    };
    // The first dialog must offer filter 1, the value Open placed in slot 98. Each later dialog
    // must offer the filter chosen last.
    int remembered = 1;
    for (const Case& c :
         {Case{2, "poincare_finometer_pairs.txt"}, Case{3, "poincare_finometer_noheader.txt"}}) {
        SCOPED_TRACE(c.golden);
        const QString path = dir.filePath(c.golden);
        // The answer is queued before the trigger that opens the dialog.
        dialogs->saveAnswers.push_back(platform::FileChoice{path, c.filter});
        window.MenuItem("FileSaveAsItem")->trigger();
        const platform::FileRequest& request = dialogs->saveRequests.back();
        EXPECT_EQ(request.filterIndex, remembered);
        EXPECT_EQ(request.filters,
                  (QStringList{"Poincare Analysis files (*.txt)", "Poincare Plot files (*.txt)",
                               "Poincare Plot files - NO Header (*.txt)"}));
        EXPECT_EQ(request.defaultSuffix, "txt");
        EXPECT_EQ(request.folder, dir.path());
        // The chosen filter is stored in slot 98 as soon as the export is done.
        EXPECT_EQ(Var.CommonSet[98], c.filter);
        // The written file must match the golden file byte for byte.
        EXPECT_EQ(ReadWholeFile(path.toStdString()), ReadWholeFile(testing::FixturePath(c.golden)));
        remembered = c.filter;
    }
    // No message box means that both exports succeeded.
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ScatForm, TheIndicesLayoutWritesTheCaptionsAsShown) {
    TScatForm& window = Open();
    const QString path = dir.filePath("indices.txt");
    dialogs->saveAnswers.push_back(platform::FileChoice{path, 1});
    // Filter 1 writes the indices layout. Here the export goes through the SbSaveAs button rather
    // than the menu item.
    window.ToolButton("SbSaveAs")->click();
    EXPECT_EQ(ReadWholeFile(path.toStdString()),
              ReadWholeFile(testing::FixturePath("poincare_finometer_indices.txt")));
}

TEST_F(ScatForm, AFailedExportShowsTheErrorBoxAndLeavesNoFile) {
    TScatForm& window = Open();
    // The "missing" folder is never created, so writing the file fails.
    const QString path = dir.filePath("missing/poincare.txt");
    dialogs->saveAnswers.push_back(platform::FileChoice{path, 2});
    window.ToolButton("SbSaveAs")->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Error);
    EXPECT_FALSE(QFileInfo::exists(path));
    // Nothing may remain in the results directory, not even a hidden file.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // No override cursor may be left after the failure.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ScatForm, PreferencesFillTheScatterogramPageAndOkRedrawsInTheCustomSet) {
    testing::SettingsWindowGuard settings;
    TScatForm& window = Open();
    // Entries 58 and 66 of set 2 are changed before the set is selected. The page must then show
    // them as CombosGrad1 index 2 and a checked CheckBox6.
    Var.DisplaySets[2][58] = 2;
    Var.DisplaySets[2][66] = 1;
    window.MenuItem("Presentation2")->trigger();
    // The page shows the active set; outside the Custom set only Cancel closes it.
    dialogs->execAnswers.push_back(testing::SettingsCancel([](TDesktopForm& shown) {
        EXPECT_EQ(TDesktopForm::SwatchValue(*shown.findChild<QLineEdit*>("Edit26")),
                  Var.DisplaySets[2][53]);
        EXPECT_TRUE(shown.findChild<QCheckBox*>("CheckBox6")->isChecked());
        EXPECT_EQ(shown.findChild<QComboBox*>("CombosGrad1")->currentIndex(), 2);
        EXPECT_FALSE(shown.ButtonOK->isEnabled());
    }));
    window.Preferences1Click();
    // Preferences opens settings page 9 on the active set, here set 2.
    EXPECT_EQ(Var.SettingsPage, 9);
    EXPECT_EQ(Var.ActiveDisplaySet, 2);

    // In the Custom set OK stores the page, and the plot is drawn with it.
    window.MenuItem("Custom2")->trigger();
    Var.DisplaySets[3][66] = 0;
    dialogs->execAnswers.push_back(testing::SettingsOK(
        [](TDesktopForm& shown) { shown.findChild<QCheckBox*>("CheckBox6")->setChecked(true); }));
    window.Preferences1Click();
    EXPECT_EQ(Var.ActiveDisplaySet, 3);
    EXPECT_EQ(Var.DisplaySets[3][66], 1);
    // After OK the plot is redrawn with the stored page, which widens Series3 to 2.
    EXPECT_EQ(Series(*window.ChartScat, "Series3").style().lineWidth, 2);
}

TEST_F(ScatForm, TheReportPrintsBothChartsAndTheirIndicesOnA4AndLetter) {
    // BothReportPapers gives, for each paper, an output file, a report format and the page size
    // the PDF must have.
    for (const testing::ReportPaperCase& c : testing::BothReportPapers("poincare", false)) {
        SCOPED_TRACE(c.file.toStdString());
        TScatForm& window = Open();
        Var.ReportFormat = c.reportFormat;
        const QString pdf = dir.filePath(c.file);
        // The print path's save dialog is answered with the PDF file name.
        dialogs->saveAnswers.push_back(platform::FileChoice{pdf, 1});
        window.ToolButton("SbPrint")->click();
        testing::KeepFile(pdf);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        EXPECT_TRUE(testing::SinglePageOf(pdf, c.points));
        // simplified() collapses whitespace, so phrases broken across PDF lines still match.
        const QString text = testing::PdfText(pdf).simplified();
        // "from 0 to 30.5 s" is the span of the whole record that Open loads by default.
        for (const char* expected :
             {"Poincare Analysis", "SUMMARY_FINOMETER.OUT", "from 0 to 30.5 s", "RR Interval",
              "Systolic Blood Pressure",
              "SD1 abs.:", "dRRt/dRRr:", "dSPr norm.:", "Ellipse Area:", "R^2:", "67.909",
              "13302.491", "ms^2", "mmHg^2", "118.000", "RRn+1 (ms)", "SPn (mmHg)"})
            EXPECT_TRUE(text.contains(expected)) << expected;
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

TEST_F(ScatForm, TheReportChartsAreSquaresWithTheirMemosBesideThem) {
    TScatForm& window = Open();
    // Both report formats are laid out on the same window, one after the other.
    for (int32_t format : {0, 1}) {
        Var.ReportFormat = format;
        const auto layout = window.PrintForm1Click();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->orientation(), platform::PaperOrientation::Portrait);
        const QRectF first = layout->chart("QRChart1").geometry;
        const QRectF second = layout->chart("QRChart2").geometry;
        // The first chart must be square, and the second chart must lie wholly below it.
        EXPECT_DOUBLE_EQ(first.width(), first.height());
        EXPECT_GT(second.top(), first.bottom());
        // Memos 1 to 3 must start at or right of the first chart's right edge. Memo 4 must start
        // no higher than the second chart.
        for (const char* memo : {"QRMemo1", "QRMemo2", "QRMemo3"})
            EXPECT_GE(layout->memo(memo).geometry.left(), first.right()) << memo;
        EXPECT_GE(layout->memo("QRMemo4").geometry.top(), second.top());
        // Memo 5 must hold exactly 16 lines.
        EXPECT_EQ(layout->memo("QRMemo5").lines.size(), 16);
        // No item may reach past the band width. The 1e-9 allows for floating-point rounding of
        // millimetre values.
        for (const auto& band : layout->bands())
            for (const auto& item : band->items())
                EXPECT_LE(item->geometry.right(), layout->bandWidthMm() + 1e-9)
                    << item->objectName().toStdString();
    }
}

TEST_F(ScatForm, PreferencesEditItsPageOfTheCustomSetAndRestyleTheCharts) {
    testing::SettingsWindowGuard settings;
    // The shared helper runs Preferences on page 9, using field Edit25 and entry 51 of the Custom
    // set.
    testing::ExpectPreferencesRestyleThePanel(Open(), *dialogs, 9, "Edit25", 51);
}

// Both value panels show every value whole, the cursor read-out among them, also when a
// systolic value of 1E30 makes the indices some 30 digits long: such values take the width
// they need, inside the window or within reach of its scroll bars.
TEST_F(ScatForm, TheValuePanelsShowEveryValueWhole) {
    // Each systolic case is applied through adjust, so its values are in the recording before the
    // window analyses it.
    for (const testing::SystolicCase& c : testing::kSystolicCases) {
        SCOPED_TRACE(c.name);
        // The main window is resized before Open, so the new window is laid out at 1280 x 800.
        main->resize(1280, 800);
        TScatForm& window =
            Open("summary_finometer.OUT", 1, 0, -1, [&] { testing::ApplySystolic(c); });
        QCoreApplication::processEvents();
        // Replotting first makes plotRect match the layout. Moving the cursor over chart 2 then
        // fills its read-out labels, which must fit as well.
        window.Chart2->replot();
        window.ChartMouseMove(2, window.Chart2->plotRect().center());
        QCoreApplication::processEvents();
        const QString sd1 = Text(window, PoincareValueLabelName(PoincareIndex::SD1, 2).c_str());
        // c.longest is the least length graph 2's SD1 must reach, which proves the case's values
        // reached the label.
        EXPECT_GE(sd1.size(), c.longest) << sd1.toStdString();
        for (const char* name : {"PanelValues", "Panel5"}) {
            const auto* panel = window.findChild<QWidget*>(name);
            ASSERT_NE(panel, nullptr);
            testing::ExpectLabelsWhole(*panel, 0);
            // Each panel must be reachable inside the window or through its scroll bars.
            testing::ExpectReachable(*panel, window);
        }
    }
}

// Three systolic values of 1E30 make the lower graph's indices some 30 digits long: they stay
// whole on one line, the value panels scroll sideways for them, and both charts keep at least
// three quarters of the size they have beside ordinary values. The line of identity crosses the
// chart of the huge values as it crosses an ordinary one.
TEST_F(ScatForm, ExtremeValuesLeaveTheChartsTheirRoomAndTheirLineOfIdentity) {
    // Beats 3, 10 and 20 of series 3 get 1e30 in both the beat series and the resampled series.
    const auto extreme = [] {
        for (const std::size_t beat : {3u, 10u, 20u})
            Var.BeatSeries[3][beat] = Var.ResampledSeries[3][beat] = 1e30f;
    };
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800)}) {
        // The ordinary run's chart sizes, one per graph, are the reference for the huge run at the
        // same window size. The false-then-true loop order fills them first.
        std::array<QSize, 2> ordinary{};
        for (const bool huge : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width()) + (huge ? ", 1E30" : ", ordinary"));
            main->resize(size);
            TScatForm& window = Open("summary_finometer.OUT", 1, 0, -1,
                                     huge ? std::function<void()>(extreme) : nullptr);
            QCoreApplication::processEvents();
            const QString sd1 = Text(window, PoincareValueLabelName(PoincareIndex::SD1, 2).c_str());
            // The huge run needs an SD1 of at least 28 characters, and the ordinary run at least
            // 4.
            EXPECT_GE(sd1.size(), huge ? 28 : 4) << sd1.toStdString();
            for (std::size_t g = 0; g < 2; ++g) {
                SCOPED_TRACE(g + 1);
                platform::Chart& chart = g == 0 ? *window.ChartScat : *window.Chart2;
                if (!huge) ordinary[g] = chart.size();
                // Integer three quarters: an ordinary 800 x 600 chart allows no less than 600 x
                // 450.
                EXPECT_GE(chart.width(), ordinary[g].width() * 3 / 4);
                EXPECT_GE(chart.height(), ordinary[g].height() * 3 / 4);
                chart.replot();
                const ChartSeries& identity = Series(chart, g == 0 ? "Series2" : "Series12");
                ASSERT_TRUE(identity.active());
                ASSERT_EQ(identity.count(), 2);
                const QRectF plot = chart.plotRect();
                // Each end of the identity line is mapped to pixels and clamped to the plot
                // rectangle, so only the part inside the plot counts.
                const auto inPlot = [&](int end) {
                    const QPointF pixel = chart.valueToPixel({identity.x(end), identity.y(end)});
                    return QPointF(std::clamp(pixel.x(), plot.left(), plot.right()),
                                   std::clamp(pixel.y(), plot.top(), plot.bottom()));
                };
                // The inside part must be longer than half the plot width. A line squeezed into a
                // corner by the huge axis range would fail this.
                EXPECT_GT(QLineF(inPlot(0), inPlot(1)).length(), plot.width() / 2);
            }
            for (const char* name : {"PanelValues", "Panel5"}) {
                const auto* panel = window.findChild<QWidget*>(name);
                ASSERT_NE(panel, nullptr);
                // Every label in the panel must keep its words unbroken.
                for (const QLabel* label : panel->findChildren<QLabel*>())
                    testing::ExpectWordsWhole(*label);
                testing::ExpectReachable(*panel, window);
            }
            // The window is released and deleted, so the next size or value case opens a new
            // window at index 0.
            window.Release();
            testing::ProcessDeferredDeletes();
        }
    }
}

}  // namespace
}  // namespace zelt
