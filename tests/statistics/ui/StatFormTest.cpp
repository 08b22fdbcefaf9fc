// The summary statistics window opened through the main window's launcher: its grids, its
// colours, its export through Save As, its report on A4 and Letter, and the roads out of it.
#include "statistics/ui/StatForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/ui/ProgramPrinter.h"
#include "common/ui/SharedDialogs.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/SettingsWindow.h"
#include "gui_support/WholeLabels.h"
#include "platform/Colors.h"
#include "platform/Report.h"
#include "statistics/SummaryStatisticsFixture.h"
#include "statistics/ui/StatReportLayout.h"

namespace zelt {
namespace {

using platform::ColorFromDisplaySet;
using platform::MsgIcon;
using testing::FakeMainWindow;

// Collects the text of each cell in one column, top to bottom. A row with no item gives an empty
// string, so the list always has rowCount entries and a missing cell compares equal to an empty
// one.
QStringList Column(const QTableWidget& grid, int column) {
    QStringList cells;
    for (int row = 0; row < grid.rowCount(); ++row)
        cells << (grid.item(row, column) ? grid.item(row, column)->text() : QString());
    return cells;
}

// Returns the colour a cell is actually painted with. This is its own background brush or, when
// that brush is Qt::NoBrush, the grid palette's Base colour, so an uncoloured cell compares equal
// to the colour shown behind it.
QColor CellBackground(const QTableWidget& grid, int row, int column) {
    // Precondition: the cell must hold an item, since it is dereferenced without a check.
    const QBrush brush = grid.item(row, column)->background();
    return brush.style() == Qt::NoBrush ? grid.palette().color(QPalette::Base) : brush.color();
}

// Each test below gets a fresh fake main window, a temporary results folder, scripted dialog
// answers and a fake print system. The program printer is reset both before and after the test.
class StatForm : public ::testing::Test {
  protected:
    StatForm() {
        ResetProgramPrinter();
        main = std::make_unique<FakeMainWindow>();
    }
    // The main window is destroyed and deferred deletions are run before the printer and the
    // shared variables are reset. That way the statistics window it owns is gone before the state
    // it read is cleared. The member guards are destroyed after this body, in reverse declaration
    // order.
    ~StatForm() override {
        main.reset();
        testing::ProcessDeferredDeletes();
        ResetProgramPrinter();
        // Open and several tests write into the shared Var, so it is reset after every test.
        ResetVariable();
    }

    // Loads a fixture over the whole record (or the given range) and opens the window through
    // the main window's Statistics launcher.
    TStatForm& Open(const char* fixture, int format, int segmentLength, double rangeStart = 0,
                    double rangeEnd = -1, const std::function<void()>& adjust = {}) {
        // The order matters here. The fixture loads first, then the optional range, then `adjust`,
        // so `adjust` can overwrite loaded data before the display sets load and the launcher
        // computes the statistics.
        testing::LoadSummaryFixture(fixture, format, segmentLength);
        // A negative rangeEnd, such as the default -1, means the whole record. Any rangeEnd of 0
        // or more publishes the range.
        if (rangeEnd >= 0) testing::PublishRange(rangeStart, rangeEnd);
        if (adjust) adjust();
        testing::LoadInstalledDisplaySets();
        // The main window title ends with this file name, as the launch test checks.
        Var.DataFileName = std::string("/data/") + fixture;
        // Exports start in this folder; the Save As request's folder is compared with dir.path().
        Var.ResultsDir = dir.path().toStdString();
        main->Statistics1Click();
        // Precondition: the launcher must have opened a TStatForm as the first window, since at(0)
        // throws when none is open.
        auto* window = dynamic_cast<TStatForm*>(main->OpenWindows().at(0));
        // Tests see only the main-window calls made after the window opened.
        main->calls.clear();
        return *window;
    }

    // Saves the export through Save As under `name` in the temporary folder.
    std::string SaveAs(TStatForm& window, const QString& name) {
        // The answer is queued before the click so the scripted Save As dialog has it when asked.
        dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath(name), 1});
        window.ToolButton("SbSaveAs")->click();
        // Returns the whole written file so callers can compare it with a golden file.
        return ReadWholeFile(dir.filePath(name).toStdString());
    }

    // Uses the same queued Save As answer as SaveAs but through the print button, keeps the PDF as
    // test output and returns its path.
    QString PrintTo(TStatForm& window, const QString& name) {
        dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath(name), 1});
        window.ToolButton("SbPrint")->click();
        testing::KeepFile(dir.filePath(name));
        return dir.filePath(name);
    }

    QTemporaryDir dir;
    testing::ScriptedDialogsGuard dialogs;
    testing::FakePrintSystemGuard printers;
    // Held by pointer so the destructor can destroy the main window before the guards.
    std::unique_ptr<FakeMainWindow> main;
};

TEST_F(StatForm, OpensMaximisedThroughTheMainWindowsLauncher) {
    TStatForm& window = Open("summary_finometer.OUT", 1, 10);
    EXPECT_EQ(main->windowTitle(), "Zelt Beat Analysis - summary_finometer.OUT");
    // The statistics window sits inside an MDI sub-window, which must be maximised.
    auto* child = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_EQ(window.windowTitle(), "Statistics");
    EXPECT_TRUE(window.MenuItem("Statistics1")->isChecked());
    // These widgets and menu items are absent from this window, so findChild and MenuItem return
    // null.
    EXPECT_EQ(window.findChild<QWidget*>("Panel15"), nullptr);
    EXPECT_EQ(window.MenuItem("SaveAsBMP1"), nullptr);
    EXPECT_EQ(window.MenuItem("ChartEditor2"), nullptr);
    EXPECT_EQ(window.MenuItem("FilePrintItem")->text(), "&Print");
    EXPECT_EQ(window.MenuItem("FilePrintPreviewItem")->text(), "Print Pre&view");

    // A second launch replaces the window: one analysis window at a time.
    const QPointer<TStatForm> first(&window);
    main->Statistics1Click();
    // Deletion is deferred, so the pending deletes must run before the pointer can be checked.
    testing::ProcessDeferredDeletes();
    EXPECT_FALSE(first);
    EXPECT_EQ(main->OpenWindows().size(), 1u);
    // The log holds the relaunch followed by showDiagrams and then hideDiagrams.
    EXPECT_EQ(main->calls,
              (std::vector<std::string>{"Statistics1Click", "showDiagrams", "hideDiagrams"}));
}

TEST_F(StatForm, TheGridsShowTheTableOfAFinometerRecording) {
    TStatForm& window = Open("summary_finometer.OUT", 1, 10);
    EXPECT_EQ(window.LabelTitle->text(), "SUMMARY STATISTICS");
    EXPECT_EQ(window.LabelInfo->text(), "File Info");
    EXPECT_EQ(window.StatColumnCount(), 12);
    ASSERT_EQ(window.SGrid2->columnCount(), 12);
    EXPECT_EQ(Column(*window.SGrid1, 0), QStringList{"  No. of Samples:"});
    QStringList info;
    // SGrid1 is one row of label and value pairs: samples, duration and time range.
    for (int cell = 0; cell < 6; ++cell) info << window.SGrid1->item(0, cell)->text();
    EXPECT_EQ(info, (QStringList{"  No. of Samples:", "  40", "  Duration:", "  30.50  s",
                                 "  Time range:", "  from 0.00 to 30.50  s"}));
    // The first two labels are blank because SGrid2 uses rows 0 and 1 for the parameter name and
    // its unit. Row r of Sgrid3 therefore labels row r of SGrid2.
    EXPECT_EQ(Column(*window.Sgrid3, 0), (QStringList{"",
                                                      "",
                                                      "   Maximum:",
                                                      "   Minimum:",
                                                      "   Max./Min.:",
                                                      "   Range:",
                                                      "   Mean:",
                                                      "   Median:",
                                                      "   95 % Conf. Int.:",
                                                      "   99 % Conf. Int.:",
                                                      "   lnVariance:",
                                                      "   Coef. of Variance:",
                                                      "   Variance:",
                                                      "   Std. Dev. (SDNN):",
                                                      "   Std. Error (SENN):",
                                                      "   SDSD:",
                                                      "   RMSSD:",
                                                      "   No. of Segments:",
                                                      "   SDANN:",
                                                      "   SDNN Index:",
                                                      "   SDASD:"}));
    // The RR column read against the labels: Max./Min. 900/700 = 1.286, Range 900 − 700 = 200.0,
    // and SDNN 65.410 is the square root of the variance 4278.446. SENN is 65.410/√40 = 10.342,
    // and the 30.50 s record holds floor(30.5/10) = 3 segments of 10 s.
    EXPECT_EQ(
        Column(*window.SGrid2, 0),
        (QStringList{" RR Intervals", " ms",      "  900.0",  "  700.0",  "  1.286",  "  200.0",
                     "  799.4",       "  800.0",  "  20.922", "  28.007", "  8.361",  "  8.183",
                     "  4278.446",    "  65.410", "  10.342", "  96.037", "  94.818", "  3 x 10  s",
                     "  4.713",       "  66.014", "  1.661"}));
    // Header of the twelfth and last column for format 1.
    EXPECT_EQ(window.SGrid2->item(0, 11)->text(), " Art. Compl.");
    for (int column = 0; column < 12; ++column) EXPECT_EQ(window.SGrid2->columnWidth(column), 80);
    EXPECT_EQ(window.SGrid1->columnWidth(5), 220);
    // The fixed layout puts the results grid 118 pixels from the window's left edge, with 80-pixel
    // columns and a 220-pixel time-range cell.
    EXPECT_EQ(window.SGrid2->x(), 118);
}

TEST_F(StatForm, ANiccomoRecordingShowsFourteenColumnsAndEmptyAbsentSlots) {
    // Results an earlier recording left for the slots this one lacks are not shown.
    TStatForm& window = Open("summary_niccomo.TXT", 2, 5, 2.5, 20, [] {
        // Stale maxima are planted in slots 5, 8 and 12 before the launch. An absent slot must
        // still show empty cells.
        for (int slot : {5, 8, 12}) Var.StatMax[static_cast<std::size_t>(slot)] = 123;
    });
    ASSERT_EQ(window.SGrid2->columnCount(), 14);
    for (int column = 0; column < 14; ++column) {
        SCOPED_TRACE(column);
        const QStringList cells = Column(*window.SGrid2, column);
        EXPECT_FALSE(cells[0].trimmed().isEmpty());
        // Column c shows slot c+1. Rows 2 to 20 must be filled exactly when the slot is present,
        // while the header in row 0 is never blank.
        const bool present = Var.SlotPresent(column + 1);
        for (int row = 2; row < 21; ++row) EXPECT_EQ(cells[row].isEmpty(), !present) << row;
    }
    // A range of 2.5 to 20 s is 17.5 s, which holds three whole 5 s segments.
    EXPECT_EQ(window.SGrid2->item(17, 0)->text(), "  3 x 5  s");
}

// A parameter whose values are all equal has no logarithm of its variance: the window still
// opens with every other value, and that cell stays empty on screen and in the report.
TEST_F(StatForm, AConstantParameterLeavesOnlyItsLogarithmEmpty) {
    // Every beat of series 3 becomes 118, so its variance is 0 and has no logarithm. A 20 s
    // segment on the 30.5 s record gives a single segment.
    TStatForm& window = Open("summary_finometer.OUT", 1, 20, 0, -1, [] {
        std::fill_n(Var.BeatSeries[3].begin(), Var.LastBeatIndex + 1, 118.0f);
    });
    // No message box is raised for the constant parameter.
    EXPECT_TRUE(dialogs->messages.empty());
    constexpr int kLnVarianceRow = 10;
    for (int column = 0; column < 12; ++column) {
        const QStringList cells = Column(*window.SGrid2, column);
        // Only column 2, which shows series 3 under the column c = slot − 1 rule, leaves its
        // lnVariance row empty. Every other value cell is filled.
        for (int row = 2; row < 21; ++row)
            EXPECT_EQ(cells[row].isEmpty(), column == 2 && row == kLnVarianceRow)
                << column << ", " << row;
    }
    testing::KeepPicture(*main, "statistics-window-constant-parameter.png");
    const QString text = testing::PdfText(PrintTo(window, "constant.pdf"));
    // The printed report carries the constant value and still shows the RR column's logarithm.
    EXPECT_TRUE(text.contains("118.0")) << text.toStdString();
    EXPECT_TRUE(text.contains("8.361")) << "the RR column's logarithm";
}

// A 20 s segment on a 30.5 s record gives one segment. With fewer than two, the count shows 0 and
// SDANN, SDNN Index and SDASD show 0.000.
TEST_F(StatForm, WithoutTwoSegmentsTheSegmentRowsShowZero) {
    TStatForm& window = Open("summary_finometer.OUT", 1, 20);
    const QStringList cells = Column(*window.SGrid2, 0);
    EXPECT_EQ(cells[17], "  0");
    EXPECT_EQ(cells[18], "  0.000");
    EXPECT_EQ(cells[19], "  0.000");
    EXPECT_EQ(cells[20], "  0.000");
}

TEST_F(StatForm, TheDisplaySetColoursTheGridsAndMarksTheChosenParameters) {
    // Both channels name parameter 3, so column 2 is the marked one. Its name and unit cells turn
    // white with black text, while its values keep the panel colour.
    TStatForm& window = Open("summary_finometer.OUT", 1, 10, 0, -1, [] {
        Var.Channel1 = 3;
        Var.Channel2 = 3;
    });
    for (int set : {1, 2}) {
        SCOPED_TRACE(set);
        // Each menu item applies its display set. Entries 19 to 22 of a set give the panel, label,
        // title and result-text colours.
        window.MenuItem(set == 1 ? "Standard1" : "Presentation2")->trigger();
        const DisplaySet& values = Var.DisplaySets[static_cast<std::size_t>(set)];
        const QColor panel = ColorFromDisplaySet(values[19]);
        const QColor labels = ColorFromDisplaySet(values[20]);
        EXPECT_EQ(window.LabelTitle->palette().color(QPalette::WindowText),
                  ColorFromDisplaySet(values[21]));
        EXPECT_EQ(window.SGrid2->palette().color(QPalette::Text), ColorFromDisplaySet(values[22]));
        // Label cells (SGrid1 column 0, Sgrid3 and SGrid2's header rows) take the label colour,
        // and value cells take the panel colour.
        EXPECT_EQ(CellBackground(*window.SGrid1, 0, 0), labels);
        EXPECT_EQ(CellBackground(*window.SGrid1, 0, 1), panel);
        EXPECT_EQ(CellBackground(*window.Sgrid3, 5, 0), labels);
        EXPECT_EQ(CellBackground(*window.SGrid2, 0, 0), labels);
        EXPECT_EQ(CellBackground(*window.SGrid2, 1, 11), labels);
        EXPECT_EQ(CellBackground(*window.SGrid2, 5, 0), panel);
        EXPECT_EQ(CellBackground(*window.SGrid2, 0, 2), QColor(Qt::white));
        EXPECT_EQ(window.SGrid2->item(0, 2)->foreground().color(), QColor(Qt::black));
        EXPECT_EQ(CellBackground(*window.SGrid2, 1, 2), QColor(Qt::white));
        EXPECT_EQ(CellBackground(*window.SGrid2, 2, 2), panel);
        testing::KeepPicture(*main, QString("statistics-window-set%1.png").arg(set));
    }
}

TEST_F(StatForm, TheResultsGridIsTenPixelsWiderThanItsColumnsOrClippedToTheWindow) {
    struct Case {
        int mainWidth;
        int gridWidth;
    };
    // At 1400 wide the grid is 14 × 80 + 10 = 1130 pixels. At 900 wide it is clipped to 900 − 114
    // − 32 = 754, below the 1120 its columns need, so the scrollbar is forced on.
    for (const Case& c : {Case{1400, 14 * 80 + 10}, Case{900, 900 - 114 - 32}}) {
        SCOPED_TRACE(c.mainWidth);
        // The main window is resized before Open so the new window lays itself out at this width.
        main->resize(c.mainWidth, 720);
        TStatForm& window = Open("summary_niccomo.TXT", 2, 5);
        EXPECT_EQ(window.SGrid2->width(), c.gridWidth);
        EXPECT_EQ(window.SGrid2->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn,
                  c.gridWidth < 14 * 80);
        testing::KeepPicture(*main, QString("statistics-window-%1.png").arg(c.mainWidth));
    }
}

// Every cell shows its whole text: an ordinary recording, one whose pressures start at zero
// (their Max./Min. is 99999999.000) and one with a systolic value of 1E30.
TEST_F(StatForm, EveryCellShowsItsWholeTextWhateverTheValues) {
    struct Case {
        const char* name;
        std::function<void()> adjust;
        const char* shown;  // a text the results hold
        int longest;        // characters of their longest text, at least
    };
    const Case cases[] = {
        {"ordinary", [] {}, "  900.0", 8},
        {"pressures from zero",
         [] {
             // Each of slots 3 to 6 gets one zero value, making its minimum zero.
             for (int slot : {3, 4, 5, 6}) Var.BeatSeries[static_cast<std::size_t>(slot)][0] = 0;
         },
         "  99999999.000", 14},
        {"a systolic 1E30", [] { Var.BeatSeries[3][1] = 1e30; }, " mmHg", 30},
    };
    // The window is wide but not wide enough for every case, so the scrollbar check below covers
    // both outcomes.
    main->resize(1280, 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStatForm& window = Open("summary_finometer.OUT", 1, 10, 0, -1, c.adjust);
        QStringList texts;
        qsizetype longest = 0;
        for (int row = 0; row < window.SGrid2->rowCount(); ++row)
            for (int column = 0; column < window.SGrid2->columnCount(); ++column) {
                texts << window.SGrid2->item(row, column)->text();
                // Lengths count the leading blanks the grid texts carry.
                longest = std::max(longest, texts.last().size());
            }
        EXPECT_TRUE(texts.contains(c.shown)) << texts.join('|').toStdString();
        EXPECT_GE(longest, c.longest);
        for (const QTableWidget* grid : {window.SGrid1, window.Sgrid3, window.SGrid2})
            testing::ExpectCellsWhole(*grid);
        // The results grid holds all its columns, or scrolls to them.
        int columns = 0;
        for (int column = 0; column < window.SGrid2->columnCount(); ++column)
            columns += window.SGrid2->columnWidth(column);
        // The scrollbar must be forced on exactly when the column widths plus both frame edges
        // exceed the grid's width.
        EXPECT_EQ(window.SGrid2->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn,
                  columns + 2 * window.SGrid2->frameWidth() > window.SGrid2->width());
    }
}

// One export to check: the recording, its format, the segment length, the range (rangeEnd −1 for
// the whole record) and the golden file to match.
struct ExportCase {
    const char* recording;
    int format;
    int segmentLength;
    double rangeStart, rangeEnd;
    const char* golden;
};

class StatFormExport : public StatForm, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(StatFormExport, SaveAsWritesTheGoldenFile) {
    const ExportCase& c = GetParam();
    TStatForm& window = Open(c.recording, c.format, c.segmentLength, c.rangeStart, c.rangeEnd);
    // The saved text must equal the golden file byte for byte.
    EXPECT_EQ(SaveAs(window, "summary.txt"), ReadWholeFile(testing::FixturePath(c.golden)));
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    // Save As offers only the statistics filter, with txt as the default suffix and the results
    // folder as the start.
    EXPECT_EQ(dialogs->saveRequests[0].filters, QStringList{"Statistics files (*.txt)"});
    EXPECT_EQ(dialogs->saveRequests[0].defaultSuffix, "txt");
    EXPECT_EQ(dialogs->saveRequests[0].folder, dir.path());
    // No busy cursor is left behind once saving ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StatFormExport,
                         ::testing::Values(ExportCase{"summary_finometer.OUT", 1, 10, 0, -1,
                                                      "summary_finometer_segmented.txt"},
                                           ExportCase{"summary_finometer.OUT", 1, 20, 0, -1,
                                                      "summary_finometer_unsegmented.txt"},
                                           ExportCase{"summary_niccomo.TXT", 2, 5, 2.5, 20,
                                                      "summary_niccomo_segmented.txt"}),
                         [](const auto& info) {
                             // Each test name is the golden file's name up to its first dot, such
                             // as summary_finometer_segmented. These names must stay distinct.
                             std::string name = info.param.golden;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(StatForm, AFailedExportShowsTheErrorBoxAndLeavesNoFile) {
    Var.ShortName = "ZELT";
    TStatForm& window = Open("summary_finometer.OUT", 1, 10);
    testing::ExpectFailedExportLeavesNothing(window, dialogs, dir.path());
}

TEST_F(StatForm, TheReportPrintsTheTableOnLandscapeA4AndLetter) {
    // Yields one case per paper, each with its output file, report format and page size in points.
    for (const testing::ReportPaperCase& c :
         testing::BothReportPapers("summary-statistics", true)) {
        SCOPED_TRACE(c.file.toStdString());
        // The window is reopened for each paper; the previous one is released at the end of the
        // loop.
        TStatForm& window = Open("summary_niccomo.TXT", 2, 5, 2.5, 20);
        Var.ReportFormat = c.reportFormat;
        const QString pdf = PrintTo(window, c.file);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        EXPECT_TRUE(testing::SinglePageOf(pdf, c.points));
        // The reader joins runs of blanks into one.
        const QString text = testing::PdfText(pdf).simplified();
        for (const char* expected :
             {"Summary Statistics", "SUMMARY_NICCOMO.TXT",
              "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0", "velmora", "No. of samples:  21",
              "Duration:  17.50  s", "Time Range:  from 2.50 to 20.00  s",
              "Std. Error (SENN):", "No. of Segments:", "SDASD:", "RR Intervals", "PW Velocity",
              "Acceleration I.", "805.1", "-2.359", "36.014", "0.523"})
            EXPECT_TRUE(text.contains(QString(expected).simplified())) << expected;
        // The columns keep their order across the page.
        const QString laidOut = testing::PdfText(pdf, true);
        EXPECT_LT(laidOut.indexOf("RR Intervals"), laidOut.indexOf("Heart Rate"));
        EXPECT_LT(laidOut.indexOf("Propagation T."), laidOut.indexOf("PW Velocity"));
        // The window is released and deletions run so the next paper starts with a fresh window.
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

TEST_F(StatForm, TheReportColumnsShareTheTableAndTheLastTwoStayEmptyForTwelve) {
    TStatForm& window = Open("summary_finometer.OUT", 1, 10);
    Var.ReportFormat = 0;
    // The returned layout is inspected for geometry and contents, with no PDF written.
    const auto layout = window.PrintForm1Click();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->orientation(), platform::PaperOrientation::Landscape);
    const QRectF col = layout->memo("QRCol").geometry;
    const QRectF table = layout->item<platform::ReportShape>("QRLa").geometry;
    const QRectF first = layout->memo("QRMemo1").geometry;
    // The first value memo starts where the label column ends, within 0.05 mm.
    EXPECT_NEAR(first.left(), col.right(), 0.05);
    EXPECT_NEAR(layout->memo("QRMemo14").geometry.left(), first.left() + 7 * first.width(), 0.05);
    EXPECT_LE(layout->memo("QRMemo18").geometry.right(), table.right());
    // With twelve parameters, QRMemo19 and QRMemo20 receive no lines, and QRMemo19 is also hidden.
    EXPECT_TRUE(layout->memo("QRMemo19").lines.isEmpty());
    EXPECT_TRUE(layout->memo("QRMemo20").lines.isEmpty());
    EXPECT_EQ(layout->memo("QRMemo1").lines.at(0), " RR Intervals");
    const QRectF memo8 = layout->memo("QRMemo8").geometry;
    EXPECT_NEAR(layout->memo("QRMemo9").geometry.left(), memo8.right(), 0.05);
    EXPECT_NEAR(layout->memo("QRMemo10").geometry.width(), 3 * memo8.width(), 0.05);
    EXPECT_FALSE(layout->memo("QRMemo19").visible);
    // Every visible item of every band must lie between 0 and the band width. The 1e-9 absorbs
    // rounding at the right edge.
    for (const auto& band : layout->bands())
        for (const auto& item : band->items()) {
            if (!item->visible) continue;
            SCOPED_TRACE(item->objectName().toStdString());
            EXPECT_GE(item->geometry.left(), 0.0);
            EXPECT_LE(item->geometry.right(), layout->bandWidthMm() + 1e-9);
        }
}

TEST_F(StatForm, TheSegmentedLauncherUsesTheLongMessages) {
    // The guard puts the segmented statistics launcher in place for this test.
    testing::TestWindowsGuard windows({Launcher::SegmentedStatistics});
    // 30 s segments on a 30.5 s record give a single segment, so the error-bars button must
    // refuse.
    TStatForm& window = Open("summary_finometer.OUT", 1, 30);
    window.ToolButton("sbEBars")->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              "Time segment is too large for the selected record!\r\n\r\nTotal number of Time "
              "Segments in the record must be more than one!");
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Information);
    // The refusal beeps once and makes no main-window call.
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_TRUE(main->calls.empty());

    // With 10 s segments the record holds three, so the same click reaches EBars1Click and
    // replaces the window.
    Var.SegmentLength = 10;
    window.ToolButton("sbEBars")->click();
    testing::ProcessDeferredDeletes();
    EXPECT_EQ(main->calls,
              (std::vector<std::string>{"EBars1Click", "showDiagrams", "hideDiagrams"}));
    ASSERT_EQ(main->OpenWindows().size(), 1u);
    EXPECT_EQ(main->OpenWindows()[0]->Traits().kind, Launcher::SegmentedStatistics);
}

TEST_F(StatForm, TimeDiagramReturnsAndReleasesTheWindow) {
    TStatForm& window = Open("summary_finometer.OUT", 1, 10);
    const QPointer<TStatForm> guard(&window);
    // The time-diagram button hands control back to the main window's time-domain plot and deletes
    // this window.
    window.ToolButton("sbTD")->click();
    testing::ProcessDeferredDeletes();
    EXPECT_EQ(main->calls, std::vector<std::string>{"Timedomainplot1Click"});
    EXPECT_FALSE(guard);
}

TEST_F(StatForm, PreferencesColourTheStatisticsPageFromTheActiveSet) {
    testing::SettingsWindowGuard settings;
    const char* edits[] = {"SPanelEdit", "SGridEdit", "STitleEdit", "SResults1Edit"};
    TStatForm& window = Open("summary_niccomo.TXT", 2, 5);
    Var.ActiveDisplaySet = 3;
    const int32_t colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x808080};
    // Entries 19 to 22 of the active set 3 get four distinct colours, one for each edit on the
    // statistics page.
    for (int k = 0; k < 4; ++k) Var.DisplaySets[3][static_cast<std::size_t>(19 + k)] = colours[k];
    // The queued answer rejects the settings dialog as soon as it runs, so only how it was filled
    // is checked.
    dialogs->execAnswers.push_back([](QDialog&) { return QDialog::Rejected; });
    window.Preferences1Click();
    // The settings open on page 2, and each edit's Base colour comes from the matching display-set
    // entry.
    EXPECT_EQ(Var.SettingsPage, 2);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(settings.form.findChild<QLineEdit*>(edits[k])->palette().color(QPalette::Base),
                  platform::ColorFromDisplaySet(colours[k]))
            << edits[k];
}

}  // namespace
}  // namespace zelt
