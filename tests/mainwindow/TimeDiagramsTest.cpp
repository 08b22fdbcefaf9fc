// The main window with a recording: start states, loading, the parameter buttons, markers by
// mouse clicks, zoom, the zoom dialog, unzoom, the time-axis format and the Y autoscale box.
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/Errors.h"
#include "gui_support/LinePixels.h"
#include "gui_support/MainWindowFixture.h"
#include "gui_support/TimeAxisLabels.h"
#include "gui_support/WholeLabels.h"
#include "mainwindow/EdZoomDlgForm.h"
#include "mainwindow/IntroPanel.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ParameterPanel.h"
#include "mainwindow/ReadoutPanel.h"
#include "model/DiagramReadouts.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/ColorButton.h"
#include "platform/NumericEdit.h"

namespace zelt {
namespace {

// Path to the one-hour sample recording. Every test loads it with format 1, and the Niccomo test
// expects `InputFormat` 1 to stand for Finometer. `ZELT_SOURCE_DIR` must expand to a string
// literal, because it is joined to the path by adjacent-literal concatenation.
const std::string kFinometerSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT";
// Path to the twenty-minute sample recording, loaded with format 2, which the Niccomo test expects
// to set `Var.InputFormat` to 2.
const std::string kNiccomoSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample20min.TXT";

// Adds helpers to the main-window fixture that find parameter buttons and labels by object name,
// turn a time on Chart1 into a pixel, and click on a chart's plot widget.
class TimeDiagrams : public testing::MainWindowFixture {
  protected:
    platform::ColorButton* ParameterButton(const char* name) const {
        // `findChild` returns null when no descendant has this name. Callers dereference the
        // result directly, so the name must exist in the form.
        return form_->findChild<platform::ColorButton*>(name);
    }
    // Read-outs are compared as strings, so the number formatting the form uses (decimals, h:m:s)
    // is part of what each test checks.
    QString Text(const char* label) const { return form_->findChild<QLabel*>(label)->text(); }

    // The pixel of Chart1 at time t, half way up the plot.
    QPoint PixelAt(double t) const {
        // The plot rectangle only supplies a vertical position that is always inside the plot,
        // whatever the value axis shows.
        const QRect plot = form_->Chart1->plotRect();
        // Adding 0.5 and truncating rounds a positive x to the nearest pixel, e.g. 237.6 becomes
        // 238.1 and then 238. The y value 0 passed to `valueToPixel` is ignored, because only the
        // x of the result is used.
        return {static_cast<int>(form_->Chart1->valueToPixel({t, 0}).x() + 0.5), plot.center().y()};
    }
    void Click(platform::Chart* chart, Qt::MouseButton button, QPoint pixel) {
        // The click goes to the `QCustomPlot` child, since that widget receives the mouse events.
        // The pixel is in that widget's coordinates, with no keyboard modifiers.
        QTest::mouseClick(chart->findChild<QCustomPlot*>(), button, {}, pixel);
    }
};

TEST_F(TimeDiagrams, BeforeALoadOnlyOpeningAndTheGeneralCommandsAreOffered) {
    // Commands that need no recording: opening, setup, the input-format choice items `w0` and
    // `w1`, exit and help.
    for (const char* name : {"FileOpenItem", "FilePrintSetupItem", "DefaultInputFileFormat1", "w0",
                             "w1", "FileExitItem", "HelpContents1", "About2", "System1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    // Every command that works on a loaded recording must start disabled. Names are used exactly
    // as the form spells them.
    for (const char* name : {"FileSaveAsItem",
                             "SaveAsBMP1",
                             "CopytoClipboard1",
                             "PatientRecord1",
                             "PrintForm1",
                             "FilePrintItem",
                             "PrintPreview1",
                             "Show",
                             "Show4",
                             "SetZoom1",
                             "Zoom1",
                             "Unzoom1",
                             "ShowTimeSegments1",
                             "TimeSegments1",
                             "imeAxisFormat1",
                             "Yscale1",
                             "Grid1",
                             "imeDiagram1",
                             "Statistics1",
                             "StatGraph1",
                             "Trend1",
                             "Histogram1",
                             "Scatterogram1",
                             "AR1",
                             "FFT1",
                             "Standard1",
                             "Presentation2",
                             "Custom2",
                             "Preferences1",
                             "ChartEditor2",
                             "ChartEditor4"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Button("SbExit")->isEnabled());
    EXPECT_TRUE(Button("SbOpen")->isEnabled());
    // The toolbar counterparts of the disabled menu items, plus the launcher buttons laid out
    // below.
    for (const char* name : {"SbSaveAs", "SbPrint", "sbPreview", "sbEdZoom", "SbZoom", "SbUnzoom",
                             "sbYScale", "sbTseg", "sbShowSeg", "sbPatient", "sbTD", "sbStatistics",
                             "sbEBars", "SbTrend", "sbhistogram", "sbScat", "SbAR", "sbFFT"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    // Items tied to results and external analysis are hidden, not just disabled, until a recording
    // of the right kind is loaded.
    EXPECT_FALSE(Item("Results2")->isVisible());
    EXPECT_TRUE(Button("sbHRVres")->isHidden());
    EXPECT_TRUE(Button("sbExecKVX")->isHidden());
    // Default radio choices: the time diagram view, the standard layout and input format `w0`.
    EXPECT_TRUE(Item("imeDiagram1")->isChecked());
    EXPECT_TRUE(Item("Standard1")->isChecked());
    EXPECT_TRUE(Item("w0")->isChecked());

    // The nine launcher buttons in their left-to-right order on the toolbar.
    const char* launchers[] = {"sbTD",   "sbStatistics", "sbEBars", "SbTrend", "sbhistogram",
                               "sbScat", "SbAR",         "sbFFT",   "sbHRVres"};
    for (int k = 0; k < 9; ++k) {
        // Each button sits at x = 552 + 30·k with width 30, so the buttons touch without gaps. For
        // example, `SbTrend` (k = 3) is at 642 and `sbHRVres` (k = 8) at 792. The hidden
        // `sbHRVres` still keeps its place.
        EXPECT_EQ(Button(launchers[k])->x(), 552 + k * 30) << launchers[k];
        EXPECT_EQ(Button(launchers[k])->width(), 30) << launchers[k];
    }
    // The tooltip text contains a line break, so it shows on two lines.
    EXPECT_EQ(Button("sbEBars")->toolTip(), "Segmented\nStatistics");
    EXPECT_EQ(Button("sbExecKVX")->text(), "KVX");
    EXPECT_EQ(Button("sbExecKVX")->toolTip(), "Open KVX Analysis software");
    EXPECT_EQ(Item("shm1")->text(), "RR Interval  (RR)");
    EXPECT_EQ(Item("shm144")->text(), "Pulse Imact  (PI)");
    EXPECT_EQ(Item("CopytoClipboard1")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(Item("FFT1")->shortcut(), QKeySequence("F8"));

    // Before a load only the intro panel shows: it carries the version label and a link text that
    // mentions `README.md`.
    EXPECT_TRUE(form_->Uvod->isVisible());
    EXPECT_EQ(form_->Uvod->LabelVer->text(), "Ver. 2.2.0");
    EXPECT_TRUE(form_->Uvod->LinkLabel->text().contains("README.md"));
    EXPECT_FALSE(form_->Chart1->isVisible());
    EXPECT_FALSE(form_->Panel5->isVisible());
    EXPECT_FALSE(form_->Panel8->isVisible());
    // The logo chart holds 591 points, the same count `TimeDiagramCharts::Logo` adds for x = 1 …
    // 591.
    EXPECT_EQ(form_->Chart3->findSeries("LineSeries1")->count(), 591);
}

TEST_F(TimeDiagrams, LoadingShowsTheRecordingAndEnablesItsCommands) {
    // The second argument is the input format the file is read in.
    Load(kFinometerSample, 1);
    EXPECT_FALSE(form_->Uvod->isVisible());
    EXPECT_TRUE(form_->Chart1->isVisible());
    EXPECT_TRUE(form_->Chart4->isVisible());
    EXPECT_TRUE(form_->Panel5->isVisible());
    EXPECT_TRUE(form_->Panel8->isVisible());
    EXPECT_EQ(form_->windowTitle(),
              "Zelt Beat Analysis - Sample1h.OUT - RR Interval / Systolic Blood Pressure");
    // The chart titles show the file name in upper case, while the window title keeps its original
    // case.
    EXPECT_EQ(form_->Chart1->title(), "Data File: SAMPLE1H.OUT");
    EXPECT_EQ(form_->Chart4->title(), "Data File: SAMPLE1H.OUT");
    // Asserted rather than expected, so the indexed reads below stay within the series.
    ASSERT_EQ(form_->Series1->count(), Var.ResampledCount);
    // The first resampled point lies at 0.5 s, not 0. The y values come from the row of
    // `ResampledSeries` whose index is the channel number: 1 for RR in the first diagram, 3 for
    // the second.
    EXPECT_EQ(form_->Series1->x(0), 0.5);
    EXPECT_EQ(form_->Series1->y(0), Var.ResampledSeries[1][0]);
    EXPECT_EQ(form_->FastLineSeries2->y(5), Var.ResampledSeries[3][5]);
    EXPECT_EQ(form_->Chart1->leftAxis().title(), "RR Interval (ms)");
    EXPECT_EQ(form_->Chart1->bottomAxis().title(), "Time (s)");
    EXPECT_EQ(Text("Label12"), "RR=");
    EXPECT_EQ(Text("Label39"), "SP=");
    EXPECT_EQ(Text("LTmin"), "0.0");
    // `LTmax` shows the record duration with one decimal.
    EXPECT_EQ(Text("LTmax"), QString::number(Var.RecordDuration, 'f', 1));
    EXPECT_EQ(Text("TsegLabel"), "300");

    // The resampled series has one sample every 0.5 s, so the duration is half the sample count.
    // For example, 7200 samples give 3600 s.
    EXPECT_EQ(Var.RecordDuration, Var.ResampledCount * 0.5);
    // Unzoomed, the range spans every sample: it starts at 0, draws up to the last index, counts
    // all samples and ends exactly at the record duration.
    EXPECT_EQ(Var.ZoomActive, 0);
    EXPECT_EQ(Var.RangeFirstSample, 0);
    EXPECT_EQ(Var.DrawnLastSample, Var.ResampledCount - 1);
    EXPECT_EQ(Var.RangeSampleCount, Var.ResampledCount);
    EXPECT_EQ(Var.RangeEndClamped, Var.RecordDuration);

    // The recording commands now enabled. This is a subset: commands whose windows are absent stay
    // off, as the next test shows.
    for (const char* name : {"FileSaveAsItem", "Show", "Show4", "SetZoom1", "Zoom1", "Unzoom1",
                             "imeAxisFormat1", "imeDiagram1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    for (const char* name : {"SbSaveAs", "sbEdZoom", "SbZoom", "SbUnzoom", "sbTD"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    EXPECT_TRUE(Item("PatientRecord1")->isVisible());
    EXPECT_TRUE(Button("sbExecKVX")->isVisible());
    EXPECT_TRUE(Button("sbNE")->isHidden());
    EXPECT_FALSE(Item("shm13")->isVisible());
    // 257 − 2·18 = 221 px expected for this panel. The Niccomo test expects the full 257 for
    // `Panel13`.
    EXPECT_EQ(form_->Panel8->Panel12->height(), 257 - 2 * 18);

    // The button caption and its tooltip differ: "RR Intervals" against "RR Interval".
    EXPECT_EQ(ParameterButton("sbRR")->text(), "RR Intervals");
    EXPECT_EQ(ParameterButton("sbRR")->toolTip(), "RR Interval");
    EXPECT_EQ(ParameterButton("sbac1")->text(), "Art. Compl.");
    EXPECT_TRUE(ParameterButton("sbAC")->isEnabled());
    // PI is not in this recording, so both its button and its Show menu item are disabled.
    EXPECT_FALSE(ParameterButton("sbPI")->isEnabled());
    EXPECT_FALSE(Item("shm14")->isEnabled());
    // The default channels of the two diagrams are pressed: RR for the first and systolic pressure
    // (`sbsp1`) for the second.
    EXPECT_TRUE(ParameterButton("sbRR")->sunken());
    EXPECT_TRUE(ParameterButton("sbsp1")->sunken());
    EXPECT_EQ(ParameterButton("sbsp1")->faceColor(), QColor(0xff, 0xff, 0x00));
    EXPECT_EQ(ParameterButton("sbHR")->faceColor(), QColor(0xa6, 0xca, 0xf0));
    EXPECT_EQ(ParameterButton("sbHR1")->faceColor(), QColor(0xc0, 0xdc, 0xc0));
}

// The main window connects its launchers when it is made: these windows are gone by then.
class TimeDiagramsWithoutSomeWindows : public TimeDiagrams {
    // The guard is a member, so the three launchers stay absent for as long as the fixture object
    // lives, which covers the whole test.
    const testing::AbsentWindowsGuard absent_{
        {Launcher::SegmentedStatistics, Launcher::Trend, Launcher::AR}};
};

TEST_F(TimeDiagramsWithoutSomeWindows, ACommandIsOfferedOnlyOnceItsHandlerIsBound) {
    // The test's own connections count as handlers. `AR1` belongs to an absent window yet becomes
    // enabled, because this lambda is bound to it before `Load`.
    bool ran = false;
    QObject::connect(Item("AR1"), &QAction::triggered, [&] { ran = true; });
    QObject::connect(Button("sbStatistics"), &QAbstractButton::clicked, [&] { ran = true; });
    Load(kFinometerSample, 1);
    EXPECT_TRUE(Item("AR1")->isEnabled());
    EXPECT_TRUE(Button("sbStatistics")->isEnabled());
    // The segmented-statistics and trend commands have no window and no other handler, so they
    // stay disabled after loading.
    for (const char* name : {"StatGraph1", "Trend1"}) EXPECT_FALSE(Item(name)->isEnabled()) << name;
    for (const char* name : {"sbEBars", "SbTrend"}) EXPECT_FALSE(Button(name)->isEnabled()) << name;
    // Triggering runs the test's lambda, which proves the enabled item is really connected.
    Item("AR1")->trigger();
    EXPECT_TRUE(ran);
}

TEST_F(TimeDiagrams, ParameterButtonsAndShowMenusChooseTheChannels) {
    Load(kFinometerSample, 1);
    // The button acts like a radio choice for the first diagram. It sets `Channel1` to 2, raises
    // `sbRR`, moves the check mark in the Show menu to `shm2`, and changes the window title, the
    // read-out label, the axis title and the data row.
    QTest::mouseClick(ParameterButton("sbHR"), Qt::LeftButton);
    EXPECT_EQ(Var.Channel1, 2);
    EXPECT_TRUE(ParameterButton("sbHR")->sunken());
    EXPECT_FALSE(ParameterButton("sbRR")->sunken());
    EXPECT_TRUE(Item("shm2")->isChecked());
    EXPECT_FALSE(Item("shm1")->isChecked());
    EXPECT_EQ(form_->windowTitle(),
              "Zelt Beat Analysis - Sample1h.OUT - Heart Rate / Systolic Blood Pressure");
    EXPECT_EQ(Text("Label3"), "HR=");
    EXPECT_EQ(form_->Chart1->leftAxis().title(), "Heart Rate (bpm)");
    EXPECT_EQ(form_->Series1->y(10), Var.ResampledSeries[2][10]);

    // Buttons named with a trailing `1` (such as `sbdp1` and `sbai1`) drive the second diagram, so
    // this click sets `Channel2` and leaves `Channel1` alone.
    QTest::mouseClick(ParameterButton("sbdp1"), Qt::LeftButton);
    EXPECT_EQ(Var.Channel2, 5);
    EXPECT_EQ(Text("Label21"), "DP=");

    // The Show menu item and the parameter buttons stay in step: choosing the item presses
    // `sbai1`.
    Item("shm114")->trigger();  // the eleventh "Show in Graph2" item
    EXPECT_EQ(Var.Channel2, 11);
    EXPECT_TRUE(Item("shm114")->isChecked());
    EXPECT_TRUE(ParameterButton("sbai1")->sunken());
    EXPECT_EQ(Var.Channel1, 2);

    // A click on a disabled widget is not delivered, so the channel stays 2.
    QTest::mouseClick(ParameterButton("sbPI"), Qt::LeftButton);  // absent in this recording
    EXPECT_EQ(Var.Channel1, 2);
}

TEST_F(TimeDiagrams, ANiccomoRecordingShowsItsOwnVocabulary) {
    Load(kFinometerSample, 1);
    // The second load replaces the Finometer recording. The labels and captions then switch to the
    // Niccomo names.
    Load(kNiccomoSample, 2);
    EXPECT_EQ(Var.InputFormat, 2);
    // `isVisibleTo` the form makes the check independent of whether the main window itself is
    // shown on screen.
    EXPECT_TRUE(Button("sbNE")->isVisibleTo(form_.get()));
    EXPECT_TRUE(Button("sbne1")->isVisibleTo(form_.get()));
    EXPECT_TRUE(Item("shm134")->isVisible());
    EXPECT_EQ(form_->Panel8->Panel13->height(), 257);
    EXPECT_TRUE(Button("sbExecKVX")->isHidden());
    // Save As is not offered for a recording read in this format.
    EXPECT_FALSE(Item("FileSaveAsItem")->isEnabled());
    EXPECT_EQ(ParameterButton("sbDP")->text(), "Eject. T. Ratio");
    EXPECT_EQ(Item("shm5")->text(), "Ejection Time Ratio  (ETR)");
    EXPECT_EQ(Item("shm144")->text(), "Pulse Wave Velocity  (PWV)");
    EXPECT_EQ(Text("Label12"), "RRI=");
}

TEST_F(TimeDiagrams, MarkersByMouseClicksAndZoomToThem) {
    Load(kFinometerSample, 1);
    // Pixels for 100 s and 300 s. Because they are rounded to whole pixels, the times read back
    // from them differ slightly from 100 and 300.
    const QPoint left = PixelAt(100);
    const QPoint right = PixelAt(300);
    Click(form_->Chart1, Qt::LeftButton, left);
    // The time really clicked, read back from the pixel, is the reference for the index and
    // read-out checks.
    const double t1 = form_->Chart1->pixelToValue(left).x();
    EXPECT_EQ(Var.Marker1X, left.x());
    // The marker index is the clicked time over 0.5 s, rounded to nearest. For example, 100.13 s
    // gives 200.26, so index 200 and `Marker1Seconds` 100.0.
    EXPECT_EQ(Var.Marker1Index, static_cast<int>(std::nearbyint(t1 / 0.5)));
    EXPECT_EQ(Var.Marker1Seconds, Var.Marker1Index * 0.5);
    // The Y read-out is checked against the sample at the truncated index, formatted by
    // `ReadoutValueText`.
    EXPECT_EQ(Text("Marker1Y").toStdString(),
              ReadoutValueText(Var.ResampledSeries[1][static_cast<int>(t1 / 0.5)]));
    // The time read-out has one decimal, so it may differ from t1 by up to 0.05. The extra 1e-9
    // absorbs floating-point error.
    EXPECT_NEAR(Text("Marker1Time").toDouble(), t1, 0.05 + 1e-9);
    EXPECT_EQ(Text("DTime"), "-" + Text("Marker1Time")) << "marker 2 counts as 0 until it is set";

    // A right click sets marker 2, and it works on the second diagram too, at the same pixel as on
    // Chart1.
    Click(form_->Chart4, Qt::RightButton, right);  // either diagram sets the markers
    EXPECT_EQ(Var.Marker2X, right.x());
    const int first = Var.Marker1Index;
    const int last = Var.Marker2Index;
    // A middle click changes neither marker.
    Click(form_->Chart1, Qt::MiddleButton, PixelAt(200));
    EXPECT_EQ(Var.Marker1Index, first);
    EXPECT_EQ(Var.Marker2Index, last);

    QTest::mouseClick(Button("SbZoom"), Qt::LeftButton);
    EXPECT_EQ(Var.ZoomActive, 1);
    // The view runs from marker 1 to marker 2 in seconds. The range indices are one below the
    // marker indices: markers at 200 and 600 give view 100 … 300 s, range 199 … 599, count 401.
    EXPECT_EQ(Var.ViewStart, first * 0.5);
    EXPECT_EQ(Var.ViewEnd, last * 0.5);
    EXPECT_EQ(Var.RangeFirstSample, first - 1);
    EXPECT_EQ(Var.RangeLastSample, last - 1);
    EXPECT_EQ(Var.RangeSampleCount, last - first + 1);
    EXPECT_DOUBLE_EQ(form_->Chart1->bottomAxis().minimum(), Var.ViewStart);
    EXPECT_DOUBLE_EQ(form_->Chart4->bottomAxis().maximum(), Var.ViewEnd);
    // Zooming redraws the charts. The markers are cleared to -1 and their read-out shows "0".
    EXPECT_EQ(Var.Marker1X, -1) << "the redraw removed the markers";
    EXPECT_EQ(Text("Marker1Y"), "0");
    EXPECT_EQ(Text("LTmin"), QString::number(Var.ViewStart, 'f', 1));
    // An accepted zoom shows no message.
    EXPECT_TRUE(dialogs_->messages.empty());

    // Unzooming restores the full record: view 0 … duration and the last range and drawn index at
    // the final sample.
    QTest::mouseClick(Button("SbUnzoom"), Qt::LeftButton);
    EXPECT_EQ(Var.ZoomActive, 0);
    EXPECT_EQ(Var.ViewStart, 0.0);
    EXPECT_EQ(Var.ViewEnd, Var.RecordDuration);
    EXPECT_EQ(Var.RangeLastSample, Var.ResampledCount - 1);
    EXPECT_EQ(Var.DrawnLastSample, Var.ResampledCount - 1);
    EXPECT_DOUBLE_EQ(form_->Chart1->bottomAxis().maximum(), Var.RecordDuration);
}

TEST_F(TimeDiagrams, ZoomWithoutBothMarkersOrOnOneSampleIsRefused) {
    Load(kFinometerSample, 1);
    Click(form_->Chart1, Qt::LeftButton, PixelAt(100));
    // Called directly rather than through a button. With only marker 1 set, the refusal text
    // explains the three steps of zooming.
    form_->Zoom1Click();
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_TRUE(dialogs_->messages[0].text.startsWith("Zoom in 3 steps:"));
    EXPECT_EQ(Var.ZoomActive, 0);

    // A right click on the same pixel puts marker 2 on the same sample as marker 1, which is a
    // zero-length window.
    Click(form_->Chart1, Qt::RightButton, PixelAt(100));
    ASSERT_EQ(Var.Marker1Index, Var.Marker2Index);
    form_->Zoom1Click();
    ASSERT_EQ(dialogs_->messages.size(), 2u);
    // A one-sample window is refused like a reversed one. Only this refusal beeps, so `beeps` is 1
    // after two messages.
    EXPECT_EQ(dialogs_->messages[1].text, "Invalid ZOOM entry!   (Tmax < Tmin)");
    EXPECT_EQ(dialogs_->beeps, 1);
    EXPECT_EQ(Var.ZoomActive, 0);
    EXPECT_EQ(Var.ViewEnd, Var.RecordDuration);
}

TEST_F(TimeDiagrams, TheCrossCursorShowsFromTheSecondMove) {
    Load(kFinometerSample, 1);
    QWidget* plot = form_->Chart1->findChild<QCustomPlot*>();
    // The first move only arms the cursor (`CursorArmed` becomes 1). The second move places it.
    QTest::mouseMove(plot, PixelAt(50));
    EXPECT_EQ(form_->CursorArmed, 1);
    EXPECT_EQ(Var.CursorX, -1) << "the first move only arms the cursor";
    QTest::mouseMove(plot, PixelAt(60));
    EXPECT_EQ(Var.CursorX, PixelAt(60).x());
    EXPECT_NE(Text("tempT"), "0");
    EXPECT_NE(Text("TempY"), "0");
    // Moving out of the plot area clears the cursor to -1 and resets its read-outs to "0".
    QTest::mouseMove(plot, QPoint(2, 2));  // outside the plot area
    EXPECT_EQ(Var.CursorX, -1);
    EXPECT_EQ(Text("tempT"), "0");
    EXPECT_EQ(Text("tempY1"), "0");
}

// After a change of size the cursor line still stands at the time "t =" reads out.
TEST_F(TimeDiagrams, TheCursorLineKeepsTheTimeOfItsReadoutWhenTheWindowIsResized) {
    Load(kFinometerSample, 1);
    Var.DisplaySets[static_cast<std::size_t>(Var.ActiveDisplaySet)][8] = 0x00FF00FF;
    QWidget* plot = form_->Chart1->findChild<QCustomPlot*>();
    // Two moves are needed: the first arms the cursor and the second places the line at 1800 s.
    QTest::mouseMove(plot, PixelAt(1500));
    QTest::mouseMove(plot, PixelAt(1800));
    const double readout = Text("tempT").toDouble();
    // Pixel rounding moves the read-out slightly away from 1800. Ten seconds is a loose bound on
    // that.
    ASSERT_NEAR(readout, 1800, 10);
    // One size smaller and one larger, so the line has to move both ways with the time scale.
    for (QSize size : {QSize(760, 600), QSize(1400, 800)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        form_->resize(size);
        // Layout changes settle over several event passes, so four passes run before anything is
        // measured.
        for (int pass = 0; pass < 4; ++pass) QApplication::processEvents();
        // The time one pixel spans at the new size. Finding the line's column is only exact to one
        // pixel, so this is the tolerance.
        const double secondsPerPixel =
            form_->Chart1->pixelToValue({1, 0}).x() - form_->Chart1->pixelToValue({0, 0}).x();
        const QImage image = form_->Chart1->findChild<QCustomPlot*>()->grab().toImage();
        // The column inside the plot rectangle with the most magenta pixels, or -1 when there is
        // none.
        const int column =
            testing::DensestMagentaLine(image, form_->Chart1->plotRect(), Qt::Vertical);
        ASSERT_NE(column, -1) << "the line is still shown";
        // The column found maps back to the time shown in the read-out, within one pixel.
        EXPECT_NEAR(form_->Chart1->pixelToValue({static_cast<double>(column), 0}).x(), readout,
                    secondsPerPixel);
        // Resizing must not change the read-out text.
        EXPECT_EQ(Text("tempT").toDouble(), readout);
    }
}

TEST_F(TimeDiagrams, AHugeValueReadsOutWhole) {
    Load(kFinometerSample, 1);
    form_->resize(1280, 800);
    // Every sample of the first diagram's channel is set to the same huge value, so any read-out
    // taken from it shows that value.
    auto& row = Var.ResampledSeries[static_cast<std::size_t>(Var.Channel1)];
    std::fill(row.begin(), row.end(), 1e30f);
    QWidget* plot = form_->Chart1->findChild<QCustomPlot*>();
    // Arms the cursor, places it, then sets marker 1 at the same time, so the cursor and marker
    // read-outs all show the huge value.
    QTest::mouseMove(plot, PixelAt(50));
    QTest::mouseMove(plot, PixelAt(60));
    Click(form_->Chart1, Qt::LeftButton, PixelAt(60));
    // Each layout level takes its new size from the one below it in a later pass.
    for (int pass = 0; pass < 4; ++pass) QApplication::processEvents();
    // A float near 1e30 written in full has 31 integer digits. Asserting more than 30 characters
    // makes sure the text is the full form.
    const QString whole = QString::fromStdString(ReadoutValueText(1e30f));
    ASSERT_GT(whole.size(), 30);
    EXPECT_EQ(Text("TempY"), whole);
    EXPECT_EQ(Text("Marker1Y"), whole);
    EXPECT_EQ(Text("dY"), whole) << "marker 2 counts as 0 until it is set";
    testing::ExpectLabelsWhole(*form_->Panel5, 0);
}

// Answers the zoom dialog: fills its edits, then clicks OK.
std::function<int(QDialog&)> ZoomEntry(const QString& from, const QString& to,
                                       bool wholeRecord = false) {
    // The returned function is used as an answer from `dialogs_->execAnswers` and returns the
    // dialog result.
    return [=](QDialog& dialog) {
        auto& zoom = static_cast<TEdZoomDlgForm&>(dialog);
        // The result is reset to `Rejected` first, so after the OK click `result()` shows whether
        // OK really accepted the entries.
        zoom.setResult(QDialog::Rejected);
        zoom.MinEditS->setText(from);
        zoom.MaxEditS->setText(to);
        // `CheckBox1` is the whole-record option. Checked, it overrides the typed times, as the X
        // auto-scale test shows.
        zoom.CheckBox1->setChecked(wholeRecord);
        zoom.OKBtn->click();
        return zoom.result();
    };
}

TEST_F(TimeDiagrams, TheZoomDialogZoomsToTypedTimes) {
    Load(kFinometerSample, 1);
    dialogs_->execAnswers = {ZoomEntry("10", "20")};
    QTest::mouseClick(Button("sbEdZoom"), Qt::LeftButton);
    // The button runs exactly one dialog, in seconds mode: the seconds panel shows and the h:m:s
    // panel is hidden.
    EXPECT_EQ(dialogs_->executedDialogs, std::vector<QString>{"EdZoomDlgForm"});
    EXPECT_FALSE(EdZoomDlgForm->PanelS->isHidden());
    EXPECT_TRUE(EdZoomDlgForm->PanelHMS->isHidden());
    EXPECT_EQ(Var.ZoomActive, 1);
    EXPECT_EQ(Var.ViewStart, 10.0);
    EXPECT_EQ(Var.ViewEnd, 20.0);
    // 10 s and 20 s are sample indices 20 and 40, so the range indices are 19 … 39 with 21
    // samples.
    EXPECT_EQ(Var.RangeFirstSample, 19);
    EXPECT_EQ(Var.RangeLastSample, 39);
    EXPECT_EQ(Var.RangeSampleCount, 21);
    // A new zoom marks the segmentation as no longer valid.
    EXPECT_EQ(Var.SegmentationValid, 0);
    EXPECT_EQ(Text("LTmax"), "20.0");
}

TEST_F(TimeDiagrams, TheZoomDialogRefusesAndAsksAgain) {
    Load(kFinometerSample, 1);
    // One decimal, like `LTmax`. The next test asserts the duration is not a whole second, so this
    // text is the exact end.
    const QString end = QString::number(Var.RecordDuration, 'f', 1);
    const QString beyond = QString::number(Var.RecordDuration + 1, 'f', 1);
    // Answers are used in order. The dialog is run again after each refusal until the third entry
    // is accepted.
    dialogs_->execAnswers = {ZoomEntry("20", "10"), ZoomEntry("0", beyond), ZoomEntry("100", end)};
    form_->sbEdZoomClick();
    ASSERT_EQ(dialogs_->messages.size(), 2u);
    EXPECT_EQ(dialogs_->messages[0].text, "Invalid ZOOM entry!   (Tmax < Tmin)");
    EXPECT_EQ(dialogs_->messages[1].text, "Invalid ZOOM entry!   (entry<Tmin or entry>Tmax)");
    // Each of the two refusals beeps once, and three dialogs ran in total.
    EXPECT_EQ(dialogs_->beeps, 2);
    EXPECT_EQ(dialogs_->executedDialogs.size(), 3u);
    EXPECT_EQ(Var.ViewStart, 100.0);
    EXPECT_EQ(Var.ViewEnd, Var.RecordDuration) << "the exact end is accepted";
    EXPECT_EQ(Var.DrawnLastSample, Var.ResampledCount - 1);
}

TEST_F(TimeDiagrams, AnEditOutsideItsLimitsKeepsTheZoomDialogOpen) {
    Load(kFinometerSample, 1);
    bool acceptedFirst = true;
    // All steps run inside one run of the dialog: an invalid edit must keep the dialog open, so OK
    // can be clicked again.
    dialogs_->execAnswers = {[&](QDialog& dialog) {
        auto& zoom = static_cast<TEdZoomDlgForm&>(dialog);
        zoom.setResult(QDialog::Rejected);
        zoom.MinEditS->setText("x");
        zoom.OKBtn->click();
        acceptedFirst = zoom.result() == QDialog::Accepted;
        // A number too large is refused with the same message as a non-number.
        zoom.MinEditS->setText("2000000");
        zoom.OKBtn->click();
        zoom.MinEditS->setText("30");
        zoom.MaxEditS->setText("90");
        zoom.OKBtn->click();
        return zoom.result();
    }};
    form_->sbEdZoomClick();
    EXPECT_FALSE(acceptedFirst);
    ASSERT_EQ(dialogs_->messages.size(), 2u);
    EXPECT_EQ(dialogs_->messages[0].text, "Invalid MINIMUM entry!");
    EXPECT_EQ(dialogs_->messages[1].text, "Invalid MINIMUM entry!");
    EXPECT_EQ(Var.ViewStart, 30.0);
    EXPECT_EQ(Var.ViewEnd, 90.0);
}

TEST_F(TimeDiagrams, OkOnTheDialogAsFilledKeepsTheView) {
    Load(kFinometerSample, 1);
    // The end is not a whole second, so keeping it exactly shows that the prefilled fields keep
    // the fraction.
    ASSERT_NE(Var.RecordDuration, std::floor(Var.RecordDuration)) << "an end between seconds";
    dialogs_->execAnswers = {[](QDialog& dialog) {
        auto& zoom = static_cast<TEdZoomDlgForm&>(dialog);
        zoom.setResult(QDialog::Rejected);
        // OK is clicked without touching the edits, so the view stays full but zoom is marked
        // active.
        zoom.OKBtn->click();
        return zoom.result();
    }};
    form_->sbEdZoomClick();
    EXPECT_TRUE(dialogs_->messages.empty());
    EXPECT_EQ(Var.ZoomActive, 1);
    EXPECT_EQ(Var.ViewStart, 0.0);
    EXPECT_EQ(Var.ViewEnd, Var.RecordDuration);
}

// A record longer than a day in h:m:s: the hours run on past 23, the dialog as filled keeps
// the view, and a clock field refuses a fraction instead of cutting it.
TEST_F(TimeDiagrams, TheClockOfTheZoomDialogCountsHoursBeyondADay) {
    TEdZoomDlgForm& zoom = *EdZoomDlgForm;
    // 26·3600 + 9·60 + 26.5 = 94166.5 s.
    const double end = 26 * 3600 + 9 * 60 + 26.5;  // 26:9:26 and a half second
    zoom.recordDuration = end;
    // Fills the dialog in h:m:s mode with 1 h to the end. The hour limit then follows the record,
    // 26 here.
    zoom.Fill(true, 3600, end);
    EXPECT_EQ(zoom.MaxEditHH->text(), "26");
    EXPECT_EQ(zoom.MaxEditMM->text(), "9");
    // The seconds field shows whole seconds only, so 26 rather than 26.5.
    EXPECT_EQ(zoom.MaxEditSS->text(), "26");
    zoom.setResult(QDialog::Rejected);
    zoom.OKBtn->click();
    EXPECT_EQ(zoom.result(), QDialog::Accepted);
    // Fields left as filled give back the exact end, half second included.
    const ZoomWindow kept = ZoomWindowOf(zoom.Fields(), end);
    EXPECT_EQ(kept.from, 3600.0);
    EXPECT_EQ(kept.to, end);

    struct Case {
        platform::NumericEdit* edit;
        const char* text;
        const char* message;
    };
    // Refused entries: a fraction in a seconds field, a fraction in an hours field, and more hours
    // than the record has.
    const Case refused[] = {
        {zoom.MaxEditSS, "20.5", "You must enter the value between 0 and 59!"},
        {zoom.MinEditHH, "0.5", "You must enter the value between 0 and 26!"},
        {zoom.MaxEditHH, "27", "You must enter the value between 0 and 26!"},
    };
    for (const Case& c : refused) {
        // Each case starts from freshly filled fields and an empty message list, so only its own
        // edit is judged.
        zoom.Fill(true, 3600, end);
        dialogs_->messages.clear();
        c.edit->setText(c.text);
        zoom.setResult(QDialog::Rejected);
        zoom.OKBtn->click();
        EXPECT_EQ(zoom.result(), QDialog::Rejected) << c.text;
        ASSERT_EQ(dialogs_->messages.size(), 1u) << c.text;
        EXPECT_EQ(dialogs_->messages[0].text, c.message);
    }
    zoom.Fill(true, 3600, end);
    zoom.MaxEditHH->setText("25");
    // An edited field rebuilds the end from whole fields: 25·3600 + 9·60 + 26 = 90566 s, with the
    // half second dropped.
    EXPECT_EQ(ZoomWindowOf(zoom.Fields(), end).to, 25 * 3600 + 9 * 60 + 26.0);
}

// Every read-out label shows its text whole, also the widest a read-out can hold.
TEST_F(TimeDiagrams, TheReadOutsShowTheirWidestTextsWhole) {
    Load(kFinometerSample, 1);
    // The widest texts these read-outs are expected to hold. `DTime` gets a longer one of its own.
    for (const char* name : {"DTime", "dY", "dY1", "Marker1Time", "Marker2Y", "tempT", "LTmax"})
        form_->findChild<QLabel*>(name)->setText("-91597.05");
    form_->findChild<QLabel*>("DTime")->setText("-1000000.0");
    // Activating the layout recomputes widths now, before the sizes are compared.
    form_->Panel5->layout()->activate();
    // A label at least as wide as its size hint shows its text uncut.
    for (const QLabel* label : form_->Panel5->findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width())
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
}

TEST_F(TimeDiagrams, XAutoScaleZoomsToTheWholeRecord) {
    Load(kFinometerSample, 1);
    // With the whole-record box checked, even the reversed entry 500 … 100 is not checked: no
    // message, full view.
    dialogs_->execAnswers = {ZoomEntry("500", "100", true)};
    form_->sbEdZoomClick();
    EXPECT_TRUE(dialogs_->messages.empty());
    EXPECT_EQ(Var.ZoomActive, 1);
    EXPECT_EQ(Var.ViewStart, 0.0);
    EXPECT_EQ(Var.ViewEnd, Var.RecordDuration);
}

TEST_F(TimeDiagrams, AZoomSurvivesAParameterChange) {
    Load(kFinometerSample, 1);
    dialogs_->execAnswers = {ZoomEntry("600", "1200")};
    form_->sbEdZoomClick();
    // Changing the first diagram's channel redraws it but keeps the zoom. 600 s gives range start
    // 600 / 0.5 − 1 = 1199.
    QTest::mouseClick(ParameterButton("sbMP"), Qt::LeftButton);
    EXPECT_EQ(Var.ZoomActive, 1);
    EXPECT_EQ(Var.ViewStart, 600.0);
    EXPECT_EQ(Var.ViewEnd, 1200.0);
    EXPECT_DOUBLE_EQ(form_->Chart1->bottomAxis().minimum(), 600.0);
    EXPECT_EQ(Var.RangeFirstSample, 1199);
}

TEST_F(TimeDiagrams, TheTimeAxisFormatReloadsTheRecordingInItsOwnFormat) {
    Load(kFinometerSample, 1);
    dialogs_->execAnswers = {ZoomEntry("600", "1200")};
    form_->sbEdZoomClick();
    const int beats = Var.LastBeatIndex;
    // The open dialog's format is Niccomo now, the recording is still a Finometer one.
    dialogs_->openAnswers = {std::nullopt};
    // Choosing format `w1` only sets the chosen format and the open dialog's filter. The loaded
    // recording keeps format 1.
    Item("w1")->trigger();
    EXPECT_EQ(Var.ChosenInputFormat, 2);
    EXPECT_EQ(Var.InputFormat, 1);
    EXPECT_EQ(dialogs_->openRequests.back().filterIndex, 2);

    // Switching to h:m:s reloads the file in its own format 1, not in the chosen format 2. The
    // beat count stays the same and the zoom is dropped.
    Item("HMS1")->trigger();
    EXPECT_TRUE(dialogs_->messages.empty());
    EXPECT_EQ(Var.HmsAxis, 1);
    // This common-settings entry follows `HmsAxis`.
    EXPECT_EQ(Var.CommonSet[101], 1);
    EXPECT_EQ(Var.InputFormat, 1);
    EXPECT_EQ(Var.LastBeatIndex, beats);
    EXPECT_EQ(Var.ZoomActive, 0) << "the reload drops the zoom";
    EXPECT_TRUE(Item("HMS1")->isChecked());
    EXPECT_EQ(form_->Chart1->bottomAxis().title(), "Time (h:m:s)");
    // Axis labels pad seconds to two digits ("0:5:00"), while the segment and limit texts do not
    // ("0:5:0").
    EXPECT_EQ(form_->Chart1->bottomAxis().labelText(300), "0:5:00");
    EXPECT_EQ(Text("TsegLabel"), "0:5:0");
    EXPECT_EQ(Text("LTmin"), "0:0:0");

    // Switching back to seconds restores the seconds title and the plain 300 segment text.
    Item("Seconds1")->trigger();
    EXPECT_EQ(Var.HmsAxis, 0);
    EXPECT_EQ(form_->Chart1->bottomAxis().title(), "Time (s)");
    EXPECT_EQ(Text("TsegLabel"), "300");
}

TEST_F(TimeDiagrams, InHmsModeTheAxisLabelsGiveSecondsTwoDigitsAndTheTextsNone) {
    Load(kFinometerSample, 1);
    Item("HMS1")->trigger();
    ASSERT_EQ(Var.HmsAxis, 1);
    EXPECT_EQ(Text("TsegLabel"), "0:5:0");
    for (platform::Chart* chart : {form_->Chart1, form_->Chart4}) {
        SCOPED_TRACE(chart->objectName().toStdString());
        // Checks the time-axis labels of both diagrams in h:m:s mode.
        testing::ExpectTimeAxisLabels(*chart, 1.0);
    }
}

TEST_F(TimeDiagrams, TheReloadKeepsTheRecordingsOwnHeaderCount) {
    Load(kFinometerSample, 1);
    const int beats = Var.LastBeatIndex;
    const float firstSystolic = Var.BeatSeries[3][0];
    // An offset typed in the preview of a file that was then rejected.
    Var.FinometerOffset = 0;
    Item("HMS1")->trigger();
    EXPECT_EQ(Var.LastBeatIndex, beats);
    EXPECT_EQ(Var.BeatSeries[3][0], firstSystolic);
}

TEST_F(TimeDiagrams, AFailedReloadKeepsTheRecordingInMemory) {
    // A copy in a temporary directory can be overwritten and deleted without touching the sample.
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.OUT");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kFinometerSample), copy));
    Load(copy.toStdString(), 1);
    const int beats = Var.LastBeatIndex;
    const int samples = Var.ResampledCount;

    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Overwrites the copy with text that is not a recording, so the next reload fails.
    file.write("not a recording\n");
    file.close();
    // The failed reload shows one message and keeps the loaded data. The axis mode has still
    // switched to h:m:s.
    form_->HMS1Click();
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(Var.LastBeatIndex, beats);
    EXPECT_EQ(form_->Series1->count(), samples);
    EXPECT_EQ(Var.HmsAxis, 1);

    // With the file gone, the reload throws `EInOutError`. The data and limit read-out in memory
    // stay as they were.
    QFile::remove(copy);
    EXPECT_THROW(form_->Seconds1Click(), EInOutError);
    EXPECT_EQ(Var.LastBeatIndex, beats);
    EXPECT_EQ(form_->Series1->count(), samples);
    EXPECT_EQ(Text("LTmax"), QString::number(Var.RecordDuration, 'f', 1));
}

TEST_F(TimeDiagrams, TheYAutoScaleBoxSwitchesBetweenDataAndFixedRanges) {
    Load(kFinometerSample, 1);
    ASSERT_TRUE(form_->Panel5->CheckYAuto->isChecked());
    const double dataMax = form_->Series1->maxY();
    // With auto-scale on, the Y maximum is the data maximum, and `GraphDataMax` keeps it rounded
    // to the nearest whole number.
    EXPECT_DOUBLE_EQ(form_->Chart1->leftAxis().maximum(), dataMax);
    EXPECT_EQ(Var.GraphDataMax[1], std::nearbyint(dataMax));

    // Unchecking switches to the fixed range stored at `FormatIndex(1, 1)`, used here for Chart1.
    form_->Panel5->CheckYAuto->setChecked(false);
    EXPECT_EQ(Var.YAutoScale, 0);
    EXPECT_EQ(form_->Chart1->leftAxis().minimum(), Var.ScaleMin[FormatIndex(1, 1)]);
    EXPECT_EQ(form_->Chart1->leftAxis().maximum(), Var.ScaleMax[FormatIndex(1, 1)]);
    // The tick step is a tenth of the fixed range: for example, 400 … 1400 gives 100.
    EXPECT_EQ(form_->Chart1->leftAxis().increment(),
              (Var.ScaleMax[FormatIndex(1, 1)] - Var.ScaleMin[FormatIndex(1, 1)]) / 10);

    // A fixed range that is empty falls back to the data range.
    Var.ScaleMin[FormatIndex(1, 3)] = 200;
    // Minimum above maximum is an empty range. `XYskala` redraws and Chart4 falls back to its data
    // range.
    Var.ScaleMax[FormatIndex(1, 3)] = 100;
    form_->XYskala();
    EXPECT_DOUBLE_EQ(form_->Chart4->leftAxis().maximum(), form_->FastLineSeries2->maxY());
    EXPECT_LT(form_->Chart4->leftAxis().minimum(), form_->Chart4->leftAxis().maximum());

    form_->Panel5->CheckYAuto->setChecked(true);
    EXPECT_EQ(Var.YAutoScale, 1);
}

TEST_F(TimeDiagrams, OpeningHidesTheIntroPanel) {
    // The open dialog is cancelled, yet the intro panel is hidden, and the charts stay hidden
    // because nothing was loaded.
    dialogs_->openAnswers = {std::nullopt};
    QTest::mouseClick(Button("SbOpen"), Qt::LeftButton);
    EXPECT_EQ(dialogs_->openRequests.size(), 1u);
    EXPECT_FALSE(form_->Uvod->isVisible());
    EXPECT_FALSE(form_->Chart1->isVisible());
}

TEST_F(TimeDiagrams, AnalysisWindowsOpenInTheMdiAreaOverTheDiagrams) {
    Load(kFinometerSample, 1);
    auto* child = new QWidget;
    // `addSubWindow` makes the new sub-window the parent of the child widget.
    QMdiSubWindow* window = form_->mdiArea()->addSubWindow(child);
    window->showMaximized();
    // Lets the maximized geometry take effect before it is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->geometry(), form_->mdiArea()->viewport()->rect());
    // The charts live inside the MDI viewport, so a maximized analysis window covers them.
    EXPECT_TRUE(form_->mdiArea()->viewport()->isAncestorOf(form_->Chart1));
}

}  // namespace
}  // namespace zelt
