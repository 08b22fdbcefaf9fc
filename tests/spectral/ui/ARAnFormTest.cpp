// The autoregressive window opened through the main window's launcher: its components and
// texts, the model order, its display commands and dialogs, the cursor read-out, the band
// tables, the export, the A4 and Letter reports and a constant parameter.
#include "spectral/ui/ARAnForm.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "common/ui/ProgramPrinter.h"
#include "common/ui/SharedDialogs.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/SettingsWindow.h"
#include "platform/Chart.h"
#include "platform/NumericEdit.h"
#include "spectral/ArExport.h"
#include "spectral/ArFixture.h"
#include "spectral/ui/SpectralWindowChecks.h"
#include "spectral/ui/YScARForm.h"

namespace zelt {
namespace {

using platform::MsgButtons;
using testing::FakeMainWindow;

// Returns a cell's text, or an empty string when the grid holds no item there, so a test can
// assert that a value is blank without dereferencing a null item.
QString Cell(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

// Each test gets its own temporary results directory, scripted dialogs, fake printers and
// FakeMainWindow; Open reaches the autoregressive window only through that main window's launcher.
class ARAnForm : public ::testing::Test {
  protected:
    // The printer state is reset before the main window exists, so no test inherits printer state
    // left by the test before it.
    ARAnForm() {
        ResetProgramPrinter();
        main = std::make_unique<FakeMainWindow>();
    }
    // The main window goes first and deferred deletions are processed, so every window it opened
    // is gone before the printer and the shared Var are reset for the next test.
    ~ARAnForm() override {
        main.reset();
        testing::ProcessDeferredDeletes();
        ResetProgramPrinter();
        ResetVariable();
    }

    // 256 samples analysed, order 10 on a 0.01 Hz grid, absolute units, band tables shown.
    // `adjust` changes the recording before the window opens.
    TARAnForm& Open(const std::function<void()>& adjust = {}) {
        // The recording is loaded first. RangeLastSample 255 then makes the range samples 0 to
        // 255, the 256 data points the footer reports; at 0.5 s per sample that is the 0 to 128 s
        // of the chart title.
        ar_testing::LoadArRecording();
        Var.RangeLastSample = 255;
        // The installed display sets are loaded before the common set is edited, so the entries
        // set below override whatever the installed sets hold at these indexes.
        testing::LoadInstalledDisplaySets();
        Var.ActiveDisplaySet = 1;
        DisplaySet& common = Var.CommonSet;
        // Common-set entries as the tests read them back: 21 area plot (off), 37 grid (on), 60
        // normalized units (off), 70 the n.u. lower limit (4000 for 0.04 Hz; 0.05 Hz is later
        // stored as 5000), 71 Y autoscale (on), 77 automatic frequency axis, 80 model order 10, 81
        // band tables shown, 85 export filter.
        common[21] = 0;
        common[37] = 1;
        common[60] = 0;
        common[70] = 4000;
        common[71] = 1;
        common[77] = 1;
        common[80] = 10;
        common[81] = 1;
        common[85] = 1;
        // Exports and PDF reports are written under the temporary directory, which is removed with
        // the fixture.
        Var.ResultsDir = dir.path().toStdString();
        // `adjust` runs after these defaults and before the launcher computes, so it can override
        // a default, as the 1E30 test does with Y autoscale, and its change is already in the
        // first computation.
        if (adjust) adjust();
        // The window is opened through the launcher and taken as the first open window, so a test
        // that opens a second one releases the first before it.
        main->ARClick();
        auto* window = dynamic_cast<TARAnForm*>(main->OpenWindows().at(0));
        // The launcher's own calls are cleared so a test sees only the calls made after the window
        // is open.
        main->calls.clear();
        return *window;
    }

    QTemporaryDir dir;
    testing::ScriptedDialogsGuard dialogs;
    testing::FakePrintSystemGuard printers;
    std::unique_ptr<FakeMainWindow> main;
};

TEST_F(ARAnForm, OpensWithItsComponentsAndShowsTheBandsOfBothGraphs) {
    TARAnForm& window = Open();
    EXPECT_EQ(window.windowTitle(), "Autoregressive Spectrum");
    EXPECT_TRUE(window.MenuItem("AR1")->isChecked());
    for (const char* name : {"ChartAR", "Chart2", "ARStringGrid", "ARStringGrid2", "SpinEdit1",
                             "CheckYAuto", "freqlabel", "spectrumlabel", "spectrumlabel2", "Label8",
                             "Label3", "LabelLFHF", "Labelhflfhf2", "LabelCCVHF2"})
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    for (const char* name : {"sbAreaPlot", "SpeedButton9", "sbNU", "sbResults", "sbYscale",
                             "sbprintt", "sbPreview", "SbSaveAs"})
        EXPECT_NE(window.ToolButton(name), nullptr) << name;
    const std::pair<const char*, const char*> items[] = {{"Units1", "&Normalized Units"},
                                                         {"YAxisScale1", "&Axis Scale"},
                                                         {"Grid1", "Grid"},
                                                         {"FFT2", "Order"},
                                                         {"View2", "&Show"},
                                                         {"Results1", "&Results"},
                                                         {"AreaLimits", "&Set Limits"}};
    for (const auto& [name, caption] : items) {
        ASSERT_NE(window.MenuItem(name), nullptr) << name;
        EXPECT_EQ(window.MenuItem(name)->text(), caption) << name;
    }
    EXPECT_EQ(window.CheckYAuto->text(), "Y AutoScale");
    EXPECT_TRUE(window.CheckYAuto->isChecked());
    EXPECT_EQ(window.SpinEdit1->value(), 10);
    EXPECT_FALSE(window.SpinEdit1->isHidden());
    EXPECT_EQ(window.Label8->text(), "RR Sp. Density");
    EXPECT_EQ(window.ChartAR->look().title, "Analysis from 0 to 128 s");
    EXPECT_EQ(window.Chart2->look().foot, "(256 data points,   order = 10   res.=0.0100 Hz)");
    EXPECT_EQ(window.ChartAR->leftAxis().title(), "RR Intervals PSD (sec^2/Hz)");
    EXPECT_EQ(window.ChartAR->bottomAxis().title(), "Frequency (Hz)");
    // 100 plotted points are the 0.01 Hz grid up to 1 Hz, the upper end of a spectrum sampled
    // every 0.5 s.
    EXPECT_EQ(window.ChartAR->findSeries("Series1")->count(), 100);
    EXPECT_EQ(Var.CommonSet[38], 0);

    const ArGraph& g1 = ArResultsState().graphs[1];
    // The LF/HF label shows exactly the text the results hold for graph 1.
    EXPECT_EQ(window.ratioLabels[1].lfhf->text().toStdString(), g1.ratios.lfhf);
    EXPECT_FALSE(window.ratioLabels[2].ccvHf->text().isEmpty());
    QTableWidget& table = *window.grids[1];
    EXPECT_TRUE(table.isVisible());
    // Five band rows lie between a header row (row 0) and a Total row (row 6); a band's row is its
    // band index, so LF, band 3, is row 3 with the limits 0.040-0.150.
    EXPECT_EQ(table.rowCount(), 5 + 2);
    EXPECT_EQ(Cell(table, 0, 3), " Power (abs.u.)");
    EXPECT_EQ(Cell(table, 3, 0), " LF");
    EXPECT_EQ(Cell(table, 3, 1), "0.040-0.150");
    EXPECT_EQ(Cell(table, 6, 5), "100");
    // Opening the window also fills the beat statistics, whose mean for slot 1 is expected to be
    // nonzero.
    EXPECT_NE(Var.StatMean[1], 0);
}

TEST_F(ARAnForm, TheModelOrderComesFromTheSpinEditAndTheOrderDialog) {
    TARAnForm& window = Open();
    // One step up takes the order from 10 to 11, which is stored in entry 80, recomputes the
    // results and rewrites the footer.
    window.SpinEdit1->stepUp();
    EXPECT_EQ(Var.CommonSet[80], 11);
    EXPECT_EQ(ArResultsState().order, 11);
    EXPECT_TRUE(window.Chart2->look().foot.contains("order = 11"));

    // The answer first enters 101, which the dialog refuses with an "Invalid entry!" box while
    // staying open, then 20, which closes it; the order then reaches the spin edit, entry 80 and
    // the footer.
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Model Order");
        EXPECT_EQ(dialog.findChild<QLabel*>("Label3")->text(), "Order");
        dialog.findChild<QLineEdit*>("IndexEdit")->setText("101");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        dialog.findChild<QLineEdit*>("IndexEdit")->setText("20");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return dialog.result();
    });
    window.MenuItem("FFT2")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Invalid entry!");
    EXPECT_EQ(window.SpinEdit1->value(), 20);
    EXPECT_EQ(Var.CommonSet[80], 20);
    EXPECT_TRUE(window.Chart2->look().foot.contains("order = 20"));
}

TEST_F(ARAnForm, OrderIsACommandOnTheMenuBarBetweenGraphAndAreaThatOpensTheDialogAtOnce) {
    TARAnForm& window = Open();
    auto* bar = window.findChild<QMenuBar*>("MainMenu");
    ASSERT_NE(bar, nullptr);
    QStringList entries;
    // Submenus are listed by the menu's object name and plain commands by the action's own, so
    // Order shows up as FFT2 only if it sits on the bar as a command without a submenu.
    for (const QAction* entry : bar->actions())
        entries << (entry->menu() ? entry->menu()->objectName() : entry->objectName());
    const qsizetype graph = entries.indexOf("Graph2Menu");
    ASSERT_GE(graph, 0) << entries.join(' ').toStdString();
    // Order must come right after the Graph2 menu and right before the Area menu.
    EXPECT_EQ(entries.mid(graph, 3), (QStringList{"Graph2Menu", "FFT2", "Area1"}));
    QAction* order = window.MenuItem("FFT2");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->text(), "Order");
    EXPECT_EQ(order->menu(), nullptr);
    EXPECT_FALSE(window.findChild<QMenu*>("Graph2Menu")->actions().contains(order));

    // The window is shown and events processed so the menu bar has real geometry and the click
    // below lands on the Order action.
    window.show();
    QApplication::processEvents();
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("IndexEdit")->setText("12");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return dialog.result();
    });
    // A single click on the bar item must run the order dialog, SmDlgForm, at once, and its answer
    // of 12 becomes the model order.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(order).center());
    ASSERT_EQ(dialogs->executedDialogs.size(), 1u);
    EXPECT_EQ(dialogs->executedDialogs[0], "SmDlgForm");
    EXPECT_EQ(ArResultsState().order, 12);
}

TEST_F(ARAnForm, DisplayCommandsChangeTheChartsAndAreStoredInTheCommonSet) {
    TARAnForm& window = Open();
    // Normalized units are stored in entry 60 and retitle the systolic chart's value axis.
    window.sbNU->click();
    EXPECT_EQ(Var.CommonSet[60], 1);
    EXPECT_TRUE(window.MenuItem("Units1")->isChecked());
    EXPECT_EQ(window.Chart2->leftAxis().title(), "Systolic BP PSD (n.u.)");

    EXPECT_TRUE(window.MenuItem("Grid1")->isChecked());
    // With band areas shown the grid is hidden and its menu item unchecked, yet SpectrumGridShown
    // and entry 37 still say the grid is on, which is what brings it back when View2 turns the
    // areas off.
    window.sbAreaPlot->click();
    EXPECT_EQ(Var.CommonSet[21], 1);
    EXPECT_TRUE(window.ChartAR->findSeries("Series3")->active());  // LF
    EXPECT_FALSE(window.MenuItem("Grid1")->isChecked());
    EXPECT_FALSE(window.ChartAR->leftAxis().gridVisible());
    EXPECT_EQ(Var.SpectrumGridShown, 1);
    EXPECT_EQ(Var.CommonSet[37], 1);
    window.MenuItem("View2")->trigger();  // areas off: the grid is back
    EXPECT_TRUE(window.ChartAR->leftAxis().gridVisible());

    // Hiding the results stores 0 in entry 81 and hides graph 2's band table as well.
    window.sbResults->click();
    EXPECT_EQ(Var.CommonSet[81], 0);
    EXPECT_FALSE(window.grids[2]->isVisible());
    EXPECT_FALSE(window.MenuItem("Results1")->isChecked());

    // Turning Y autoscale off stores 0 in entry 71 and fixes the left axis range.
    window.CheckYAuto->click();
    EXPECT_EQ(Var.CommonSet[71], 0);
    EXPECT_FALSE(window.ChartAR->leftAxis().automatic());
}

TEST_F(ARAnForm, TheAxisDialogChecksTheFrequencyRangeAndHidesASecondPanelOfOneParameter) {
    // Channel2 is set before and after Open so both graphs show parameter 1 whichever step of Open
    // reads it; with one parameter the dialog hides its second-graph panel.
    Var.Channel2 = 1;
    TARAnForm& window = Open();
    Var.Channel2 = 1;
    bool graph2Hidden = false;
    // A frequency range of 0.50 to 0.50 is refused with a Retry box; the dialog then opens a
    // second time with no scripted answer and is cancelled.
    dialogs->execAnswers.push_back([&](QDialog& dialog) {
        auto& axis = static_cast<TYScARForm&>(dialog);
        graph2Hidden = axis.Panel1->isHidden();
        EXPECT_EQ(dialog.windowTitle(), " Axis Scale ");
        EXPECT_EQ(axis.Label10->text(), "RR Intervals");
        EXPECT_EQ(axis.Label7->text(), "[sec^2/Hz]");
        EXPECT_FALSE(axis.AminEdit->isEnabled());  // values automatic
        axis.CheckXauto->setChecked(false);
        axis.minEdit->setText("0.50");
        axis.maxEdit->setText("0.50");
        axis.OKBtn->click();
        return dialog.result();
    });
    window.sbYscale->click();
    EXPECT_TRUE(graph2Hidden);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Invalid X SCALE entry!   (max<min)");
    EXPECT_EQ(dialogs->messages[0].buttons, MsgButtons::Retry);
    EXPECT_EQ(dialogs->executedDialogs.size(), 2u) << "opened again, then cancelled";
    EXPECT_EQ(Var.CommonSet[77], 0);
}

TEST_F(ARAnForm, TheBandDialogUsesTheWindowsOwnMessagesAndCancelKeepsTheLimitsInForce) {
    TARAnForm& window = Open();
    QString shownOnRetry;
    // The first answer gives LF a minimum of 0.5 above its maximum of 0.15, together with an n.u.
    // limit of 0.05; the second answer, run for the retry, records what the reopened dialog shows
    // and cancels.
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("f2minEdit")->setText("0.5000");  // LF 0.5 to 0.15
        dialog.findChild<QLineEdit*>("VLFEdit")->setText("0.0500");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return dialog.result();
    });
    dialogs->execAnswers.push_back([&](QDialog& dialog) {
        shownOnRetry = dialog.findChild<QLineEdit*>("f2minEdit")->text();
        return static_cast<int>(QDialog::Rejected);
    });
    // The point count is zeroed so that reading 256 after Cancel shows both graphs were computed
    // again.
    ArResultsState().points = 0;
    window.SpeedButton9->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Invalid  LF SCALE entry!   (max<min)");
    EXPECT_EQ(dialogs->messages[0].buttons, MsgButtons::Retry);
    EXPECT_EQ(shownOnRetry, "0.5000");
    // Cancel on the retry leaves every limit as it was: LF 0.04 to 0.15, the n.u. limit 0.04 with
    // entry 70 at 4000, and the table still reading 0.040-0.150.
    EXPECT_DOUBLE_EQ(Var.BandMin[3], 0.04);
    EXPECT_DOUBLE_EQ(Var.BandMax[3], 0.15);
    EXPECT_DOUBLE_EQ(ArState().nuLowLimit, 0.04);
    EXPECT_EQ(Var.CommonSet[70], 4000);
    EXPECT_EQ(ArResultsState().points, 256) << "both graphs recomputed after Cancel";
    EXPECT_EQ(Cell(*window.grids[1], 3, 1), "0.040-0.150");

    // Corrected on the retry, the whole entry is put in force.
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("f2minEdit")->setText("0.5000");
        dialog.findChild<QLineEdit*>("VLFEdit")->setText("0.0500");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return dialog.result();
    });
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        // Only the LF minimum is corrected; the n.u. limit of 0.0500 stays in the reopened dialog
        // from the refused entry, so it is put in force too and entry 70 becomes 5000.
        dialog.findChild<QLineEdit*>("f2minEdit")->setText("0.0500");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return dialog.result();
    });
    dialogs->messages.clear();
    window.MenuItem("AreaLimits")->trigger();
    // Only the first, refused entry raises a message box.
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_DOUBLE_EQ(Var.BandMin[3], 0.05);
    EXPECT_DOUBLE_EQ(ArState().nuLowLimit, 0.05);
    EXPECT_EQ(Var.CommonSet[70], 5000);
    EXPECT_EQ(Cell(*window.grids[1], 3, 1), "0.050-0.150");
}

TEST_F(ARAnForm, TheCursorReadsTheGridPointLeftOfTheMouseAndNothingOutsideTheGrid) {
    TARAnForm& window = Open();
    // With entry 77 at 0 the frequency axis keeps the 0 to 1.2 Hz set here instead of the grid's
    // own range, so part of the plot lies beyond the last grid point.
    Var.CommonSet[77] = 0;  // frequency axis 0 .. 1.2 Hz, past the grid
    ArState().xMin = 0;
    ArState().xMax = 1.2;
    window.resize(1100, 700);
    // The axes are set, the window laid out and the chart replotted before any pixel is computed,
    // so valueToPixel maps onto the chart as drawn.
    window.GrafAxe();
    QApplication::processEvents();
    window.ChartAR->replot();
    const ArResults& r = ArResultsState();
    window.ChartARMouseMove(window.ChartAR->valueToPixel({0.305, 1}).toPoint());
    EXPECT_FALSE(window.freqlabel->text().isEmpty());
    // On the 0.01 Hz grid the read-out frequency times 100 is the grid index; a mouse at 0.305 Hz
    // reads a point left of it, whose densities both labels must show with six decimals.
    const int point = static_cast<int>(100 * window.freqlabel->text().toDouble());
    EXPECT_EQ(window.spectrumlabel->text().toStdString(), FixedText(r.graphs[1].plotted[point], 6));
    EXPECT_EQ(window.spectrumlabel2->text().toStdString(),
              FixedText(r.graphs[2].plotted[point], 6));
    // At 1.1 Hz, past the grid's end, a frequency is still shown but no density.
    window.ChartARMouseMove(window.ChartAR->valueToPixel({1.1, 1}).toPoint());
    EXPECT_FALSE(window.freqlabel->text().isEmpty());
    EXPECT_TRUE(window.spectrumlabel->text().isEmpty());
    // The pixel (1, 1) lies outside the plot, so the read-out is cleared.
    window.ChartARMouseMove(QPoint(1, 1));
    EXPECT_TRUE(window.freqlabel->text().isEmpty());
}

TEST_F(ARAnForm, BothChartsShareOneFrequencyScaleSoTheCrossMarksOneFrequency) {
    // RR densities need wider value labels than SP ones.
    TARAnForm& window = Open();
    // Events are processed after the resize so the layout is final; the two charts must still map
    // 0.1 and 0.9 Hz to one x though their value labels differ in width.
    window.resize(1100, 700);
    QApplication::processEvents();
    for (double f : {0.1, 0.9}) {
        EXPECT_EQ(window.ChartAR->valueToPixel({f, 0}).x(), window.Chart2->valueToPixel({f, 0}).x())
            << f;
    }
    // Fixed value ranges give both charts new axis labels, and the shared frequency scale must
    // survive them.
    window.CheckYAuto->click();  // fixed value ranges, other labels
    EXPECT_EQ(window.ChartAR->valueToPixel({0.5, 0}).x(),
              window.Chart2->valueToPixel({0.5, 0}).x());
}

TEST_F(ARAnForm, TheWholePlotOfEitherChartAnswersTheMouse) {
    TARAnForm& window = Open();
    // The shared check is given the frequency label it reads while moving over both plots.
    testing::ExpectTheWholePlotOfEitherChartAnswersTheMouse(window, *window.freqlabel);
}

TEST_F(ARAnForm, TheAreaOfADisabledBandIsNotDrawn) {
    testing::ExpectADisabledBandsAreaIsNotDrawn(Open(), *dialogs, {"Series4", "AreaSeries3"},
                                                {"Series3", "AreaSeries2"});
}

TEST_F(ARAnForm, TheValuePanelTakesTheChartPanelColourOfEachDisplaySet) {
    testing::ExpectValuePanelInTheChartPanelColour(Open(), 207);
}

TEST_F(ARAnForm, ABandTableIsDraggedAndItsPlaceStored) {
    TARAnForm& window = Open();
    QTableWidget& table = *window.grids[1];
    const QPoint start = table.pos();
    testing::DragTableBy(table, {40, 20});
    EXPECT_EQ(table.pos(), start + QPoint(40, 20));
    // The dragged table's place is stored in common-set entries 82 and 83.
    EXPECT_EQ(Var.CommonSet[82], table.x());
    EXPECT_EQ(Var.CommonSet[83], table.y());
    // A recomputation leaves the table where it was put; a resize centres it again.
    window.SpinEdit1->stepUp();
    EXPECT_EQ(table.pos(), start + QPoint(40, 20));
    window.resize(window.size() + QSize(0, 40));
    QApplication::processEvents();
    EXPECT_NE(table.pos(), start + QPoint(40, 20));
}

TEST_F(ARAnForm, SaveAsWritesTheLayoutOfTheChosenFilterAndRemembersIt) {
    TARAnForm& window = Open();
    // Entry 85 at 3 preselects the third filter; the answer picks the second, the area table with
    // header, which is remembered in entry 85 and written exactly as ArExportText gives it.
    Var.CommonSet[85] = 3;
    const QString path = dir.filePath("bands.txt");
    dialogs->saveAnswers.push_back(platform::FileChoice{path, 2});
    window.ToolButton("SbSaveAs")->click();
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(dialogs->saveRequests[0].filterIndex, 3);
    EXPECT_EQ(dialogs->saveRequests[0].filters,
              (QStringList{"Spectrum Density files (*.txt)", "Spectrum Area Table (*.txt)",
                           "Spectrum Area Table - NO Header (*.txt)"}));
    EXPECT_EQ(Var.CommonSet[85], 2);
    EXPECT_EQ(ReadWholeFile(path.toStdString()),
              ArExportText(FftExportLayout::BandTable, ArState(), ArResultsState(), Var));

    // A path in a directory that does not exist makes the export fail; the shared check expects no
    // file left, this time through the menu's Save As.
    testing::ExpectFailedExportLeavesNothing(*dialogs, dir.filePath("missing/spectrum.txt"),
                                             [&] { window.MenuItem("FileSaveAsItem")->trigger(); });
}

TEST_F(ARAnForm, TheReportPrintsBothGraphsOnPortraitA4AndLetter) {
    struct Case {
        int32_t reportFormat;
        QSizeF points;
        const char* file;
    };
    // Page sizes are in points: A4 595.28 by 841.89, Letter 612 by 792, both portrait.
    for (const Case& c : {Case{0, {595.28, 841.89}, "ar-spectrum-a4.pdf"},
                          Case{1, {612, 792}, "ar-spectrum-letter.pdf"}}) {
        SCOPED_TRACE(c.file);
        // Each case opens a fresh window on a freshly loaded recording before the paper is chosen.
        TARAnForm& window = Open();
        Var.ReportFormat = c.reportFormat;
        const QString pdf = dir.filePath(c.file);
        // The report is printed to the PDF path given by the scripted save answer.
        dialogs->saveAnswers.push_back(platform::FileChoice{pdf, 1});
        window.ToolButton("sbprintt")->click();
        testing::KeepFile(pdf);
        const ArGraph& g1 = ArResultsState().graphs[1];
        // The LF row is built from graph 1's results, label and limits first, then the peak
        // frequency and absolute power, each formatted by FixedText as the report prints them.
        const std::string lfRow = " LF    0.040 - 0.150" +
                                  FixedText(g1.bands.bands[3].peakFrequency, 13, 3) +
                                  FixedText(g1.bands.bands[3].abs, 13, 6);
        testing::ExpectReportPage(
            pdf, c.points,
            {"Autoregressive Spectrum", "SYNTHETIC.OUT", "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0",
             "RR Interval", "Systolic Blood Pressure",
             QString::fromStdString("LF/HF= " + g1.ratios.lfhf),
             QString::fromStdString("CCV LF= " + g1.ratios.ccvLf + " %"), "Range (Hz)",
             "max. Freq. (Hz)", "Power (n.u.)", QString::fromStdString(lfRow)});
        // The window is released and its deletion processed so the next case's Open finds its new
        // window first among the open windows.
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

TEST_F(ARAnForm, AConstantParameterDrawsAZeroSpectrumWithoutAnErrorBox) {
    ar_testing::LoadArRecording();
    // Systolic pressure is made constant at 120 in both the resampled and the beat series, so
    // graph 2 has no variation to model.
    Var.ResampledSeries[3].assign(Var.ResampledSeries[3].size(), 120.0f);
    Var.BeatSeries[3] = Var.ResampledSeries[3];
    // The window is opened without Open, so only the range, display set, order and band tables are
    // set here; the other common-set entries come from the installed sets.
    TARAnForm& window = [&]() -> TARAnForm& {
        Var.RangeLastSample = 255;
        testing::LoadInstalledDisplaySets();
        Var.ActiveDisplaySet = 1;
        Var.CommonSet[80] = 10;
        Var.CommonSet[81] = 1;
        main->ARClick();
        return *dynamic_cast<TARAnForm*>(main->OpenWindows().at(0));
    }();
    // A constant series raises no message box; graph 2's ratio labels and value cells stay blank
    // while graph 1's are filled.
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(window.ratioLabels[2].lfhf->text().isEmpty());
    EXPECT_TRUE(window.ratioLabels[2].ccvLf->text().isEmpty());
    EXPECT_TRUE(Cell(*window.grids[2], 1, 3).isEmpty());
    EXPECT_TRUE(Cell(*window.grids[2], 1, 5).isEmpty());
    EXPECT_FALSE(Cell(*window.grids[1], 1, 3).isEmpty());
    // Normalized units on a zero spectrum also raise no box and draw no points in chart 2's
    // Series5.
    window.sbNU->click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(window.Chart2->findSeries("Series5")->count(), 0);
}

TEST_F(ARAnForm, TheResolutionTakesADecimalComma) {
    testing::SettingsWindowGuard settings;
    TARAnForm& window = Open();
    // Custom2 is chosen before the preferences open.
    window.MenuItem("Custom2")->trigger();
    dialogs->execAnswers.push_back(
        testing::SettingsOK([](TDesktopForm& shown) { shown.resEdit->setText("0,0050"); }));
    window.Preferences1Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(Var.PointsPerHz, 200);
}

TEST_F(ARAnForm, PreferencesSetTheResolutionOfTheGridAndRecomputeAfterCancelToo) {
    testing::SettingsWindowGuard settings;
    TARAnForm& window = Open();
    window.MenuItem("Custom2")->trigger();
    // The edit shows the current 0.0100 Hz; the answer sets 0.0050, 200 points per Hz, which the
    // grid and footer then follow.
    dialogs->execAnswers.push_back(testing::SettingsOK([](TDesktopForm& shown) {
        EXPECT_EQ(shown.resEdit->text(), "0.0100");
        shown.resEdit->setText("0.0050");
    }));
    window.Preferences1Click();
    // The preferences open on settings page 8 and leave display set 3 active.
    EXPECT_EQ(Var.SettingsPage, 8);
    EXPECT_EQ(Var.ActiveDisplaySet, 3);
    EXPECT_EQ(Var.PointsPerHz, 200);
    EXPECT_EQ(ArResultsState().gridPoints, 200);
    EXPECT_EQ(window.Chart2->look().foot, "(256 data points,   order = 10   res.=0.0050 Hz)");

    // A resolution outside the edit's range is refused by the settings window itself.
    dialogs->execAnswers.push_back(
        testing::SettingsOK([](TDesktopForm& shown) { shown.resEdit->setText("2"); }));
    // 2 lies outside the edit's range of 0 to 1, so the settings window shows its message and
    // PointsPerHz keeps 200.
    window.Preferences1Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              "Invalid AR RESOLUTION entry!\r\n(AR RESOLUTION must be in the range of 0 to 1)");
    EXPECT_EQ(Var.PointsPerHz, 200);

    Var.PointsPerHz = 100;  // changed elsewhere; Cancel still recomputes
    dialogs->execAnswers.push_back(testing::SettingsCancel());
    window.Preferences1Click();
    // Cancel recomputes as well, so the grid takes the 100 points per Hz set directly.
    EXPECT_EQ(ArResultsState().gridPoints, 100);
}

TEST_F(ARAnForm, TheCursorsHorizontalLineIsOnTheChartUnderTheMouseOnly) {
    testing::ExpectTheHorizontalCursorLineOnTheChartUnderTheMouseOnly(Open());
}

TEST_F(ARAnForm, TheBandTablesOpenClearOfTheAxisLabelsOfASystolic1E30) {
    TARAnForm& window = Open([] {
        // One systolic sample of 1E30 with Y autoscale off and every fixed maximum at 100 gives
        // the axis labels the band tables must open clear of.
        Var.ResampledSeries[3][20] = 1e30f;
        Var.BeatSeries = Var.ResampledSeries;
        Var.ARScaleMax.fill(100);
        Var.CommonSet[71] = 0;
    });
    testing::ExpectTheBandTablesClearOfTheAxisLabels(window);
}

// The value panel and the band tables show every value whole, also with systolic pressures
// 1E28 times larger (powers and densities of some 60 digits), the cursor read-out among them.
TEST_F(ARAnForm, TheValuePanelAndBandTablesShowEveryValueWhole) {
    // Each pass scales the systolic series of the recording Open loads, once by 1 and once by
    // 1E28, before the window computes.
    for (const float scale : {1.0f, 1e28f}) {
        SCOPED_TRACE(scale);
        TARAnForm& window = Open([scale] {
            for (float& value : Var.ResampledSeries[3]) value *= scale;
            Var.BeatSeries = Var.ResampledSeries;
        });
        testing::ExpectValuesWhole(window, *window.Graph(1));
    }
}

}  // namespace
}  // namespace zelt
