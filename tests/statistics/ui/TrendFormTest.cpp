// The trend window opened through the main window's launcher: its charts and panel, the display
// toggles and their common-set slots, measurement mode with its command lock and read-out, the
// autoscale box, the export through Save As and both reports on A4 and Letter.
#include "statistics/ui/TrendForm.h"

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/ui/ProgramPrinter.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ReachableWidgets.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/SettingsWindow.h"
#include "gui_support/TimeAxisLabels.h"
#include "gui_support/WholeLabels.h"
#include "platform/Chart.h"
#include "platform/Report.h"
#include "statistics/SummaryStatisticsFixture.h"
#include "statistics/TrendFits.h"

namespace zelt {
namespace {

using platform::MsgIcon;
using testing::FakeMainWindow;

// Returns the label's text, or "<no NAME>" when no child of that name exists, so a missing label
// fails the comparison with a readable message instead of dereferencing null.
QString LabelText(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QString("<no " + QString(name) + ">");
}

// Shows the layout the preview was asked for instead of a window.
class RecordingPreview final : public platform::ReportPreviewInterface {
  public:
    // The vector is not owned; it must outlive every call to Show, since each call appends to it.
    explicit RecordingPreview(std::vector<QStringList>* memos) : memos_(memos) {}
    // Records one entry per request: for each of QRMemo1 and QRMemo2 present in the layout, the
    // memo's name followed by its lines. A graphs report holding only QRMemo2 gives {"QRMemo2",
    // first line, ...}. Returning nullptr means no preview window ever appears.
    QWidget* Show(platform::ReportPrinter& printer) override {
        QStringList lines;
        for (const char* name : {"QRMemo1", "QRMemo2"})
            if (auto* memo = printer.layout().find<platform::ReportMemo>(name))
                lines << name << memo->lines;
        memos_->push_back(lines);
        return nullptr;
    }
    // The modal path goes through Show as well, so both kinds of preview land in the same record.
    QWidget* ShowModal(platform::ReportPrinter& printer) override { return Show(printer); }

  private:
    // Borrowed pointer to the test's list of recorded memos.
    std::vector<QStringList>* memos_;
};

// Each test gets its own temporary folder, scripted file dialogs, fake printers and a fresh main
// window; the global Var and the program printer are reset around it.
class TrendForm : public ::testing::Test {
  protected:
    // The program printer is reset before the main window exists, so the window never sees a
    // printer left by an earlier test.
    TrendForm() {
        ResetProgramPrinter();
        main = std::make_unique<FakeMainWindow>();
    }
    // Order matters: the main window goes first so its windows are scheduled for deletion, the
    // deferred deletes then actually run, and only afterwards are the printer and the global Var
    // reset.
    ~TrendForm() override {
        main.reset();
        testing::ProcessDeferredDeletes();
        ResetProgramPrinter();
        ResetVariable();
    }

    // The fixture recording with 5-second segments, zoomed to 2.5..20 s unless `zoomed` is
    // false, opened through the main window's Trend launcher.
    TTrendForm& Open(bool zoomed = true, const std::function<void()>& adjust = {}) {
        // Loads the fixture recording, with 5-second segments.
        testing::LoadSummaryFixture("summary_finometer.OUT", 1, 5);
        // The zoom publishes 2.5..20 s as the range and marks it active; the window's title,
        // bottom axis and range labels all follow from this.
        if (zoomed) {
            testing::PublishRange(2.5, 20);
            Var.ZoomActive = 1;
        }
        // Loaded before the slot loop, so the values written to slots 47, 48, 49 and 52 replace
        // whatever the installed sets hold there.
        testing::LoadInstalledDisplaySets();
        // Source, the whole-record, range and segment lines shown; no grid, no time segments.
        for (int slot : {47, 48, 49, 52}) Var.CommonSet[static_cast<std::size_t>(slot)] = 1;
        // The reports print this file name's last part in capitals, as REST-1.OUT.
        Var.DataFileName = "/data/Rest-1.out";
        // The Save As dialog is expected to open in this folder, which is the fixture's temporary
        // directory.
        Var.ResultsDir = dir.path().toStdString();
        Var.YAutoScale = 1;
        // Runs after every default above, so a test can override any of them, even the CommonSet
        // slots or the data itself.
        if (adjust) adjust();
        main->Trend1Click();
        // Takes the first open window; at() throws if none is open, and a window of another type
        // raises the logic_error.
        auto* window = dynamic_cast<TTrendForm*>(main->OpenWindows().at(0));
        if (!window) throw std::logic_error("no trend window");
        // Cleared so that a test sees only the main-window calls made after the window opened.
        main->calls.clear();
        return *window;
    }

    // The named series must exist on that graph; findSeries' result is dereferenced unchecked.
    platform::ChartSeries& Series(TTrendForm& window, int graph, const char* name) {
        return *window.Graph(graph)->findSeries(name);
    }

    // Queues the save answer before the click, because the print triggered by the button asks for
    // a file name at once; the file is kept afterwards and its path returned for inspection.
    QString PrintTo(QAbstractButton* button, const QString& name) {
        dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath(name), 1});
        button->click();
        testing::KeepFile(dir.filePath(name));
        return dir.filePath(name);
    }

    // Holds the results folder and every exported or printed file of the test.
    QTemporaryDir dir;
    testing::ScriptedDialogsGuard dialogs;
    testing::FakePrintSystemGuard printers;
    // Released explicitly in the destructor body, before the guards declared above it are
    // destroyed.
    std::unique_ptr<FakeMainWindow> main;
};

TEST_F(TrendForm, OpensWithItsChartsSeriesCommandsAndCaptions) {
    TTrendForm& window = Open();
    EXPECT_EQ(window.windowTitle(), "Trend");
    // The window lives in an MDI sub-window, which opens maximized.
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(window.parentWidget())->isMaximized());
    EXPECT_TRUE(window.MenuItem("Trend1")->isChecked());
    EXPECT_EQ(window.Graph(1)->objectName(), "ChartTrend");
    EXPECT_EQ(window.Graph(2)->objectName(), "Chart2");
    struct SeriesCase {
        const char* graph1;
        const char* graph2;
        const char* title;
        bool inLegend;
    };
    // Each row pairs a Graph1 series with its Graph2 counterpart; both carry the same title,
    // trailing blanks included. The last two rows have no title and stay out of the legend.
    for (const SeriesCase& c :
         {SeriesCase{"Series4", "FastLineSeries1", "Source                 ", true},
          SeriesCase{"Series3", "Series5", "All Data                ", true},
          SeriesCase{"Series6", "LineSeries3", "Zoomed Data    ", true},
          SeriesCase{"Series2", "LineSeries2", "Segm. Data        ", true},
          SeriesCase{"Series1", "PointSeries1", "", false},
          SeriesCase{"Series7", "VolumeSeries1", "", false}}) {
        SCOPED_TRACE(c.graph1);
        for (int graph : {1, 2}) {
            platform::ChartSeries& series = Series(window, graph, graph == 1 ? c.graph1 : c.graph2);
            EXPECT_EQ(series.title(), c.title);
            EXPECT_EQ(series.showInLegend(), c.inLegend);
        }
    }
    // The title carries the zoom range published by Open and the name of the curve fit.
    EXPECT_EQ(window.Graph(1)->title(),
              "Analysis from 2.5 s to 20 s\nCurvefit Equation: Linear  Y = A + B*X");
    EXPECT_EQ(window.Graph(2)->leftAxis().title(), "Heart Rate (bpm)");
    EXPECT_EQ(window.Graph(1)->bottomAxis().title(), "Time (s)");
    // While zoomed, the bottom axis spans only the range, 2.5 to 20 s.
    EXPECT_EQ(window.Graph(1)->bottomAxis().minimum(), 2.5);
    EXPECT_EQ(window.Graph(1)->bottomAxis().maximum(), 20);

    // All of these must be enabled at opening; sbZoomed only is so because the window opened
    // zoomed.
    const std::map<QString, QString> buttons = {{"sbCel", "Trend of Whole File"},
                                                {"sbZoomed", "Trend of Zoomed File"},
                                                {"sbSeg", "Trend of Segments"},
                                                {"sbTimeD", "Tachogram"},
                                                {"sbShowSeg", "Show Time Segments"},
                                                {"sbValues", "Measurement ON/OFF"},
                                                {"SpeedButton3", "Print Trend Statistics"},
                                                {"SpeedButton4", "Print Trend Statistics Preview"}};
    for (const auto& [name, hint] : buttons) {
        ASSERT_NE(window.ToolButton(name), nullptr) << name.toStdString();
        EXPECT_EQ(window.ToolButton(name)->toolTip(), hint);
        EXPECT_TRUE(window.ToolButton(name)->isEnabled()) << name.toStdString();
    }
    QStringList show;
    for (QAction* item : window.findChild<QMenu*>("Show1")->actions()) show << item->text();
    // Empty strings are the menus' separators.
    EXPECT_EQ(show, (QStringList{"&Trend (Whole File)", "T&rend (Zoomed File)", "&Segmented Trend",
                                 "T&achogram", "Time Seg&ments", "", "&Grid"}));
    QStringList file;
    for (QAction* item : window.findChild<QMenu*>("File1")->actions()) file << item->text();
    EXPECT_EQ(file, (QStringList{"Open", "", "&Save As...", "Save Graph1 as &BMP File",
                                 "&Copy Graph1 to Clipboard", "", "&Print Graphs",
                                 "Ptrint Trend Statistics", "Prin&t Graph1 as Slide",
                                 "Print Graphs Pre&view", "Print Trend Statististics Preview",
                                 "P&rinter Setup", "", "Clo&se", "", "E&xit"}));
    EXPECT_EQ(window.CheckYAuto->text(), "Y AutoScale");
    EXPECT_TRUE(window.CheckYAuto->isChecked());
    // Once set, the Y AutoScale box reacts to clicks; the autoscale test shows that a value of 0
    // makes it do nothing.
    EXPECT_EQ(Var.AutoScaleBoxReady, 1);
    testing::KeepPicture(*main, "trend-window.png");
}

TEST_F(TrendForm, TheChartEditorItemsCarryTheirOwnNamesAndOpenOnTheirGraph) {
    testing::ExpectChartEditorItems(Open(), dialogs, "ChartEditor1", "Graph1ChartEditor1",
                                    "Graph2ChartEditor1");
}

// The legend under each chart shows its frame whole: above the lower chart, which overlaps the
// upper by a pixel row, and above the window's bottom edge.
TEST_F(TrendForm, TheLegendsShowWholeAboveTheLowerChartAndTheWindowEdge) {
    TTrendForm& window = Open();
    // Three window sizes, one of them with an odd height of 767, since rounding in the layout can
    // push the legend one row down.
    for (const QSize size : {QSize(1280, 800), QSize(1100, 720), QSize(1024, 767)}) {
        main->resize(size);
        QCoreApplication::processEvents();
        // The top of the lower chart, in the trend window's coordinates.
        const int lowerTop = window.Graph(2)->mapTo(&window, QPoint(0, 0)).y();
        for (int graph : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << size.height() << " graph " << graph);
            platform::Chart& chart = *window.Graph(graph);
            chart.replot();
            auto* plot = chart.findChild<QCustomPlot*>();
            ASSERT_NE(plot, nullptr);
            // An immediate replot lays the legend out now, so outerRect reflects the current size.
            plot->replot(QCustomPlot::rpImmediateRefresh);
            ASSERT_TRUE(plot->legend->visible());
            const int legendBottom =
                chart.mapTo(&window, QPoint(0, plot->legend->outerRect().bottom())).y();
            // Graph1's legend must end above row lowerTop-1, the row the lower chart overlaps;
            // Graph2's must end above the window's last row, height-1. The comparison is strict.
            const int shownBottom = graph == 1 ? lowerTop - 1 : window.height() - 1;
            EXPECT_LT(legendBottom, shownBottom);
        }
    }
}

TEST_F(TrendForm, InHoursMinutesAndSecondsTheTimesCountDays) {
    // HmsAxis switches the time axes to h:m:s; slot 101 of the common set is set along with it.
    TTrendForm& window = Open(true, [] {
        Var.HmsAxis = 1;
        Var.CommonSet[101] = 1;
    });
    const platform::ChartAxis& axis = window.Graph(2)->bottomAxis();
    EXPECT_EQ(axis.title(), "Time (h:m:s)");
    EXPECT_TRUE(axis.timeOfDayLabels());
    // Times become fractions of a day: 20 s gives 20/86400, about 0.000231.
    EXPECT_DOUBLE_EQ(axis.maximum(), 20 / 86400.0);
    const platform::ChartSeries& segments = Series(window, 2, "LineSeries2");
    // The segment line's second point is the end of the first shown segment, 10 s, so its x is
    // 10/86400.
    EXPECT_DOUBLE_EQ(segments.x(1), 10 / 86400.0);
    // The values are still those of the lines over seconds.
    EXPECT_DOUBLE_EQ(segments.y(1), TrendTables.Graph(2).segments[0]->ValueAt(10));
    // The Source's first point lies at 0.5 s, converted the same way.
    EXPECT_DOUBLE_EQ(Series(window, 1, "Series4").x(0), 0.5 / 86400.0);
    testing::ExpectTimeAxisLabels(*window.Graph(2), 86400.0);
}

TEST_F(TrendForm, ThePanelShowsTheWholeRecordAndTheRangeWhileZoomed) {
    TTrendForm& window = Open();
    // Whole-record and range values of both graphs as the panel prints them, with three decimals.
    const std::map<const char*, const char*> values = {
        {"LabelAA", "796.798"}, {"LabelSS", "67.004"}, {"LabelBB2", "-0.022"},
        {"LabelAZ", "790.557"}, {"LabelRZ", "0.007"},  {"LabelSZ2", "6.499"}};
    for (const auto& [name, text] : values) EXPECT_EQ(LabelText(window, name), text) << name;
    // While zoomed, the range values are visible and their captions enabled.
    EXPECT_TRUE(window.findChild<QLabel*>("LabelAZ")->isVisibleTo(&window));
    EXPECT_TRUE(window.findChild<QLabel*>("LabelAZc")->isEnabled());
    // Until measurement mode the segment labels are hidden and their captions disabled.
    EXPECT_FALSE(window.findChild<QLabel*>("LabelA")->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QLabel*>("LabelAS")->isEnabled());
    EXPECT_FALSE(window.findChild<QLabel*>("LabelNear")->isEnabled());

    // A second window opened without zoom.
    TTrendForm& whole = Open(false);
    // Without zoom, the range labels are hidden, their captions are disabled, the zoomed commands
    // are disabled and the zoomed series is inactive.
    EXPECT_FALSE(whole.findChild<QLabel*>("LabelAZ")->isVisibleTo(&whole));
    EXPECT_FALSE(whole.findChild<QLabel*>("LabelAZc")->isEnabled());
    EXPECT_FALSE(whole.ToolButton("sbZoomed")->isEnabled());
    EXPECT_FALSE(whole.MenuItem("Trend2")->isEnabled());
    EXPECT_FALSE(Series(whole, 1, "Series6").active());
}

// The value panel shows every value whole: an ordinary recording, and one whose systolic
// pressures are some 1E30 times larger (coefficients of 30 and more digits), whole-record,
// range and segment values alike.
TEST_F(TrendForm, ThePanelShowsEveryValueWhole) {
    struct Case {
        const char* name;
        float scale;        // of the systolic pressures
        int coefficientA2;  // characters of the lower coefficient A, at least
    };
    // The second case multiplies every systolic value by 1e28; the expected length of at least 30
    // characters follows from that scale.
    for (const Case& c : {Case{"ordinary", 1, 5}, Case{"systolic times 1E28", 1e28f, 30}}) {
        SCOPED_TRACE(c.name);
        TTrendForm& window = Open(true, [&] {
            // Graph2 shows column 3. Both its beat values and its resampled values are scaled, so
            // the fits and the drawn lines agree.
            Var.Channel2 = 3;
            for (BeatArray* series : {&Var.BeatSeries[3], &Var.ResampledSeries[3]})
                for (float& value : *series) value *= c.scale;
        });
        // A fixed size, so that reachability and whole labels are judged on a known layout.
        main->resize(1280, 800);
        QCoreApplication::processEvents();
        // Measurement mode must be on, or the mouse selects nothing.
        window.ToolButton("sbValues")->click();
        const platform::ChartSeries& marks = Series(window, 1, "Series1");
        ASSERT_GT(marks.count(), 1);
        // Moving the mouse onto the pixel of mark 1 selects segment 1 and fills the segment
        // read-out.
        emit window.Graph(1)->mouseMoved(
            window.Graph(1)->valueToPixel({marks.x(1), marks.y(1)}).toPoint());
        ASSERT_EQ(window.SelectedSegment(), 1);
        QCoreApplication::processEvents();
        const auto* panel = window.findChild<QWidget*>("Panel3");
        ASSERT_NE(panel, nullptr);
        // The lower coefficient A must not be cut short, for example 5 characters as in "5.000",
        // or at least 30 characters for the scaled pressures.
        EXPECT_GE(panel->findChild<QLabel*>("LabelAA2")->text().size(), c.coefficientA2);
        // Inside the window, or within reach of its scroll bars where the values are long.
        testing::ExpectReachable(*panel, window);
        testing::ExpectLabelsWhole(*panel, 0);
        // Measurement mode is switched off again before the next case opens a new window.
        window.ToolButton("sbValues")->click();
    }
}

// The segment under the mouse may have longer values than the whole record (a systolic value
// of 1E30 weighs more in a few beats than in all): the panel widens for them at once, before
// anything else lays the window out.
TEST_F(TrendForm, TheSegmentReadOutWidensThePanelAtOnce) {
    // Opened unzoomed, so the panel is first sized for whole-record values. Case 1 of the systolic
    // cases is applied to column 3, which Graph2 shows.
    TTrendForm& window = Open(false, [] {
        Var.Channel2 = 3;
        testing::ApplySystolic(testing::kSystolicCases[1]);
    });
    window.ToolButton("sbValues")->click();
    const platform::ChartSeries& marks = Series(window, 1, "Series1");
    ASSERT_GT(marks.count(), 1);
    // The whole-record coefficient, captured before any segment is selected.
    const QString whole = window.findChild<QLabel*>("LabelAA2")->text();
    emit window.Graph(1)->mouseMoved(
        window.Graph(1)->valueToPixel({marks.x(0), marks.y(0)}).toPoint());
    ASSERT_EQ(window.SelectedSegment(), 0);
    // The segment's value must be longer than the whole-record one, or the test would not exercise
    // any widening.
    ASSERT_GT(window.findChild<QLabel*>("LabelA2")->text().size(), whole.size());
    // No events are processed before this check, so the panel must widen inside the mouse handler
    // itself.
    testing::ExpectLabelsWhole(*window.findChild<QWidget*>("Panel3"), 0);
}

TEST_F(TrendForm, TheLinesFollowTheFits) {
    TTrendForm& window = Open();
    const TrendGraphFits& fits = TrendTables.Graph(1);
    const platform::ChartSeries& whole = Series(window, 1, "Series3");
    // The whole-record line has two points, its second at the record's end, with the value the fit
    // gives there.
    ASSERT_EQ(whole.count(), 2);
    EXPECT_EQ(whole.x(1), Var.RecordDuration);
    EXPECT_DOUBLE_EQ(whole.y(1), fits.whole->ValueAt(Var.RecordDuration));
    const platform::ChartSeries& range = Series(window, 2, "LineSeries3");
    ASSERT_EQ(range.count(), 2);
    // The range line starts at the time of the range's first beat.
    EXPECT_EQ(range.x(0), Var.BeatTime[static_cast<std::size_t>(Var.RangeFirstBeat)]);
    // Segments 1 to 3 (5..20 s), each from its start to its end.
    const platform::ChartSeries& segments = Series(window, 1, "Series2");
    // Three segments with two points each give 6 points, from 5 s to 20 s. The third point, at 10
    // s, lies on fits.segments[1].
    ASSERT_EQ(segments.count(), 6);
    EXPECT_EQ(segments.x(0), 5);
    EXPECT_EQ(segments.x(5), 20);
    EXPECT_DOUBLE_EQ(segments.y(2), fits.segments[1]->ValueAt(10));
    // Time-segment marks every 5 s over the whole record, as high as the Source.
    const platform::ChartSeries& marks = Series(window, 1, "Series7");
    // Over the 30.5 s record, marks every 5 s fall at 0, 5, 10, 15, 20, 25 and 30, which makes 7.
    EXPECT_EQ(marks.count(), 7);
    EXPECT_EQ(marks.y(3), Series(window, 1, "Series4").maxY());
    // The Source has one point per resampled sample.
    EXPECT_EQ(Series(window, 1, "Series4").count(), Var.ResampledCount);
}

TEST_F(TrendForm, TogglesSwitchTheSeriesAndRoundTripThroughTheCommonSet) {
    TTrendForm& window = Open(true, [] {
        // Clears slots 47..52 after Open's defaults, so every toggle starts off.
        for (int slot = 47; slot <= 52; ++slot) Var.CommonSet[static_cast<std::size_t>(slot)] = 0;
    });
    EXPECT_FALSE(Series(window, 1, "Series3").active());
    window.ToolButton("sbCel")->click();
    EXPECT_TRUE(Series(window, 1, "Series3").active());
    EXPECT_TRUE(Series(window, 2, "Series5").active());
    EXPECT_TRUE(window.MenuItem("TrendWholeFile1")->isChecked());
    // The whole-file toggle writes its state straight into slot 47.
    EXPECT_EQ(Var.CommonSet[47], 1);

    // Menu items and tool buttons drive the same state: the menu item checks the button and shows
    // the line on Graph2 as well.
    window.MenuItem("SegmentedTrend1")->trigger();
    EXPECT_TRUE(window.ToolButton("sbSeg")->isChecked());
    EXPECT_TRUE(Series(window, 2, "LineSeries2").active());
    window.MenuItem("Trend2")->trigger();
    EXPECT_TRUE(Series(window, 1, "Series6").active());
    window.ToolButton("sbTimeD")->click();
    EXPECT_TRUE(Series(window, 1, "Series4").active());
    // The menu item turns off what the button turned on.
    window.MenuItem("TimeDiagram1")->trigger();
    EXPECT_FALSE(Series(window, 1, "Series4").active());
    window.ToolButton("sbShowSeg")->click();
    EXPECT_TRUE(Series(window, 2, "VolumeSeries1").active());
    window.MenuItem("Grid1")->trigger();
    EXPECT_TRUE(window.Graph(2)->bottomAxis().gridVisible());
    EXPECT_EQ(Var.CommonSet[51], 1);
    // Slot 49, the Source, was switched on and then off, so it ends at 0; slot 51, the grid, ends
    // at 1.
    const std::vector<int32_t> expected = {1, 1, 0, 1, 1, 1};  // slots 47..52
    EXPECT_EQ(std::vector<int32_t>(Var.CommonSet.begin() + 47, Var.CommonSet.begin() + 53),
              expected);

    // The next window reads them back.
    const DisplaySet common = Var.CommonSet;
    TTrendForm& next = Open(true, [&] { Var.CommonSet = common; });
    for (const char* button : {"sbCel", "sbZoomed", "sbSeg", "sbShowSeg"})
        EXPECT_TRUE(next.ToolButton(button)->isChecked()) << button;
    EXPECT_FALSE(next.ToolButton("sbTimeD")->isChecked());
    EXPECT_TRUE(next.MenuItem("Grid1")->isChecked());
    EXPECT_TRUE(next.Graph(1)->leftAxis().gridVisible());
}

// Every button and menu item of the window with its enabled state.
std::map<QString, bool> CommandStates(const TTrendForm& window) {
    std::map<QString, bool> states;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->objectName().isEmpty()) states[button->objectName()] = button->isEnabled();
    for (const QAction* item : window.findChildren<QAction*>())
        if (!item->objectName().isEmpty()) states["item " + item->objectName()] = item->isEnabled();
    for (const QMenu* menu : window.findChildren<QMenu*>())
        states["menu " + menu->objectName()] = menu->menuAction()->isEnabled();
    return states;
}

TEST_F(TrendForm, MeasurementLocksTheCommandsAndRestoresEachExactly) {
    // Opened unzoomed, so sbZoomed starts disabled; segments start hidden and the Source shown.
    TTrendForm& window = Open(false, [] {
        Var.CommonSet[48] = 0;  // segments hidden
        Var.CommonSet[49] = 1;  // Source shown
    });
    const std::map<QString, bool> before = CommandStates(window);
    EXPECT_FALSE(before.at("sbZoomed"));

    // Measurement mode hides the Source and shows the segments, checking sbSeg even though slot 48
    // hid them.
    window.ToolButton("sbValues")->click();
    EXPECT_TRUE(window.TrendMeasureMode());
    EXPECT_FALSE(Series(window, 1, "Series4").active());
    EXPECT_TRUE(Series(window, 1, "Series2").active());
    EXPECT_TRUE(window.ToolButton("sbSeg")->isChecked());
    const std::map<QString, bool> locked = CommandStates(window);
    // Every command that could change the data, the view or the file is disabled while measuring.
    for (const char* name : {"sbRR",
                             "sbpi1",
                             "sbTD",
                             "sbStatistics",
                             "SbTrend",
                             "sbFFT",
                             "SbOpen",
                             "SbExit",
                             "SbSaveAs",
                             "SbPrint",
                             "sbPreview",
                             "SpeedButton3",
                             "SpeedButton4",
                             "sbCel",
                             "sbSeg",
                             "sbTimeD",
                             "sbShowSeg",
                             "menu File1",
                             "menu Show1",
                             "menu Analyse1",
                             "menu Options1",
                             "item About1",
                             "item FileSaveAsItem",
                             "item PrintTrendStatistics1",
                             "item Grid1"})
        EXPECT_FALSE(locked.at(name)) << name;
    // Only leaving measurement mode, help and the autoscale box stay usable.
    for (const char* name : {"sbValues", "item HelpContents1", "menu Help1", "CheckYAuto"})
        EXPECT_TRUE(locked.at(name)) << name;
    EXPECT_TRUE(window.findChild<QLabel*>("LabelAS")->isEnabled());
    EXPECT_TRUE(window.findChild<QLabel*>("LabelA2")->isVisibleTo(&window));

    window.ToolButton("sbValues")->click();
    EXPECT_FALSE(window.TrendMeasureMode());
    // Comparing the whole map proves each command returns to its own earlier state: sbZoomed stays
    // disabled rather than being enabled with the rest.
    EXPECT_EQ(CommandStates(window), before);
    EXPECT_TRUE(Series(window, 1, "Series4").active());
    EXPECT_FALSE(Series(window, 1, "Series2").active());
    // The segment marks are emptied on leaving the mode.
    EXPECT_EQ(Series(window, 1, "Series1").count(), 0);
    EXPECT_FALSE(window.findChild<QLabel*>("LabelA")->isVisibleTo(&window));
}

TEST_F(TrendForm, TheMouseReadsTheSegmentUnderItOnlyInMeasurementMode) {
    TTrendForm& window = Open();
    platform::Chart& chart = *window.Graph(2);
    // A point in the segment from 10 to 15 s; outside measurement mode it selects nothing and
    // LabelA keeps "0".
    const QPoint overSegment2 = chart.valueToPixel({12.5, 70}).toPoint();
    emit chart.mouseMoved(overSegment2);
    EXPECT_EQ(window.SelectedSegment(), -1);
    EXPECT_EQ(LabelText(window, "LabelA"), "0");

    window.ToolButton("sbValues")->click();
    // One mark per segment in the zoomed range, three in all.
    ASSERT_EQ(Series(window, 1, "Series1").count(), 3);
    const platform::ChartSeries& marks = Series(window, 1, "Series1");
    emit window.Graph(1)->mouseMoved(
        window.Graph(1)->valueToPixel({marks.x(1), marks.y(1)}).toPoint());
    EXPECT_EQ(window.SelectedSegment(), 1);
    // With index 1 selected, LabelNear reads "2".
    EXPECT_EQ(LabelText(window, "LabelNear"), "2");
    EXPECT_EQ(LabelText(window, "LabelA"), "815.740");
    EXPECT_EQ(LabelText(window, "LabelS"), "85.116");
    EXPECT_EQ(LabelText(window, "LabelA2"), "74.305");
    EXPECT_EQ(LabelText(window, "LabelS2"), "8.007");
    testing::KeepPicture(*main, "trend-window-measurement.png");

    window.ToolButton("sbValues")->click();
    // Leaving the mode drops the selection back to -1.
    EXPECT_EQ(window.SelectedSegment(), -1);
}

TEST_F(TrendForm, UntickingYAutoScaleFixesBothAxesAtTheParameterScale) {
    TTrendForm& window = Open();
    // Entries for the two shown parameters, set after opening, so autoscale is still in effect
    // here.
    const auto rr = static_cast<std::size_t>(FormatIndex(1, 1));
    const auto hr = static_cast<std::size_t>(FormatIndex(1, 2));
    Var.ScaleMin[rr] = 400;
    Var.ScaleMax[rr] = 1400;
    Var.ScaleMin[hr] = 40;
    Var.ScaleMax[hr] = 140;
    // The automatic minimum is the Source's lowest value minus 0.5, rounded: a minimum of 612.3
    // gives nearbyint(611.8), which is 612.
    EXPECT_EQ(window.Graph(1)->leftAxis().minimum(),
              std::nearbyint(Series(window, 1, "Series4").minY() - 0.5));
    // Unticking the box writes 0 to YAutoScale and applies the fixed scales to both graphs.
    window.CheckYAuto->click();
    EXPECT_EQ(Var.YAutoScale, 0);
    for (int graph : {1, 2}) {
        const platform::ChartAxis& axis = window.Graph(graph)->leftAxis();
        EXPECT_EQ(axis.minimum(), graph == 1 ? 400 : 40);
        EXPECT_EQ(axis.maximum(), graph == 1 ? 1400 : 140);
        // The increments come out at 100 and 10, a tenth of the spans 1000 and 100.
        EXPECT_EQ(axis.increment(), graph == 1 ? 100 : 10);
    }
    // The time-segment marks rise to the fixed maximum of 1400 instead of the Source's highest
    // value.
    EXPECT_EQ(Series(window, 1, "Series7").y(0), 1400);

    // While the box is being set up it does nothing.
    Var.AutoScaleBoxReady = 0;
    window.CheckYAuto->click();
    EXPECT_EQ(Var.YAutoScale, 0);
}

TEST_F(TrendForm, ADisplaySetChangeKeepsAnAxisWithASpan) {
    // Heart rate constant at 80 bpm, the RR interval on a fixed scale without a span.
    const auto rr = static_cast<std::size_t>(FormatIndex(1, 1));
    TTrendForm& window = Open(true, [rr] {
        // Both the beat series and the resampled series of the heart rate are set to a constant
        // 80.
        std::fill(Var.BeatSeries[2].begin(), Var.BeatSeries[2].end(), 80.0f);
        std::fill(Var.ResampledSeries[2].begin(), Var.ResampledSeries[2].end(), 80.0f);
        // A fixed RR scale whose minimum equals its maximum, so it has no span.
        Var.ScaleMin[rr] = Var.ScaleMax[rr] = 900;
    });
    const auto axes = [&window] {
        std::vector<double> ends;
        for (int graph : {1, 2}) {
            const platform::ChartAxis& axis = window.Graph(graph)->leftAxis();
            ends.insert(ends.end(), {axis.minimum(), axis.maximum()});
        }
        return ends;
    };
    const platform::ChartSeries& rrSource = Series(window, 1, "Series4");
    // The RR axis is taken from the Source as above. The constant heart rate of 80 has no span of
    // its own, so its axis widens by one on each side, to 79..81.
    const std::vector<double> automatic = {std::nearbyint(rrSource.minY() - 0.5),
                                           std::nearbyint(rrSource.maxY() + 0.5), 79, 81};
    EXPECT_EQ(axes(), automatic);
    // A change of display set keeps the automatic axes while autoscale is on.
    window.MenuItem("Standard1")->trigger();
    EXPECT_EQ(axes(), automatic);
    // Once the fixed scales apply, the RR axis, having no span, keeps the automatic limits instead
    // of collapsing to 900..900.
    window.CheckYAuto->click();  // fixed scales: RR has none, HR has its own
    window.MenuItem("Standard1")->trigger();
    EXPECT_EQ(window.Graph(1)->leftAxis().minimum(), automatic[0]);
    EXPECT_EQ(window.Graph(1)->leftAxis().maximum(), automatic[1]);
}

TEST_F(TrendForm, AConstantColumnHasItsLevelLineAndEveryDefinedValue) {
    // Cardiac output at 5.0 lpm on every beat, in Graph2.
    TTrendForm& window = Open(true, [] {
        // Replaces the loaded data before the window opens; Graph2 shows column 8.
        testing::SwapInFinometerFixture("constant_co_finometer.OUT");
        Var.Channel2 = 8;
    });
    // For the constant column, the two R labels stay empty while every other value prints, slope
    // and SEE as 0.000. Graph1's values are unchanged.
    const std::vector<std::pair<const char*, const char*>> labels = {
        {"LabelAA2", "5.000"}, {"LabelBB2", "0.000"}, {"LabelRR2", ""},
        {"LabelSS2", "0.000"}, {"LabelAZ2", "5.000"}, {"LabelBZ2", "0.000"},
        {"LabelRZ2", ""},      {"LabelSZ2", "0.000"}, {"LabelAA", "796.798"}};
    for (const auto& [name, text] : labels) EXPECT_EQ(LabelText(window, name), text) << name;

    // The whole-record, range and segment lines all lie at 5.
    for (const char* name : {"Series5", "LineSeries3", "LineSeries2"}) {
        const platform::ChartSeries& line = Series(window, 2, name);
        ASSERT_GE(line.count(), 2) << name;
        for (int i = 0; i < line.count(); ++i) EXPECT_EQ(line.y(i), 5) << name;
    }

    // Replotted before the picture is kept, so the picture shows the current state.
    for (int graph : {1, 2}) window.Graph(graph)->replot();
    testing::KeepPicture(*main, "trend-constant.png");

    // The export row carries A, B, a blank R column and the SEE, in fixed-width fields.
    const std::string row = "         5.000         0.000                       0.000";
    dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath("constant.txt"), 1});
    window.ToolButton("SbSaveAs")->click();
    const std::string text = ReadWholeFile(dir.filePath("constant.txt").toStdString());
    // The whole-record row (0..30.5 s), the range row (2.5..20 s) and the row of segment 2 (5..10
    // s) all carry the constant values.
    for (const std::string& line :
         {"\n     0.000    30.500" + row + "\n", "\n     2.500    20.000" + row + "\n",
          "\n  2      5        10" + row + "\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    // The reports use wider columns than the export and print times with one decimal.
    const std::string cells = "           5.000           0.000                           0.000";
    // The graphs report holds its table in QRMemo2; the statistics report, below, holds its table
    // in QRMemo1.
    const QStringList memo = window.PrintForm1Click()->memo("QRMemo2").lines;
    EXPECT_TRUE(memo.contains(QString::fromStdString("       0.0      30.5" + cells)))
        << memo.join('|').toStdString();
    const QStringList table = window.PrintForm2Click()->memo("QRMemo1").lines;
    EXPECT_TRUE(table.contains(QString::fromStdString("  2         5        10" + cells)))
        << table.join('|').toStdString();
}

TEST_F(TrendForm, SaveAsWritesTheExportAndAFailureLeavesNothing) {
    // The short name is set before opening; the export must still match the fixture file byte for
    // byte.
    Var.ShortName = "ZELT";
    TTrendForm& window = Open();
    dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath("trend.txt"), 1});
    window.ToolButton("SbSaveAs")->click();
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(dialogs->saveRequests[0].filters, QStringList{"Trend Analysis files (*.txt)"});
    EXPECT_EQ(dialogs->saveRequests[0].defaultSuffix, "txt");
    EXPECT_EQ(dialogs->saveRequests[0].folder, dir.path());
    EXPECT_EQ(ReadWholeFile(dir.filePath("trend.txt").toStdString()),
              ReadWholeFile(testing::FixturePath("trend_finometer_zoomed.txt")));

    // A second, failing export must leave no file behind in the folder.
    testing::ExpectFailedExportLeavesNothing(window, dialogs, dir.path());
}

TEST_F(TrendForm, BothReportsPrintOnA4AndLetter) {
    struct Case {
        int32_t reportFormat;
        QSizeF points;
        const char* name;
    };
    // A4 is 595.28 by 841.89 points and Letter 612 by 792.
    for (const Case& c : {Case{0, {595.28, 841.89}, "a4"}, Case{1, {612, 792}, "letter"}}) {
        SCOPED_TRACE(c.name);
        TTrendForm& window = Open();
        // Set after the window opens, since the page size is read when printing.
        Var.ReportFormat = c.reportFormat;
        const QString graphs =
            PrintTo(window.ToolButton("SbPrint"), QString("trend-graphs-%1.pdf").arg(c.name));
        ASSERT_TRUE(QFileInfo::exists(graphs));
        EXPECT_EQ(testing::PdfPageCount(graphs), 1);
        EXPECT_NEAR(testing::PdfPageSize(graphs).width(), c.points.width(), 1);
        EXPECT_NEAR(testing::PdfPageSize(graphs).height(), c.points.height(), 1);
        // The layout keeps the memo's columns on their lines; the reader joins runs of blanks.
        const QString graphsText = testing::PdfText(graphs, true).simplified();
        for (const char* expected :
             {"Trend Analysis", "REST-1.OUT", "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0", "from",
              "Coef. A", "Coef. B", "SEE", "RR Interval", "Heart Rate",
              "0.0 30.5 796.798 0.210 0.001 67.004", "2.5 20.0 76.664 -0.114 0.008 6.499",
              "All Data", "Analysis from 2.5 s to 20 s"})
            EXPECT_TRUE(graphsText.contains(expected)) << expected;

        const QString table =
            PrintTo(window.ToolButton("SpeedButton3"), QString("trend-table-%1.pdf").arg(c.name));
        ASSERT_TRUE(QFileInfo::exists(table));
        EXPECT_EQ(testing::PdfPageCount(table), 1);
        EXPECT_NEAR(testing::PdfPageSize(table).height(), c.points.height(), 1);
        const QString tableText = testing::PdfText(table, true).simplified();
        for (const char* expected :
             {"Trend Analysis", "REST-1.OUT", "RR Interval", "Heart Rate",
              "2 5 10 791.653 -1.621 0.002 65.940", "4 15 20 71.440 0.120 0.002 5.890"})
            EXPECT_TRUE(tableText.contains(expected)) << expected;
        // The statistics report lists segments only, with no whole-record row.
        EXPECT_FALSE(tableText.contains("All Data"));
        // The window is released and the deferred deletes are run, so the next case's Open finds
        // only its own window.
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

TEST_F(TrendForm, ThePreviewsShowTheirOwnReports) {
    std::vector<QStringList> shown;
    // The previous preview interface is kept and restored below before any assertion, so a failed
    // ASSERT cannot leave the recorder registered.
    auto previous = platform::RegisterPreviewInterface(std::make_unique<RecordingPreview>(&shown));
    TTrendForm& window = Open();
    // The graphs preview shows QRMemo2, whose first line is "RR Interval".
    window.ToolButton("sbPreview")->click();
    // The menu item and SpeedButton4 both show the statistics report, QRMemo1.
    window.MenuItem("PrintTrendStatisticsPreview1")->trigger();
    window.ToolButton("SpeedButton4")->click();
    platform::RegisterPreviewInterface(std::move(previous));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].at(0), "QRMemo2");
    EXPECT_EQ(shown[0].at(1), "RR Interval");
    for (std::size_t k : {1u, 2u}) {
        EXPECT_EQ(shown[k].at(0), "QRMemo1");
        EXPECT_EQ(shown[k].size(), 12);  // the name, 11 lines
    }
}

TEST_F(TrendForm, PreferencesEditItsPageOfTheCustomSetAndRestyleTheCharts) {
    // Kept in scope for the whole check, while the preferences are edited.
    testing::SettingsWindowGuard settings;
    testing::ExpectPreferencesRestyleThePanel(Open(), *dialogs, 7, "Edit118", 117);
}

}  // namespace
}  // namespace zelt
