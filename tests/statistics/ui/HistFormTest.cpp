// The histogram window opened through the main window's launcher: its components and values,
// the toggles and their display-set slots, the class-interval dialog, "X AutoScale", the cursor
// read-out, the export through Save As and the report on A4 and Letter.
#include "statistics/ui/HistForm.h"

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/NumberText.h"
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
#include "platform/NumericEdit.h"
#include "statistics/HistogramExport.h"
#include "statistics/HistogramFixture.h"
#include "statistics/ui/BarDlgForm.h"

namespace zelt {
namespace {

using platform::MsgIcon;
using testing::FakeMainWindow;

// The label must exist, since its pointer is dereferenced without a check.
QString Text(THistForm& window, const char* label) {
    return window.ValueLabel(label)->text();
}

// Every row must have an item in the column, otherwise the null item is dereferenced.
QStringList Column(const QTableWidget& table, int column) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row) cells << table.item(row, column)->text();
    return cells;
}

class HistForm : public ::testing::Test {
  protected:
    // Printer and histogram state are reset before the fake main window exists, so each test
    // starts from the same shared state.
    HistForm() {
        ResetProgramPrinter();
        ResetHistogramState();
        main = std::make_unique<FakeMainWindow>();
    }
    ~HistForm() override {
        // The main window and its children go first, and the deferred deletes are flushed, before
        // the shared state is reset under them.
        main.reset();
        testing::ProcessDeferredDeletes();
        ResetProgramPrinter();
        ResetHistogramState();
        ResetVariable();
    }

    // The Finometer fixture with RR (class width 20) over SP (2) on the whole record or the
    // given range, opened through the main window's Histogram launcher.
    THistForm& Open(int32_t autoScale = 1, double start = 0, double end = -1,
                    const std::function<void()>& adjust = {}) {
        // The order matters: fixture, then results folder, then installed display sets, then the
        // adjust hook. The hook can therefore override anything the earlier steps loaded before
        // the launcher reads it.
        testing::LoadHistogramFixture(start, end, autoScale);
        Var.ResultsDir = dir.path().toStdString();
        testing::LoadInstalledDisplaySets();
        if (adjust) adjust();
        main->Histogram1Click();
        // The launcher leaves the histogram window as the first open window. Tests that open a
        // second one must first release the previous window and flush deferred deletes.
        auto* window = dynamic_cast<THistForm*>(main->OpenWindows().at(0));
        // The recorded calls are cleared so that later checks see only what the test itself
        // triggered.
        main->calls.clear();
        return *window;
    }

    std::string SaveAs(THistForm& window, const QString& name) {
        // The scripted answer is queued before the click, because the Save As dialog takes its
        // choice (the file and filter 1) from that queue.
        dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath(name), 1});
        window.ToolButton("SbSaveAs")->click();
        return ReadWholeFile(dir.filePath(name).toStdString());
    }

    // The temporary folder serves as the results folder and receives every export and PDF; the
    // guards script the dialogs and printers for the fixture's lifetime.
    QTemporaryDir dir;
    testing::ScriptedDialogsGuard dialogs;
    testing::FakePrintSystemGuard printers;
    std::unique_ptr<FakeMainWindow> main;
};

TEST_F(HistForm, OpensWithItsComponentsCaptionsAndCommands) {
    THistForm& window = Open();
    // The launcher hosts the window in an MDI child, which must be maximized.
    auto* child = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_EQ(window.objectName(), "HistForm");
    EXPECT_EQ(window.windowTitle(), "Histogram");
    EXPECT_TRUE(window.MenuItem("Histogram1")->isChecked());
    EXPECT_EQ(window.MenuItem("FilePrintItem")->text(), "&Print");
    EXPECT_EQ(window.MenuItem("FilePrintPreviewItem")->text(), "Print Pre&view");
    // Graph(1) is the first chart, ChartHist.
    EXPECT_EQ(window.Graph(1), window.ChartHist);
    EXPECT_EQ(window.ChartHist->objectName(), "ChartHist");
    EXPECT_EQ(window.Chart2->objectName(), "Chart2");
    // The series are found by name, so renaming one breaks these lookups.
    for (const char* name : {"Series1", "Series5", "Series2", "Series3", "Series4"})
        EXPECT_NE(window.ChartHist->findSeries(name), nullptr) << name;
    for (const char* name : {"BarSeries1", "Series8", "LineSeries3", "LineSeries2", "BarSeries2"})
        EXPECT_NE(window.Chart2->findSeries(name), nullptr) << name;
    EXPECT_EQ(window.ChartHist->findSeries("Series1")->title(), "SeriesHist");
    EXPECT_EQ(window.ChartHist->leftAxis().title(), "Quantity of Samples");
    EXPECT_EQ(window.ChartHist->bottomAxis().title(), "RR Interval (ms)");
    EXPECT_EQ(window.Chart2->bottomAxis().title(), "Systolic Blood Pressure (mmHg)");
    EXPECT_EQ(window.ChartHist->title(), "Analysis from 0 s to 30.5 s");

    const std::pair<const char*, const char*> tools[] = {
        {"sbBarPlot", "Bar Plot"},    {"sbLinePlot", "Line Plot"},
        {"sbGaussPlot", "Gauss Fit"}, {"sbStatPlot", "Show Statistics"},
        {"sbTable", "Show Table"},    {"sbTseg", "Set Class Interval"}};
    for (const auto& [name, hint] : tools) {
        ASSERT_NE(window.ToolButton(name), nullptr) << name;
        EXPECT_EQ(window.ToolButton(name)->toolTip(), hint);
    }
    // The bar-width spin runs from 25 to 100 in steps of 25.
    EXPECT_EQ(window.SpinEdit1->minimum(), 25);
    EXPECT_EQ(window.SpinEdit1->maximum(), 100);
    EXPECT_EQ(window.SpinEdit1->singleStep(), 25);
    EXPECT_EQ(window.CheckYAuto->text(), "X AutoScale");
    EXPECT_EQ(window.CheckYAuto->toolTip(), "X Axis Autoscale");
    EXPECT_TRUE(window.CheckYAuto->isChecked());

    QStringList graphItems;
    // Separators are recorded as "-" so that the menu's grouping is checked along with its texts.
    for (QAction* item : window.findChild<QMenu*>("Graph1")->actions())
        graphItems << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(graphItems, (QStringList{"&Show", "-", "G&auss Fit", "Show Statistics", "-",
                                       "Show Table", "-", "Set Class Interval", "-", "Grid"}));
    QStringList showItems;
    for (QAction* item : window.findChild<QMenu*>("Show1")->actions()) showItems << item->text();
    EXPECT_EQ(showItems, (QStringList{"&Bar", "&Line", "B&oth", "&None"}));
    testing::KeepPicture(*main, "histogram-window.png");
}

TEST_F(HistForm, TheChartEditorItemsCarryTheirOwnNamesAndOpenOnTheirGraph) {
    testing::ExpectChartEditorItems(Open(), dialogs, "ChartEditor2", "Graph1ChartEditor1",
                                    "Graph2ChartEditor1");
}

// Wide values (many decimals) leave every caption of the value panel whole.
TEST_F(HistForm, ThePanelShowsItsCaptionsWholeBesideWideValues) {
    // Eight decimals widen every value of the panel beyond its usual length.
    THistForm& window = Open(1, 0, -1, [] { Var.Decimals1 = Var.Decimals2 = 8; });
    // Two main-window sizes check that the captions stay whole as the panel shrinks.
    for (const QSize size : {QSize(1280, 800), QSize(1100, 720)}) {
        main->resize(size);
        QCoreApplication::processEvents();
        // At least 12 characters confirms that the wide values actually reached the label.
        ASSERT_GE(window.findChild<QLabel*>("LabelMean")->text().size(), 12);
        testing::ExpectLabelsWhole(*window.findChild<QWidget*>("Panel3"), 0);
    }
}

// Every value of the panel, the cursor read-out among them, and every cell of the class tables
// shows whole, also with a systolic value of 1E30 (a mean of some 27 digits).
struct WideValueCase {
    const char* name;
    void (*adjust)();
    // The length a mean of that recording must reach, which shows that the wide value really
    // arrived in the label.
    int meanLength;  // characters of the Graph2 mean, at least
};

// Lets gtest print a case by its name.
void PrintTo(const WideValueCase& c, std::ostream* out) {
    *out << c.name;
}

class HistFormWideValues : public HistForm, public ::testing::WithParamInterface<WideValueCase> {};

TEST_P(HistFormWideValues, ShowWholeInThePanelAndTheClassTables) {
    main->resize(1280, 800);
    THistForm& window = Open(1, 0, -1, GetParam().adjust);
    // The class tables are shown, and a mouse move over Chart2's plot centre fills the cursor
    // read-out, so both are among the values checked.
    window.ToolButton("sbTable")->click();
    window.Chart2->replot();
    window.ChartMouseMove(window.Chart2->plotRect().center());
    QCoreApplication::processEvents();
    // The Graph2 mean must show at its full length, 7 characters for the ordinary recording and 25
    // for the 1E30 one.
    EXPECT_GE(Text(window, "LabelMean2").size(), GetParam().meanLength);
    EXPECT_FALSE(Text(window, "LabelX22").isEmpty());
    const QWidget& panel = *window.findChild<QWidget*>("Panel3");
    testing::ExpectLabelsWhole(panel, 0);
    // Inside the window, or within reach of its scroll bars where the values are long.
    testing::ExpectReachable(panel, window);
    for (const QTableWidget* table : {window.SGrid1, window.SGrid2}) {
        EXPECT_TRUE(table->isVisible());
        testing::ExpectCellsWhole(*table);
    }
}

INSTANTIATE_TEST_SUITE_P(Recordings, HistFormWideValues,
                         ::testing::Values(WideValueCase{"Ordinary", [] {}, 7},
                                           WideValueCase{"Systolic1E30",
                                                         [] {
                                                             // The beat and resampled series of slot 3 are both
                                                             // changed at index 5, so every statistic of that
                                                             // slot sees the huge value.
                                                             Var.BeatSeries[3][5] = 1e30f;
                                                             Var.ResampledSeries[3][5] = 1e30f;
                                                         },
                                                         25}),
                         [](const auto& info) { return std::string(info.param.name); });

// A systolic value of 1E30 leaves no class grid for the pressure (more than 5000 classes): its
// quantity axis has nothing to count and shows a plain range with distinct labels, not "0" at
// every tick as a Gauss peak of some 1E-25 would give it.
TEST_F(HistForm, AQuantityAxisWithoutBarsShowsAPlainRange) {
    main->resize(1280, 800);
    THistForm& window = Open(1, 0, -1, [] {
        Var.BeatSeries[3][5] = 1e30f;
        Var.ResampledSeries[3][5] = 1e30f;
    });
    // The pressure chart has no bars, while the RR chart still has bars, so both kinds of quantity
    // axis are checked.
    ASSERT_EQ(window.Chart2->findSeries("BarSeries1")->count(), 0);
    ASSERT_GT(window.ChartHist->findSeries("Series1")->count(), 0);
    for (platform::Chart* chart : {window.ChartHist, window.Chart2}) {
        SCOPED_TRACE(chart->objectName().toStdString());
        chart->replot();
        auto* plot = chart->findChild<QCustomPlot*>();
        // An immediate replot brings the tick labels up to date before they are read.
        plot->replot(QCustomPlot::rpImmediateRefresh);
        QStringList labels = plot->yAxis->tickVectorLabels().toList();
        EXPECT_GE(labels.size(), 3);
        // removeDuplicates returns the number it removed, so 0 means every tick label is distinct.
        EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(' ').toStdString();
        EXPECT_EQ(chart->leftAxis().minimum(), 0);
        EXPECT_GE(chart->leftAxis().maximum(), 1);
    }
}

TEST_F(HistForm, ThePanelShowsTheValuesOfBothGraphs) {
    THistForm& window = Open();
    const std::pair<const char*, const char*> values[] = {
        {"LabelMean", "799.375"}, {"LabelSigma", "65.410"},
        {"LabelX1", "0.082"},     {"LabelSkew", "-0.025"},
        {"LabelKurt", "-1.222"},  {"LabelIndex", "8.000"},
        {"LabelMode", "700.0"},   {"LabelMedian", "800.0"},
        {"LabelFreq", "20.0000"}, {"LabelMean2", "117.850"},
        {"LabelSigma2", "3.860"}, {"LabelMode2", "114.0"},
        {"LabelFreq2", "2.0000"}, {"LabelIndex2", "4.838"},
        {"LabelX2", ""},          {"LabelY2", ""}};
    for (const auto& [label, text] : values) EXPECT_EQ(Text(window, label), text) << label;
    // The class table over Graph1 stays hidden until it is toggled on.
    EXPECT_FALSE(window.SGrid1->isVisible());
    // The class table over Graph1: heading, one row per class, the count.
    EXPECT_EQ(window.SGrid1->parentWidget(), window.ChartHist);
    // Fourteen rows are the heading, 12 class rows and the count row, matching the "No. of Bars="
    // value of 12.
    ASSERT_EQ(window.SGrid1->rowCount(), 14);
    EXPECT_EQ(Column(*window.SGrid1, 0).first(), "   RR");
    EXPECT_EQ(Column(*window.SGrid1, 1).first(), "Quantity");
    EXPECT_EQ(window.SGrid1->item(2, 0)->text(), "690.000");
    EXPECT_EQ(window.SGrid1->item(2, 1)->text(), "5");
    EXPECT_EQ(window.SGrid1->item(13, 0)->text(), "No. of Bars=");
    EXPECT_EQ(window.SGrid1->item(13, 1)->text(), "12");
}

TEST_F(HistForm, AConstantSlotShowsItsDefinedValuesAndNoCurve) {
    // The 40 beats of slot 3 all read 120, so its deviation is 0, skewness and kurtosis are
    // undefined, and no Gauss curve can be drawn.
    THistForm& window = Open(1, 0, -1, [] { Var.BeatSeries[3].assign(40, 120); });
    const std::pair<const char*, const char*> values[] = {
        {"LabelMean2", "120.000"}, {"LabelSigma2", "0.000"}, {"LabelX12", "0.000"},
        {"LabelSkew2", ""},        {"LabelKurt2", ""},       {"LabelMode2", "120.0"}};
    for (const auto& [label, text] : values) EXPECT_EQ(Text(window, label), text) << label;
    EXPECT_EQ(window.Chart2->findSeries("LineSeries3")->count(), 0);
    // Graph1 is untouched by the constant slot and keeps its mean and its 200-point Gauss curve.
    EXPECT_EQ(Text(window, "LabelMean"), "799.375");
    EXPECT_EQ(window.ChartHist->findSeries("Series2")->count(), 200);
}

// The fixture with its cardiac output at 5.0 lpm on every beat, loaded as a file is.
void UseConstantCardiacOutput() {
    testing::SwapInFinometerFixture("constant_co_finometer.OUT");
    // Points the second graph at column 8, with a class width of 0.2 and a fixed scale of 0..10
    // that the fixed-scale pass uses.
    Var.Channel2 = 8;
    Var.HistClassWidth[FormatIndex(1, 8)] = 0.2;
    Var.ScaleMin[FormatIndex(1, 8)] = 0;
    Var.ScaleMax[FormatIndex(1, 8)] = 10;
}

TEST_F(HistForm, AConstantColumnShowsItsOneClassAndDefinedValuesEverywhere) {
    // Runs once with X AutoScale and once with the fixed scale; each pass releases its window at
    // the end so the next Open finds its own.
    for (const int32_t autoScale : {1, 0}) {
        SCOPED_TRACE(autoScale);
        THistForm& window = Open(autoScale, 0, -1, UseConstantCardiacOutput);
        const std::pair<const char*, const char*> values[] = {
            {"LabelMean2", "5.000"}, {"LabelSigma2", "0.000"}, {"LabelX12", "0.000"},
            {"LabelSkew2", ""},      {"LabelKurt2", ""},       {"LabelIndex2", "1.000"},
            {"LabelMode2", "5.0"},   {"LabelMedian2", "5.0"},  {"LabelFreq2", "0.2000"}};
        for (const auto& [label, text] : values) EXPECT_EQ(Text(window, label), text) << label;

        // The one class that holds every beat, with the marks over it; no Gauss curve.
        const platform::ChartSeries& bars = *window.Chart2->findSeries("BarSeries1");
        std::vector<std::pair<double, double>> filled;
        // Only classes that hold samples are kept, so empty classes around the one value don't
        // count.
        for (int i = 0; i < bars.count(); ++i)
            if (bars.y(i) > 0) filled.emplace_back(bars.x(i), bars.y(i));
        ASSERT_EQ(filled.size(), 1u);
        EXPECT_NEAR(filled[0].first, 5, 1e-9);
        // That single class holds every sample of the record.
        EXPECT_EQ(filled[0].second, Var.HistSampleCount);
        EXPECT_EQ(window.Chart2->findSeries("LineSeries3")->count(), 0);
        // The statistics marks still draw their 4 points and the single mean mark, although there
        // is no Gauss curve.
        EXPECT_EQ(window.Chart2->findSeries("BarSeries2")->count(), 4);
        EXPECT_EQ(window.Chart2->findSeries("BarSeries2Mean")->count(), 1);
        const platform::ChartAxis& axis = window.Chart2->bottomAxis();
        // The axis must reach more than 0.1, half a class, past the value on either side, so the
        // class is never drawn at the edge.
        EXPECT_LT(axis.minimum(), filled[0].first - 0.1);
        EXPECT_GT(axis.maximum(), filled[0].first + 0.1);

        const std::string text = SaveAs(window, "constant.txt");
        // Undefined values are exported as empty fields after "=". "Skeweness" is spelled as the
        // export writes it.
        for (const char* line :
             {"\n  Mean              = 5.000 lpm\n", "\n  Std. Deviation    = 0.000 lpm\n",
              "\n  Std. Error        = 0.000 lpm\n", "\n  Mode              = 5.0 lpm\n",
              "\n  F(x) Upper        = \n", "\n  Uncertainty       = 0.000 lpm\n",
              "\n  Dispersion        = 0.000\n", "\n  Skeweness         = \n",
              "\n  Kurtosis          = \n", "\n  Variability Index = 1.000\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line;

        for (platform::Chart* chart : {window.ChartHist, window.Chart2}) chart->replot();
        testing::KeepPicture(*main, QString("histogram-constant-%1.png").arg(autoScale));
        // PrintForm1Click returns the built report, so its memos can be read without printing.
        const auto report = window.PrintForm1Click();
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->memo("QRMemo8").lines,
                  (QStringList{"0.2000", "5.000", "0.000", "0.000", "5.0", "5.0"}));
        EXPECT_EQ(report->memo("QRMemo11").lines,
                  (QStringList{"", "0.000", "0.000", "", "", "1.000"}));
        // Releasing the window and flushing its deletion leaves the second pass's window first in
        // OpenWindows().
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

TEST_F(HistForm, AStoredWidthGivingTooManyClassesIsToldAndDrawsNoBars) {
    const QString expected =
        "RR Interval: a Class Interval of %1 ms gives more than 5000 classes from %2 to %3 ms.\n"
        "No histogram is drawn there. Set a wider Class Interval.";
    // A narrow width from the settings over the fixed scale: told on opening.
    {
        // A width of 0.001 over the fixed RR scale of 600..1000 gives 400000 classes, well over
        // 5000.
        THistForm& window = Open(0, 0, -1, [] { Var.HistClassWidth[FormatIndex(1, 1)] = 0.001; });
        // The box comes once the window is up.
        EXPECT_TRUE(dialogs->messages.empty());
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        // The width is shown with four decimals ("0.0010") and the scale bounds as whole numbers.
        EXPECT_EQ(dialogs->messages[0].text, expected.arg("0.0010", "600", "1000"));
        EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Warning);
        EXPECT_EQ(window.ChartHist->findSeries("Series1")->count(), 0);
        // Only the RR graph loses its bars; the pressure graph keeps its own.
        EXPECT_GT(window.Chart2->findSeries("BarSeries1")->count(), 0);
        window.Release();
        testing::ProcessDeferredDeletes();
    }
    // A huge fixed scale reached through "X AutoScale": the bars drawn before go.
    dialogs->messages.clear();
    // A scale maximum of 1E16 only counts once X AutoScale is cleared, so the window opens with
    // bars and no message.
    THistForm& window = Open(1, 0, -1, [] { Var.ScaleMax[FormatIndex(1, 1)] = 1e16; });
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_GT(window.ChartHist->findSeries("Series1")->count(), 0);
    // Clearing X AutoScale moves to the fixed scale, and the message comes at once on the click.
    window.CheckYAuto->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // The scale maximum of 1E16 is written in exponent form.
    EXPECT_EQ(dialogs->messages[0].text, expected.arg("20.0000", "600", "1E16"));
    for (const char* name : {"Series1", "Series5", "Series2"})
        EXPECT_EQ(window.ChartHist->findSeries(name)->count(), 0) << name;
    // The count row of the class table drops to 0 classes.
    EXPECT_EQ(Column(*window.SGrid1, 1).last(), "0");
    EXPECT_GT(window.Chart2->findSeries("BarSeries1")->count(), 0);
}

TEST_F(HistForm, AConstantParameterKeepsABottomAxisAroundItsClass) {
    THistForm& window = Open(1, 0, -1, [] {
        Var.BeatSeries[3].assign(40, 120);
        Var.ResampledSeries[3].assign(static_cast<std::size_t>(Var.ResampledCount), 120);
    });
    const platform::ChartAxis& axis = window.Chart2->bottomAxis();
    // The axis keeps 2 class widths around the single class: 118..122 for a width of 2 centred on
    // 120.
    EXPECT_EQ(axis.minimum(), 118);
    EXPECT_EQ(axis.maximum(), 122);
    // Its one class, [119, 121), holds every beat.
    const platform::ChartSeries& bars = *window.Chart2->findSeries("BarSeries1");
    ASSERT_EQ(bars.count(), 1);
    EXPECT_EQ(bars.x(0), 120);
}

TEST_F(HistForm, TogglesFollowTheirFlagsAndPersistInTheSets) {
    THistForm& window = Open(1, 0, -1, [] {
        // Display set 1 turns the bars on, and among CommonSet[53..57] only 57 starts at 1.
        Var.DisplaySets[1][169] = 1;
        for (int slot : {53, 54, 55, 56, 57}) Var.CommonSet[slot] = 0;
        Var.CommonSet[57] = 1;
    });
    auto* bars = window.ChartHist->findSeries("Series1");
    auto* line = window.ChartHist->findSeries("Series5");
    auto* gauss = window.Chart2->findSeries("LineSeries3");
    auto* marks = window.Chart2->findSeries("BarSeries2");
    EXPECT_TRUE(bars->active());
    EXPECT_FALSE(line->active() || gauss->active() || marks->active());
    EXPECT_TRUE(window.MenuItem("Bar1")->isChecked());
    // After opening, the window has cleared CommonSet[57] to 0.
    EXPECT_EQ(Var.CommonSet[57], 0);

    // Each step is an action followed by the expected state of every toggle and the Show item that
    // should be checked.
    struct Step {
        std::function<void()> act;
        bool bars, line, gauss, statistics, grid, table;
        const char* checkedShowItem;
    };
    const Step steps[] = {
        {[&] { window.MenuItem("Line1")->trigger(); }, false, true, false, false, false, false,
         "Line1"},
        {[&] { window.MenuItem("Both1")->trigger(); }, true, true, false, false, false, false,
         "Both1"},
        {[&] { window.ToolButton("sbGaussPlot")->click(); }, true, true, true, false, false, false,
         "Both1"},
        {[&] { window.MenuItem("ShowStatistics1")->trigger(); }, true, true, true, true, false,
         false, "Both1"},
        {[&] { window.MenuItem("Grid1")->trigger(); }, true, true, true, true, true, false,
         "Both1"},
        {[&] { window.ToolButton("sbTable")->click(); }, true, true, true, true, true, true,
         "Both1"},
        {[&] { window.ToolButton("sbBarPlot")->click(); }, false, true, true, true, true, true,
         "Line1"},
        {[&] { window.MenuItem("None1")->trigger(); }, false, false, true, true, true, true,
         "None1"},
        {[&] { window.MenuItem("ShowTable1")->trigger(); }, false, false, true, true, true, false,
         "None1"},
    };
    int k = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(k++);
        step.act();
        // Each flag must agree across the series, the tool buttons, the menu items and the
        // persisted slots.
        EXPECT_EQ(bars->active(), step.bars);
        EXPECT_EQ(line->active(), step.line);
        EXPECT_EQ(gauss->active(), step.gauss);
        EXPECT_EQ(marks->active(), step.statistics);
        EXPECT_EQ(window.ChartHist->bottomAxis().gridVisible(), step.grid);
        EXPECT_EQ(window.SGrid2->isVisibleTo(&window), step.table);
        EXPECT_EQ(window.ToolButton("sbBarPlot")->isChecked(), step.bars);
        EXPECT_EQ(window.ToolButton("sbLinePlot")->isChecked(), step.line);
        EXPECT_EQ(window.ToolButton("sbGaussPlot")->isChecked(), step.gauss);
        EXPECT_EQ(window.MenuItem("GaussFit1")->isChecked(), step.gauss);
        EXPECT_EQ(window.ToolButton("sbStatPlot")->isChecked(), step.statistics);
        EXPECT_EQ(window.ToolButton("sbTable")->isChecked(), step.table);
        EXPECT_EQ(window.MenuItem("Grid1")->isChecked(), step.grid);
        for (const char* item : {"Bar1", "Line1", "Both1", "None1"})
            EXPECT_EQ(window.MenuItem(item)->isChecked(), QString(item) == step.checkedShowItem);
        // The bars persist in DisplaySets[1][169], and the line, Gauss, statistics and grid flags
        // persist in CommonSet[53] to [56]. The table has no slot here.
        EXPECT_EQ(Var.DisplaySets[1][169], step.bars ? 1 : 0);
        EXPECT_EQ(Var.CommonSet[53], step.line ? 1 : 0);
        EXPECT_EQ(Var.CommonSet[54], step.gauss ? 1 : 0);
        EXPECT_EQ(Var.CommonSet[55], step.statistics ? 1 : 0);
        EXPECT_EQ(Var.CommonSet[56], step.grid ? 1 : 0);
    }

    // The next window starts from the sets, and the table from its last state in the program.
    window.ToolButton("sbTable")->click();
    main->Histogram1Click();
    // Flushing the deletes removes the old window, so OpenWindows().at(0) is the new one.
    testing::ProcessDeferredDeletes();
    auto* next = dynamic_cast<THistForm*>(main->OpenWindows().at(0));
    EXPECT_NE(next, &window);
    // The new window takes the bars off and the Gauss curve on from the sets the old window wrote.
    EXPECT_FALSE(next->ChartHist->findSeries("Series1")->active());
    EXPECT_TRUE(next->ChartHist->findSeries("Series2")->active());
    EXPECT_TRUE(next->SGrid1->isVisibleTo(next));
}

TEST_F(HistForm, TheDisplaySetItemsLoadTheBarsFlagOfTheirSet) {
    THistForm& window = Open(1, 0, -1, [] {
        Var.DisplaySets[1][169] = 1;
        Var.DisplaySets[2][169] = 0;
    });
    // Set 2 has its bars flag at 0, so the bars go and the Show menu falls back to None or Line,
    // depending on the line flag.
    window.MenuItem("Presentation2")->trigger();
    EXPECT_FALSE(window.ChartHist->findSeries("Series1")->active());
    EXPECT_TRUE(window.MenuItem("None1")->isChecked() || window.MenuItem("Line1")->isChecked());
    window.MenuItem("Standard1")->trigger();
    EXPECT_TRUE(window.ChartHist->findSeries("Series1")->active());
}

TEST_F(HistForm, TheBarWidthSpinSetsTheCommonSetAndTheBars) {
    THistForm& window = Open();
    // One step down from 100 gives 75.
    window.SpinEdit1->stepDown();
    EXPECT_EQ(window.SpinEdit1->value(), 75);
    EXPECT_EQ(Var.CommonSet[59], 75);
    // The bars take 75 % of their class: 0.75 × 20 = 15 on the RR chart and 0.75 × 2 = 1.5 on the
    // pressure chart.
    EXPECT_DOUBLE_EQ(window.ChartHist->findSeries("Series1")->style().barWidth, 15);
    EXPECT_DOUBLE_EQ(window.Chart2->findSeries("BarSeries1")->style().barWidth, 1.5);
}

TEST_F(HistForm, TheClassIntervalDialogRefusesBadWidthsAndStaysOpen) {
    THistForm& window = Open();
    std::vector<size_t> messagesAfterRefusals;
    // The scripted answer runs while the dialog is executing and returns the result the dialog
    // should end with.
    dialogs->execAnswers.push_back([&](QDialog& dialog) {
        auto& bar = dynamic_cast<TBarDlgForm&>(dialog);
        EXPECT_EQ(bar.windowTitle(), "Set Class Interval");
        EXPECT_EQ(bar.Label5->text(), "RR Interval");
        EXPECT_EQ(bar.Label3->text(), "Width [ms] :");
        EXPECT_EQ(bar.Label2->text(), "Systolic Blood Pressure");
        EXPECT_EQ(bar.Label1->text(), "Width [mmHg] :");
        EXPECT_EQ(bar.BarEdit->text(), "20.0000");
        EXPECT_EQ(bar.BarEdit2->text(), "2.0000");
        // Below the limit, above it, and more than 5000 classes over the RR range.
        for (const char* width : {"0.0005", "150", "0.01"}) {
            bar.BarEdit->setText(width);
            bar.OKBtn->click();
            messagesAfterRefusals.push_back(dialogs->messages.size());
        }
        EXPECT_FALSE(bar.result() == QDialog::Accepted);
        bar.BarEdit->setText("10");
        bar.BarEdit2->setText("5");
        bar.OKBtn->click();
        return bar.result();
    });
    window.MenuItem("SetBarWidth1")->trigger();
    // One message per refusal, so the counts read 1, 2 and 3.
    EXPECT_EQ(messagesAfterRefusals, (std::vector<size_t>{1, 2, 3}));
    for (const testing::RecordedMessage& message : dialogs->messages) {
        EXPECT_EQ(message.text, "Invalid entry!");
        EXPECT_EQ(message.icon, MsgIcon::Error);
    }
    EXPECT_EQ(dialogs->beeps, 3);
    // Accepting stores both widths under their format slots, and the panel shows them with four
    // decimals.
    EXPECT_EQ(Var.HistClassWidth[FormatIndex(1, 1)], 10);
    EXPECT_EQ(Var.HistClassWidth[FormatIndex(1, 3)], 5);
    EXPECT_EQ(Text(window, "LabelFreq"), "10.0000");
    EXPECT_EQ(Text(window, "LabelFreq2"), "5.0000");

    // Cancel changes nothing.
    window.ToolButton("sbTseg")->click();
    EXPECT_EQ(Var.HistClassWidth[FormatIndex(1, 1)], 10);
    // Both openings ran the same dialog, the second through the sbTseg button.
    EXPECT_EQ(dialogs->executedDialogs, (std::vector<QString>{"BarDlgForm", "BarDlgForm"}));
}

TEST_F(HistForm, XAutoScaleSwitchesTheClassGridBetweenDataAndFixedScale) {
    THistForm& window = Open();
    // With X AutoScale the class grid starts at the automatic minimum of the data.
    EXPECT_EQ(Hist.HistXMin[1], Var.AutoScaleMin[GraphIndex(1, 1)]);
    window.CheckYAuto->click();
    EXPECT_EQ(Var.YAutoScale, 0);
    EXPECT_EQ(Hist.HistXMin[1], 600);
    EXPECT_EQ(Hist.HistXMax[1], 1000);
    EXPECT_EQ(window.ChartHist->bottomAxis().scale().minimum, 600);
    EXPECT_EQ(window.ChartHist->bottomAxis().scale().maximum, 1000);
    // The fixed range of 600..1000 at width 20 gives 21 classes centred on 600, 620, ... 1000,
    // plus the heading and count rows.
    EXPECT_EQ(window.SGrid1->rowCount(), 21 + 2);
    window.CheckYAuto->click();
    EXPECT_EQ(Var.YAutoScale, 1);
    EXPECT_EQ(window.SGrid1->rowCount(), 14);
}

TEST_F(HistForm, AFixedBottomAxisStepsByATenthOfItsSpanRoundedToTheNearestWholeNumber) {
    // RR 600..917 steps by 32 (31.7); SP 100..107 by 1 (0.7), where the automatic rule
    // would step by 0.7.
    THistForm& window = Open(0, 0, -1, [] {
        Var.ScaleMax[FormatIndex(1, 1)] = 917;
        Var.ScaleMax[FormatIndex(1, 3)] = 107;
    });
    struct Case {
        platform::Chart* chart;
        double minimum, maximum, increment;
    };
    // The road text tells which path (opening, or a toggle back) failed.
    auto expectFixedAxes = [&](const char* road) {
        for (const Case& c :
             {Case{window.ChartHist, 600, 917, 32}, Case{window.Chart2, 100, 107, 1}}) {
            const platform::ChartAxis& bottom = c.chart->bottomAxis();
            EXPECT_EQ(bottom.scale().minimum, c.minimum) << road;
            EXPECT_EQ(bottom.scale().maximum, c.maximum) << road;
            EXPECT_EQ(bottom.increment(), c.increment) << road << " " << c.maximum;
        }
    };
    expectFixedAxes("opened");
    // Toggling twice returns to the fixed scale, so the axes must be rebuilt the same way after a
    // switch.
    window.CheckYAuto->click();
    window.CheckYAuto->click();
    ASSERT_EQ(Var.YAutoScale, 0);
    expectFixedAxes("X AutoScale cleared");
}

// A main window made small and then large at once: both charts label their axes for the
// size they are drawn at (what a further replot would draw), in every display set.
TEST_F(HistForm, AxisLabelsFollowAJumpFromSmallToLarge) {
    THistForm& window = Open();
    for (const char* set : {"Standard1", "Presentation2", "Custom2"}) {
        window.MenuItem(set)->trigger();
        for (const QSize size :
             {QSize(420, 320), QSize(800, 600), QSize(420, 320), QSize(1280, 800)}) {
            main->resize(size);
            QCoreApplication::processEvents();
            for (platform::Chart* chart : {window.ChartHist, window.Chart2}) {
                SCOPED_TRACE(std::string(set) + " " + chart->objectName().toStdString() + " " +
                             std::to_string(size.width()));
                // The labels drawn at each size are recorded, then an immediate replot must
                // produce exactly the same labels.
                auto* plot = chart->findChild<QCustomPlot*>();
                const std::string counts =
                    QStringList(plot->yAxis->tickVectorLabels()).join(' ').toStdString();
                const std::string values =
                    QStringList(plot->xAxis->tickVectorLabels()).join(' ').toStdString();
                plot->replot(QCustomPlot::rpImmediateRefresh);
                EXPECT_EQ(counts,
                          QStringList(plot->yAxis->tickVectorLabels()).join(' ').toStdString());
                EXPECT_EQ(values,
                          QStringList(plot->xAxis->tickVectorLabels()).join(' ').toStdString());
                // A small chart may have room for its "0" alone.
                if (size.width() >= 800) EXPECT_NE(counts.find(' '), std::string::npos) << counts;
            }
        }
    }
}

TEST_F(HistForm, TheAutoScaleBoxDoesNothingWhileNotReady) {
    THistForm& window = Open();
    // When the ready flag is clear, the click must leave YAutoScale unchanged.
    Var.AutoScaleBoxReady = 0;
    window.CheckYAuto->click();
    EXPECT_EQ(Var.YAutoScale, 1);
}

TEST_F(HistForm, TheCursorReadsMidValueAndQuantityInsideTheBarsOnly) {
    // A fixed RR scale up to 1015 ms: the last class, centred on 1000, ends at 1010.
    THistForm& window = Open(0, 0, -1, [] { Var.ScaleMax[FormatIndex(1, 1)] = 1015; });
    window.ChartHist->replot();
    window.Chart2->replot();
    const QRect plot = window.ChartHist->plotRect();
    // Maps a value on the RR axis to the pixel at that value, at the vertical centre of the plot.
    auto pixelOf = [&](double x) {
        return QPoint(static_cast<int>(std::lround(window.ChartHist->valueToPixel({x, 0}).x())),
                      plot.center().y());
    };
    // Over the RR class centred on 700: 5 of the 40 beats, 61 samples.
    window.ChartMouseMove(pixelOf(700));
    EXPECT_EQ(Text(window, "LabelX2"), "700.0");
    EXPECT_EQ(Text(window, "LabelY"), "8");
    EXPECT_FALSE(Text(window, "LabelX22").isEmpty());
    // The cursor's pixel column is recorded in Var.CursorX.
    EXPECT_EQ(Var.CursorX, pixelOf(700).x());
    // Past the last bar: a mid-value, but no quantity.
    window.ChartMouseMove(pixelOf(1013.5));
    // 1013.5 lies past 1010, the end of the last bar, so the read-out gives the mid-value of the
    // next class, 1020.0, but no quantity.
    EXPECT_EQ(Text(window, "LabelX2"), "1020.0");
    EXPECT_EQ(Text(window, "LabelY"), "");
    // Outside the plot rectangle every read-out is empty.
    window.ChartMouseMove(plot.topLeft() - QPoint(5, 5));
    for (const char* label : {"LabelX2", "LabelY", "LabelX22", "LabelY2"})
        EXPECT_EQ(Text(window, label), "") << label;
    // A cursor outside the plot sets CursorX to -1.
    EXPECT_EQ(Var.CursorX, -1);
}

TEST_F(HistForm, SaveAsWritesTheGoldenFile) {
    THistForm& window = Open();
    // The export of the automatic-scale window must match the stored golden file byte for byte.
    EXPECT_EQ(SaveAs(window, "hist.txt"),
              ReadWholeFile(testing::FixturePath("histogram_finometer_auto.txt")));
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(dialogs->saveRequests[0].filters, QStringList{"Histogram Analysis files (*.txt)"});
    EXPECT_EQ(dialogs->saveRequests[0].defaultSuffix, "txt");
    // The Save As dialog opens in the results folder, and the wait cursor is gone once the export
    // ends.
    EXPECT_EQ(dialogs->saveRequests[0].folder, dir.path());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HistForm, AFailedExportShowsTheErrorBoxAndLeavesNoFile) {
    THistForm& window = Open();
    testing::ExpectFailedExportLeavesNothing(window, dialogs, dir.path());
}

TEST_F(HistForm, TheReportPrintsBothChartsAndTheirValuesOnA4AndLetter) {
    struct Case {
        int32_t reportFormat;
        QSizeF points;
        const char* file;
    };
    // A4 is 595.28 × 841.89 points and Letter is 612 × 792; each report must fill one page of that
    // size within 1 point.
    for (const Case& c : {Case{0, {595.28, 841.89}, "histogram-a4.pdf"},
                          Case{1, {612, 792}, "histogram-letter.pdf"}}) {
        SCOPED_TRACE(c.file);
        THistForm& window = Open();
        // The format is read when Print is clicked, so setting it after opening is enough.
        Var.ReportFormat = c.reportFormat;
        // The print output is written to the PDF file chosen through the queued save answer.
        dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath(c.file), 1});
        window.ToolButton("SbPrint")->click();
        const QString pdf = dir.filePath(c.file);
        testing::KeepFile(pdf);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        EXPECT_EQ(testing::PdfPageCount(pdf), 1);
        const QSizeF size = testing::PdfPageSize(pdf);
        EXPECT_NEAR(size.width(), c.points.width(), 1);
        EXPECT_NEAR(size.height(), c.points.height(), 1);
        const QString text = testing::PdfText(pdf).simplified();
        // The captions are matched as the report prints them, spelling included.
        for (const char* expected : {"Histogram Analysis",
                                     "SUMMARY_FINOMETER.OUT",
                                     "ZELT - Zelt Beat Analysis",
                                     "Class interval:",
                                     "Std. Deviation:",
                                     "F(x) Upper:",
                                     "Uncertaint:",
                                     "Skewenes:",
                                     "Varuability Index:",
                                     "20.0000",
                                     "799.375",
                                     "65.410",
                                     "10.342",
                                     "700.0",
                                     "7.441",
                                     "20.684",
                                     "-1.222",
                                     "8.000",
                                     "2.0000",
                                     "117.850",
                                     "mmHg",
                                     "RR Interval (ms)",
                                     "Quantity of Samples",
                                     "Analysis from 0 s to 30.5 s"})
            EXPECT_TRUE(text.contains(expected)) << expected;
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

TEST_F(HistForm, ThePreviewBuildsTheLetterLayoutForAnyOtherFormat) {
    THistForm& window = Open();
    Var.ReportFormat = 0;
    const auto a4 = window.PrintForm1Click();
    ASSERT_NE(a4, nullptr);
    EXPECT_EQ(a4->paper(), platform::PaperSize::A4);
    EXPECT_EQ(a4->orientation(), platform::PaperOrientation::Portrait);
    EXPECT_EQ(a4->memo("QRMemo2").lines.at(1), "799.375");
    EXPECT_EQ(a4->memo("QRMemo9").lines, QStringList(6, "mmHg"));
    Var.ReportFormat = 2;
    // Format 2 gives Letter as well.
    EXPECT_EQ(window.PrintForm1Click()->paper(), platform::PaperSize::Letter);
    // Every item of the A4 layout must lie within its band's width and height.
    for (const auto& band : a4->bands())
        for (const auto& item : band->items()) {
            SCOPED_TRACE(item->objectName().toStdString());
            EXPECT_GE(item->geometry.left(), 0.0);
            EXPECT_LE(item->geometry.right(), a4->bandWidthMm() + 1e-9);
            EXPECT_LE(item->geometry.bottom(), band->height + 1e-9);
        }
}

TEST_F(HistForm, AParameterButtonRecomputesItsGraph) {
    THistForm& window = Open();
    // The first graph switches to column 2, so its axis title, table heading and mean follow Heart
    // Rate.
    window.ParameterButton(1, 2)->click();
    EXPECT_EQ(Var.Channel1, 2);
    EXPECT_EQ(window.ChartHist->bottomAxis().title(), "Heart Rate (bpm)");
    EXPECT_EQ(window.SGrid1->item(0, 0)->text(), "   HR");
    // The mean is compared with the histogram state's own result for slot 2, formatted with three
    // decimals.
    EXPECT_EQ(Text(window, "LabelMean"),
              QString::fromStdString(FixedText(Hist.slotResults[2].moments->mean, 3)));
    // The second graph keeps its systolic mean.
    EXPECT_EQ(Text(window, "LabelMean2"), "117.850");
}

TEST_F(HistForm, TheOtherLaunchersSwitchWithoutPassingData) {
    testing::TestWindowsGuard windows({Launcher::Trend});
    THistForm& window = Open();
    // The QPointer becomes null once the histogram window is deleted.
    const QPointer<THistForm> guard(&window);
    window.ToolButton("SbTrend")->click();
    testing::ProcessDeferredDeletes();
    EXPECT_FALSE(guard);
    // Switching only asks the main window to open the trend window and passes no data along.
    EXPECT_EQ(main->calls.front(), "Trend1Click");
}

TEST_F(HistForm, PreferencesEditItsPageOfTheCustomSetAndRestyleTheCharts) {
    testing::SettingsWindowGuard settings;
    testing::ExpectPreferencesRestyleThePanel(Open(), *dialogs, 5, "Edit148", 147);
}

}  // namespace
}  // namespace zelt
