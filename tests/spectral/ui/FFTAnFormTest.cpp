// The FFT window opened through the main window's launcher on a recording of known spectral
// lines: its components and texts, its display commands, the three dialogs with their retry
// loops, the cursor read-out, the export layouts and the A4 and Letter reports.
#include "spectral/ui/FFTAnForm.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/ui/ProgramPrinter.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/SettingsWindow.h"
#include "platform/Chart.h"
#include "platform/NumericEdit.h"
#include "spectral/FftExport.h"
#include "spectral/SpectralFixture.h"
#include "spectral/ui/AreaDlgForm.h"
#include "spectral/ui/SpectralWindowChecks.h"
#include "spectral/ui/YscSpectForm.h"

namespace zelt {
namespace {

using platform::MsgButtons;
using platform::MsgResult;
using testing::FakeMainWindow;

// Returns a cell's text, or an empty string when the grid holds no item there, so a blank value
// can be asserted without dereferencing a null item.
QString Cell(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

// Each test gets its own temporary results directory, scripted dialogs, fake printers and
// FakeMainWindow; Open reaches the FFT window only through that main window's launcher.
class FFTAnForm : public ::testing::Test {
  protected:
    FFTAnForm() {
        ResetProgramPrinter();
        main = std::make_unique<FakeMainWindow>();
    }
    // The main window goes first and deferred deletions are processed, so every window it opened
    // is gone before the printer and the shared Var are reset.
    ~FFTAnForm() override {
        main.reset();
        testing::ProcessDeferredDeletes();
        ResetProgramPrinter();
        ResetVariable();
    }

    // The recording of four spectral lines per parameter, 64 samples analysed, opened through
    // the FFT launcher with a power spectrum shown as a line and the band tables.
    // `adjust` changes the recording before the window opens.
    TFFTAnForm& Open(const std::function<void()>& adjust = {}) {
        // Each parameter's lines sit on exact bins; RangeLastSample 129 gives the 129-sample range
        // checked below, of which the spectrum uses 64 points over 0 to 32 s.
        spectral_testing::LoadBandLines();
        Var.RangeLastSample = 129;
        // The installed display sets are loaded before the common set is edited, so the entries
        // below override them.
        testing::LoadInstalledDisplaySets();
        Var.ActiveDisplaySet = 1;
        DisplaySet& common = Var.CommonSet;
        // Common-set entries as the tests read them: 13 spectrum type 3 (power; amplitude stores
        // 1), 14 window 0 (Rectangular), 20 line plot on (Both also sets 19 for bars), 42
        // smoothing index 10, 45 band tables shown, 70 the n.u. lower limit (4000 for 0.04 Hz), 86
        // export filter.
        common[13] = 3;
        common[14] = 0;
        common[20] = 1;
        common[42] = 10;
        common[45] = 1;
        common[70] = 4000;
        common[86] = 1;
        Var.ResultsDir = dir.path().toStdString();
        // `adjust` runs after these defaults and before the launcher computes, so its change is
        // already in the first computation.
        if (adjust) adjust();
        main->FFT1Click();
        auto* window = dynamic_cast<TFFTAnForm*>(main->OpenWindows().at(0));
        // The launcher's calls are cleared so a test sees only those made after the window is
        // open.
        main->calls.clear();
        return *window;
    }

    QTemporaryDir dir;
    testing::ScriptedDialogsGuard dialogs;
    testing::FakePrintSystemGuard printers;
    std::unique_ptr<FakeMainWindow> main;
};

TEST_F(FFTAnForm, OpensWithItsComponentsAndShowsTheBandsOfBothGraphs) {
    TFFTAnForm& window = Open();
    EXPECT_EQ(window.windowTitle(), "FFT");
    // The range holds 129 samples although the spectrum reports 64 data points.
    EXPECT_EQ(Var.RangeSampleCount, 129);
    EXPECT_TRUE(window.MenuItem("FFT1")->isChecked());
    for (const char* name : {"ChartFFT", "Chart2", "FFTStringGrid", "FFTStringGrid2", "ComboBox1",
                             "SpinEdit1", "CheckBox2", "CheckBox1", "CheckYAuto", "freqLabel",
                             "SpectrumLabel", "SmoothLabel", "SpectrumLabel2", "SmoothLabel2",
                             "LabelLFHF", "Labelhflfhf2", "LabelCCVHF2", "Label7", "Label8"})
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    for (const char* name :
         {"sbA", "sbR", "sbP", "sbBarPlot", "sbLinePlot", "sbAreaPlot", "sbSmootPlot", "sbNU",
          "sbRes", "sbYscale", "SpeedButton9", "sbprintt", "sbPreview"})
        EXPECT_NE(window.ToolButton(name), nullptr) << name;
    const std::pair<const char*, const char*> items[] = {{"Units1", "&Normalized Units"},
                                                         {"Bar1", "&Bar"},
                                                         {"None1", "&None"},
                                                         {"Smooth1", "&Smooth"},
                                                         {"SeyIndex1", "Set &Index"},
                                                         {"YAxisScale1", "&Axis Scale"},
                                                         {"Grid1", "Grid"},
                                                         {"W0", "Rectangular"},
                                                         {"w11", "Kaiser"},
                                                         {"View2", "&Show"},
                                                         {"Original1", "Original"},
                                                         {"Results1", "Results"},
                                                         {"AreaLimits", "&Set Limits"},
                                                         {"PrintForm1", "&Print"},
                                                         {"FilePrintItem", "Print Pre&view"}};
    for (const auto& [name, caption] : items) {
        ASSERT_NE(window.MenuItem(name), nullptr) << name;
        EXPECT_EQ(window.MenuItem(name)->text(), caption) << name;
    }
    // The window combo lists 12 windows, item 10 being Cosine T.
    EXPECT_EQ(window.ComboBox1->count(), 12);
    EXPECT_EQ(window.ComboBox1->itemText(10), "Cosine T.");
    EXPECT_EQ(window.CheckYAuto->text(), "P.S. AutoSc.");
    EXPECT_EQ(window.SpinEdit1->maximum(), 100000);
    for (const char* series :
         {"Series1", "Series2", "Series7", "Series8", "Series3", "Series4", "Series5", "Series9"})
        EXPECT_NE(window.ChartFFT->findSeries(series), nullptr) << series;
    for (const char* series : {"VolumeSeries2", "Series6", "LineSeries2", "AreaSeries4",
                               "AreaSeries1", "AreaSeries2", "AreaSeries3", "AreaSeries5"})
        EXPECT_NE(window.Chart2->findSeries(series), nullptr) << series;

    EXPECT_EQ(window.ChartFFT->title(), "Analysis from 0 to 32 s");
    // 64 points at 0.5 s span 32 s, and the line spacing is 1/(64 × 0.5 s) = 0.03125 Hz.
    EXPECT_EQ(window.Chart2->look().foot,
              "(64 data points, Rectangular Window, res.=0.031250 Hz/line)");
    EXPECT_EQ(window.ChartFFT->leftAxis().title(), "RR Intervals PSD (sec^2/Hz)");
    EXPECT_EQ(window.ChartFFT->bottomAxis().title(), "Frequency (Hz)");
    EXPECT_EQ(window.Label7->text(), "RR Sp. Density");
    EXPECT_EQ(window.Label8->text(), "SP Smoothed");
    // The line series holds one point per line, 32 lines of 1/32 Hz up to 1 Hz; with bars off the
    // bar series stays empty.
    EXPECT_EQ(window.ChartFFT->findSeries("Series2")->count(), 32);
    EXPECT_EQ(window.ChartFFT->findSeries("Series1")->count(), 0) << "no bars";
    // RR's LF line has amplitude 2 and its HF line amplitude 1, both on exact bins, so the power
    // ratio is (2/1)² = 4; CCV LF 44.1942 equals the square root of LF power 12.5 over the RR mean
    // 8, in percent.
    EXPECT_EQ(window.ratioLabels[1].lfhf->text(), "4.0000");
    EXPECT_EQ(window.ratioLabels[1].ccvLf->text(), "44.1942");

    const QTableWidget& table = *window.grids[1];
    EXPECT_TRUE(table.isVisible());
    ASSERT_EQ(table.rowCount(), 7);
    EXPECT_EQ(Cell(table, 0, 3), " Power (abs.u.)");
    EXPECT_EQ(Cell(table, 3, 0), " LF");
    EXPECT_EQ(Cell(table, 3, 1), "0.040-0.150");
    EXPECT_EQ(Cell(table, 3, 2), "0.094");
    EXPECT_EQ(Cell(table, 3, 3), "12.500000");
    EXPECT_EQ(Cell(table, 6, 0), "Total");
    EXPECT_EQ(Cell(table, 6, 5), "100");
    // The size-all cursor marks the band tables as draggable.
    EXPECT_EQ(table.cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(FFTAnForm, BothChartsShareOneFrequencyScaleSoTheCrossMarksOneFrequency) {
    // RR spectra need wider value labels than SP ones.
    TFFTAnForm& window = Open();
    window.resize(1100, 700);
    QApplication::processEvents();
    for (double f : {0.1, 0.9})
        EXPECT_EQ(window.ChartFFT->valueToPixel({f, 0}).x(),
                  window.Chart2->valueToPixel({f, 0}).x())
            << f;
}

TEST_F(FFTAnForm, DisplayCommandsChangeTheSpectrumAndAreStoredInTheCommonSet) {
    TFFTAnForm& window = Open();
    // The amplitude spectrum retitles the axis as ASD and pads the table's power header.
    window.sbA->click();
    EXPECT_EQ(Var.CommonSet[13], 1);
    EXPECT_TRUE(window.MenuItem("Amplitude1")->isChecked());
    EXPECT_EQ(window.ChartFFT->leftAxis().title(), "RR Intervals ASD (sec/sqrt(Hz))");
    EXPECT_EQ(window.grids[1]->item(0, 3)->text(), "  Power (abs.u.)  ");

    // Both shows bars and line, entries 19 and 20, and fills chart 2's bar series with its 32
    // lines.
    window.MenuItem("Both1")->trigger();
    EXPECT_EQ(Var.CommonSet[19], 1);
    EXPECT_EQ(Var.CommonSet[20], 1);
    EXPECT_EQ(window.Chart2->findSeries("VolumeSeries2")->count(), 32);

    // Combo item 8 is the Blackman Harris window, stored in entry 14, checked as menu item w8 and
    // named in the footer.
    window.ComboBox1->setCurrentIndex(8);
    EXPECT_EQ(Var.CommonSet[14], 8);
    EXPECT_TRUE(window.MenuItem("w8")->isChecked());
    EXPECT_TRUE(window.Chart2->look().foot.contains("Blackman Harris Window"));

    // This window stores normalized units in entry 87.
    window.sbNU->click();
    EXPECT_EQ(Var.CommonSet[87], 1);
    EXPECT_EQ(window.Chart2->leftAxis().title(), "Systolic BP ASD (n.u.)");

    window.sbSmootPlot->click();
    EXPECT_EQ(Var.CommonSet[41], 1);
    // Smoothing with index k leaves 32 − 2k points, k lines fewer at each end: 12 for index 10,
    // then 10 for index 11.
    EXPECT_EQ(window.ChartFFT->findSeries("Series7")->count(), 32 - 2 * 10);
    window.SpinEdit1->stepUp();
    EXPECT_EQ(Var.CommonSet[42], 11);
    EXPECT_EQ(window.ChartFFT->findSeries("Series7")->count(), 32 - 2 * 11);

    // Area plot disables the Grid menu item here rather than unchecking it.
    window.sbAreaPlot->click();
    EXPECT_EQ(Var.CommonSet[21], 1);
    EXPECT_TRUE(window.ChartFFT->findSeries("Series4")->active());
    EXPECT_FALSE(window.MenuItem("Grid1")->isEnabled());

    // Hiding the results stores 0 in entry 45 and hides graph 2's table too.
    window.sbRes->click();
    EXPECT_EQ(Var.CommonSet[45], 0);
    EXPECT_FALSE(window.grids[2]->isVisible());

    // Fixing the amplitude axis clears FFTAutoScale[0].
    window.CheckBox2->click();  // amplitude axis fixed
    EXPECT_EQ(Var.FFTAutoScale[0], 0);
    EXPECT_FALSE(window.ChartFFT->leftAxis().automatic());
}

TEST_F(FFTAnForm, TheBandDialogRetriesOnTheRefusedEntryAndCancelKeepsTheLimitsInForce) {
    TFFTAnForm& window = Open();
    QString shownOnRetry, nuShownOnRetry;
    // A VLF minimum of 0.0030 below the ULF maximum of 0.0033 is refused; closing the box with
    // Cancel still reopens the dialog with the refused entry, which the second answer records
    // before cancelling.
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("f1minEdit")->setText("0.0030");
        dialog.findChild<QLineEdit*>("VLFEdit")->setText("0.0500");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return dialog.result();
    });
    dialogs->execAnswers.push_back([&](QDialog& dialog) {
        shownOnRetry = dialog.findChild<QLineEdit*>("f1minEdit")->text();
        nuShownOnRetry = dialog.findChild<QLineEdit*>("VLFEdit")->text();
        return static_cast<int>(QDialog::Rejected);
    });
    dialogs->messageAnswers.push_back(MsgResult::Cancel);  // the box's close button
    window.SpeedButton9->click();
    ASSERT_EQ(dialogs->executedDialogs.size(), 2u);
    EXPECT_EQ(dialogs->executedDialogs[0], "AreaDlgForm");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Invalid VLF SCALE entry!   (f_VLF_min < f_ULF_max)");
    EXPECT_EQ(dialogs->messages[0].buttons, MsgButtons::Retry);
    // The retry shows the refused entry for correction; Cancel leaves the set in force.
    EXPECT_EQ(shownOnRetry, "0.0030");
    EXPECT_EQ(nuShownOnRetry, "0.0500");
    // Cancel leaves VLF starting at 0.0033 and the n.u. limit at 0.04 with entry 70 at 4000, and
    // the table still reads 0.003-0.040.
    EXPECT_DOUBLE_EQ(Var.BandMin[2], 0.0033);
    EXPECT_DOUBLE_EQ(FftState().nuLowLimit, 0.04);
    EXPECT_EQ(Var.CommonSet[70], 4000);
    EXPECT_EQ(Cell(*window.grids[1], 2, 1), "0.003-0.040");

    // An entry outside the edit's range never leaves the dialog.
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        // The result is set to Rejected first, so when the edit's refusal keeps OK from accepting,
        // the dialog returns Rejected and the VHF maximum stays 5.0.
        dialog.setResult(QDialog::Rejected);  // as exec starts
        dialog.findChild<QLineEdit*>("f4maxEdit")->setText("5.5");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return dialog.result();
    });
    dialogs->messages.clear();
    window.MenuItem("AreaLimits")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Invalid VHF MAXIMUM entry!");
    EXPECT_EQ(Var.BandMax[5], 5.0);
}

TEST_F(FFTAnForm, TheIndexDialogSetsTheSmoothingIndexAndRefusesAHundredAndOne) {
    TFFTAnForm& window = Open();
    // 101 is refused with "Invalid entry!" while the dialog stays open; 4 is accepted and reaches
    // the spin edit and entry 42.
    dialogs->execAnswers.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Smooth Index");
        EXPECT_EQ(dialog.findChild<QLabel*>("Label3")->text(), "Index");
        dialog.findChild<QLineEdit*>("IndexEdit")->setText("101");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        dialog.findChild<QLineEdit*>("IndexEdit")->setText("4");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return dialog.result();
    });
    window.MenuItem("SeyIndex1")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Invalid entry!");
    EXPECT_EQ(window.SpinEdit1->value(), 4);
    EXPECT_EQ(Var.CommonSet[42], 4);
}

TEST_F(FFTAnForm, TheAxisDialogChecksTheFrequencyRangeAndHidesASecondPanelOfOneParameter) {
    // Channel2 is set before and after Open so both graphs show parameter 1 whichever step of Open
    // reads it; the dialog then hides its second-graph panel.
    Var.Channel2 = 1;
    TFFTAnForm& window = Open();
    Var.Channel2 = 1;
    bool graph2Hidden = false;
    dialogs->execAnswers.push_back([&](QDialog& dialog) {
        auto& axis = static_cast<TYscSpectForm&>(dialog);
        graph2Hidden = axis.PanelSpGr->isHidden();
        EXPECT_EQ(dialog.windowTitle(), " Axis Scale - RR Interval");
        EXPECT_EQ(axis.Label21->text(), "[sec^2/Hz]");
        // "SPECTRUM" is the second line of the amplitude caption only.
        QStringList captions;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) captions << label->text();
        for (const char* caption : {"AMPLITUDE", "SPECTRUM", "RMS", "POWER"})
            EXPECT_EQ(captions.count(caption), 1) << caption;
        // A frequency range of 0.40 to 0.40 is refused with one message; the dialog opens again
        // and is cancelled.
        axis.CheckXauto->setChecked(false);
        axis.minEdit->setText("0.40");
        axis.maxEdit->setText("0.40");
        axis.OKBtn->click();
        return dialog.result();
    });
    window.sbYscale->click();
    EXPECT_TRUE(graph2Hidden);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Invalid X SCALE entry!   (max<min)");
    EXPECT_EQ(dialogs->executedDialogs.size(), 2u) << "opened again, then cancelled";
}

TEST_F(FFTAnForm, TheCursorReadsTheSpectrumUnderTheMouseAndNothingOutsideThePlot) {
    TFFTAnForm& window = Open();
    window.resize(1100, 700);
    // The layout is settled and the chart replotted before valueToPixel, so the pixel maps onto
    // the chart as drawn.
    QApplication::processEvents();
    window.ChartFFT->replot();
    const QPointF inside = window.ChartFFT->valueToPixel({3.2 / 32, 1});
    window.ChartFFTMouseMove(inside.toPoint());
    EXPECT_FALSE(window.freqLabel->text().isEmpty());
    EXPECT_EQ(window.SpectrumLabel->text(), "4.000000");  // bin 3 of RR
    EXPECT_EQ(window.SpectrumLabel2->text(), "0.000000");
    // The pixel (1, 1) lies outside the plot, so the read-out is cleared.
    window.ChartFFTMouseMove(QPoint(1, 1));
    EXPECT_TRUE(window.freqLabel->text().isEmpty());
    EXPECT_TRUE(window.SpectrumLabel->text().isEmpty());

    // A fixed frequency range past the span (1 Hz): beyond it every value reads 0.
    Var.FFTAutoScale[3] = 0;
    // With FFTAutoScale[3] at 0 the axis keeps 0 to 1.2 Hz; SetSmoothed adds the smoothed labels,
    // and at 1.1 Hz all four read 0.
    FftState().xMin = 0;
    FftState().xMax = 1.2;
    window.SetSmoothed(true);
    QApplication::processEvents();
    window.ChartFFT->replot();
    window.ChartFFTMouseMove(window.ChartFFT->valueToPixel({1.1, 1}).toPoint());
    EXPECT_FALSE(window.freqLabel->text().isEmpty());
    for (const QLabel* label :
         {window.SpectrumLabel, window.SpectrumLabel2, window.SmoothLabel, window.SmoothLabel2})
        EXPECT_EQ(label->text(), "0.000000") << label->objectName().toStdString();
}

TEST_F(FFTAnForm, TheWholePlotOfEitherChartAnswersTheMouse) {
    TFFTAnForm& window = Open();
    // The shared check is given the frequency label it reads while moving over both plots.
    testing::ExpectTheWholePlotOfEitherChartAnswersTheMouse(window, *window.freqLabel);
}

TEST_F(FFTAnForm, TheAreaOfADisabledBandIsNotDrawn) {
    testing::ExpectADisabledBandsAreaIsNotDrawn(Open(), *dialogs, {"Series5", "AreaSeries3"},
                                                {"Series4", "AreaSeries2"});
}

TEST_F(FFTAnForm, TheValuePanelTakesTheChartPanelColourOfEachDisplaySet) {
    testing::ExpectValuePanelInTheChartPanelColour(Open(), 78);
}

TEST_F(FFTAnForm, ABandTableIsDraggedAndItsPlaceStored) {
    TFFTAnForm& window = Open();
    QTableWidget& table = *window.grids[2];
    const QPoint start = table.pos();
    testing::DragTableBy(table, {40, 20});
    EXPECT_EQ(table.pos(), start + QPoint(40, 20));
    // Graph 2's table place is stored in entries 88 and 89.
    EXPECT_EQ(Var.CommonSet[88], table.x());
    EXPECT_EQ(Var.CommonSet[89], table.y());
    // A recomputation fills the table where the user put it.
    window.sbA->click();
    EXPECT_EQ(table.pos(), start + QPoint(40, 20));
}

TEST_F(FFTAnForm, ATableIgnoresEventsOtherThanTheMouseWhileItIsDragged) {
    TFFTAnForm& window = Open();
    QTableWidget& table = *window.grids[1];
    QWidget* viewport = table.viewport();
    const QPoint start = table.pos();
    const QPoint origin = viewport->mapToGlobal(QPoint(0, 0));
    // A left press in the viewport starts the drag; Leave, UpdateRequest and StyleChange sent
    // during it must not move the table, and the later drag still moves it by the mouse's offset.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(origin + QPoint(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    for (QEvent::Type type : {QEvent::Leave, QEvent::UpdateRequest, QEvent::StyleChange}) {
        QEvent other(type);
        QCoreApplication::sendEvent(viewport, &other);
    }
    EXPECT_EQ(table.pos(), start);
    testing::DragTableBy(table, {30, 10});  // the drag still follows the mouse
    EXPECT_EQ(table.pos(), start + QPoint(30, 10));
}

TEST_F(FFTAnForm, SaveAsWritesTheLayoutOfTheChosenFilterAndRemembersIt) {
    TFFTAnForm& window = Open();
    // Entry 86 at 3 preselects the third filter; the answer picks the second, which is remembered
    // and written exactly as FftExportText gives it.
    Var.CommonSet[86] = 3;
    const QString path = dir.filePath("bands.txt");
    dialogs->saveAnswers.push_back(platform::FileChoice{path, 2});
    window.ToolButton("SbSaveAs")->click();
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(dialogs->saveRequests[0].filterIndex, 3);
    EXPECT_EQ(dialogs->saveRequests[0].filters,
              (QStringList{"Spectrum Density files (*.txt)", "Spectrum Area Table (*.txt)",
                           "Spectrum Area Table - NO Header (*.txt)"}));
    EXPECT_EQ(Var.CommonSet[86], 2);
    EXPECT_EQ(ReadWholeFile(path.toStdString()),
              FftExportText(FftExportLayout::BandTable, FftState(), FftResultsState(), Var));

    // A path in a directory that does not exist makes the export fail; the shared check expects no
    // file left, through the menu's Save As.
    testing::ExpectFailedExportLeavesNothing(*dialogs, dir.filePath("missing/spectrum.txt"),
                                             [&] { window.MenuItem("FileSaveAsItem")->trigger(); });
}

TEST_F(FFTAnForm, TheReportPrintsBothGraphsOnPortraitA4AndLetter) {
    struct Case {
        int32_t reportFormat;
        QSizeF points;
        const char* file;
    };
    // Page sizes are in points: A4 595.28 by 841.89, Letter 612 by 792, both portrait.
    for (const Case& c : {Case{0, {595.28, 841.89}, "fft-spectrum-a4.pdf"},
                          Case{1, {612, 792}, "fft-spectrum-letter.pdf"}}) {
        SCOPED_TRACE(c.file);
        TFFTAnForm& window = Open();
        Var.ReportFormat = c.reportFormat;
        // ULF is disabled and the band powers are set to come from the smoothed spectrum with
        // index 1; the two menu commands recompute with that, hence the report's note on the
        // smoothed spectrum.
        Var.BandEnabled[1] = false;
        FftState().areaSource = 1;
        FftState().smoothIndex = 1;
        window.MenuItem("Original1")->trigger();  // recompute with the source chosen
        window.MenuItem("Smoothed1")->trigger();
        const QString pdf = dir.filePath(c.file);
        dialogs->saveAnswers.push_back(platform::FileChoice{pdf, 1});
        window.ToolButton("sbprintt")->click();
        testing::KeepFile(pdf);
        // CCV HF 22.0971 is the square root of HF power 3.125, a quarter of LF's 12.5, over the
        // mean 8; LF/(LF+HF) is 12.5/15.625 = 0.800.
        testing::ExpectReportPage(
            pdf, c.points,
            {"FFT Spectrum Analysis", "SYNTHETIC.OUT", "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0",
             "RR Interval", "Systolic Blood Pressure", "LF/HF= 4.0000", "LF/(LF+HF)= 0.800",
             "CCV LF= 44.1942 %", "CCV HF= 22.0971 %", "Range (Hz)", "max. Freq. (Hz)",
             "Power (n.u.)", "LF 0.040 - 0.150 0.094 12.500 79.012 79.01", "15.820 100.000 100",
             "Note:", "Power is calculated from the Smoothed Spectrum"});
        // The window is released and its deletion processed so the next case's Open finds its new
        // window first among the open windows.
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

TEST_F(FFTAnForm, PreferencesEditItsPageOfTheCustomSetAndRestyleTheCharts) {
    testing::SettingsWindowGuard settings;
    testing::ExpectPreferencesRestyleThePanel(Open(), *dialogs, 6, "Edit79", 78);
}

TEST_F(FFTAnForm, TheCursorsHorizontalLineIsOnTheChartUnderTheMouseOnly) {
    testing::ExpectTheHorizontalCursorLineOnTheChartUnderTheMouseOnly(Open());
}

TEST_F(FFTAnForm, TheBandTablesOpenClearOfTheAxisLabelsOfASystolic1E30) {
    TFFTAnForm& window = Open([] {
        // One systolic sample of 1E30 with a fixed value axis of maximum 100 gives the axis labels
        // the band tables must open clear of.
        Var.ResampledSeries[3][20] = 1e30f;
        Var.BeatSeries = Var.ResampledSeries;
        Var.FFTScaleMax[3].fill(100);
        Var.FFTAutoScale[2] = 0;
    });
    testing::ExpectTheBandTablesClearOfTheAxisLabels(window);
}

// The value panel and the band tables show every value whole, also with systolic pressures
// 1E28 times larger (powers and densities of some 60 digits), the cursor read-out among them.
TEST_F(FFTAnForm, TheValuePanelAndBandTablesShowEveryValueWhole) {
    // Each pass scales the systolic series of the recording Open loads, once by 1 and once by
    // 1E28, before the window computes.
    for (const float scale : {1.0f, 1e28f}) {
        SCOPED_TRACE(scale);
        TFFTAnForm& window = Open([scale] {
            for (float& value : Var.ResampledSeries[3]) value *= scale;
            Var.BeatSeries = Var.ResampledSeries;
        });
        testing::ExpectValuesWhole(window, *window.Graph(1));
    }
}

}  // namespace
}  // namespace zelt
