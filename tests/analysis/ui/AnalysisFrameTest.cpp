// The analysis-window frame driven through a two-chart stand-in window: parameter buttons for
// both formats, launchers and their guards, the roads back to the time diagrams, Exit, display
// sets, the Graph1 exports, the text export and the report.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <map>

#include "analysis/ui/AnalysisTestSupport.h"
#include "common/ui/SharedDialogs.h"
#include "gui_support/FakePrintSystem.h"
#include "gui_support/KeptOutput.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/SettingsWindow.h"
#include "model/ParameterCatalogue.h"
#include "platform/ColorButton.h"
#include "platform/Colors.h"
#include "platform/ReportChartCopy.h"
#include "statistics/BeatRecordingFixture.h"
#include "statistics/SummaryStatisticsFixture.h"

namespace zelt {
namespace {

using platform::ColorFromDisplaySet;
using platform::MsgIcon;
using platform::MsgResult;
using testing::FakeMainWindow;
using testing::TestAnalysisWindow;

// The chosen parameter and the window's own launcher are yellow; an unchosen parameter button is
// sky blue in the graph 1 column and money green in the graph 2 column.
const QColor kYellow(255, 255, 0);
const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

// Each test loads a format-2 summary recording and the installed display sets into the global Var
// and opens windows through LaunchAnalysis on a main window made on first use; dialogs records
// every message, beep, save request and executed dialog, and answers from the queues a test fills.
class AnalysisFrame : public ::testing::Test {
  protected:
    AnalysisFrame()
        : windows({Launcher::Trend, Launcher::SegmentedStatistics, Launcher::Scatterogram,
                   Launcher::AR, Launcher::FFT}) {
        testing::LoadSummaryFixture("summary_niccomo.TXT", 2, 5);
        testing::LoadInstalledDisplaySets();
        Var.ProductTitle = "Zelt Beat Analysis";
    }
    // The main window goes first, then pending deferred deletions run, so every window it closed
    // is gone before Var is reset for the next test.
    ~AnalysisFrame() override {
        main.reset();
        testing::ProcessDeferredDeletes();
        ResetVariable();
    }

    // Opens the stand-in window as the trend window through the main window's launcher.
    TestAnalysisWindow& Open(Launcher kind = Launcher::Trend) {
        // Made here rather than in the constructor, so a test may change Var before the main
        // window exists; later calls reuse it. Clearing calls leaves only what the test itself
        // triggers.
        if (!main) main = std::make_unique<FakeMainWindow>();
        // If the launcher opened a window of another class the cast fails and the test stops with
        // an exception rather than going on with a null window.
        auto* window = dynamic_cast<TestAnalysisWindow*>(LaunchAnalysis(kind, main->Host()));
        if (!window) throw std::logic_error("no window opened");
        main->calls.clear();
        return *window;
    }

    // Dereferences without a check, so graph must be 1 or 2 and slot one the window has a button
    // for.
    static platform::ColorButton& Button(TAnalysisFrame& window, int graph, int slot) {
        return *window.ParameterButton(graph, slot);
    }

    testing::ScriptedDialogsGuard dialogs;
    testing::TestWindowsGuard windows;
    std::unique_ptr<FakeMainWindow> main;
};

// Creation runs the frame's steps in a fixed order around the window's own, hides the
// grouped-results button and menu item, and lays the launchers 30 wide from x 552: the k-th in the
// order sits at 552 + 30k, so sbFFT, the eighth, is at 762.
TEST_F(AnalysisFrame, CreationRunsTheFrameStepsAroundTheWindowsOwn) {
    TestAnalysisWindow& window = Open();
    EXPECT_EQ(window.hooks, (std::vector<std::string>{"CreationSteps", "ApplyOwnSettings",
                                                      "Recompute", "CreationFinished"}));
    EXPECT_TRUE(window.ToolButton("sbHRVres")->isHidden());
    EXPECT_FALSE(window.MenuItem("Results2")->isVisible());
    EXPECT_FALSE(window.MenuItem("Results2")->isEnabled());
    EXPECT_EQ(Var.LauncherButtonWidth, 30);
    const char* order[] = {"sbTD",   "sbStatistics", "sbEBars", "SbTrend", "sbhistogram",
                           "sbScat", "SbAR",         "sbFFT",   "sbHRVres"};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(order[k]);
        EXPECT_EQ(window.ToolButton(order[k])->x(), 552 + 30 * k);
        EXPECT_EQ(window.ToolButton(order[k])->width(), 30);
    }
    // The file and Graph1 commands are usable as soon as the window opens.
    for (const char* name : {"FileSaveAsItem", "FilePrintItem", "FilePrintPreviewItem",
                             "PrintGraph1asSlide1", "SaveAsBMP1", "CopytoClipboard1"})
        EXPECT_TRUE(window.MenuItem(name)->isEnabled()) << name;
}

// Runs both recording formats in one test: format 1 hides slot 13 and its columns are 12 rows
// tall, format 2 shows it and they are 14 rows tall. A button is enabled only where the recording
// has a column for its slot.
TEST_F(AnalysisFrame, ParameterButtonsFollowTheFormatAndTheSlotsOfTheRecording) {
    struct Case {
        const char* fixture;
        int format;
        bool thirteenthShown;
    };
    for (const Case& c :
         {Case{"summary_finometer.OUT", 1, false}, Case{"summary_niccomo.TXT", 2, true}}) {
        SCOPED_TRACE(c.fixture);
        testing::LoadSummaryFixture(c.fixture, c.format, 5);
        TestAnalysisWindow& window = Open();
        const auto format = static_cast<std::size_t>(c.format);
        for (int graph : {1, 2})
            for (int slot = 1; slot <= ParamCount; ++slot) {
                SCOPED_TRACE(ParameterButtonName(graph, slot));
                platform::ColorButton& button = Button(window, graph, slot);
                EXPECT_EQ(button.objectName(), ParameterButtonName(graph, slot));
                EXPECT_EQ(button.text(), ParamCaptions[format][static_cast<std::size_t>(slot)]);
                EXPECT_EQ(button.toolTip(), ParamNames[format][static_cast<std::size_t>(slot)]);
                EXPECT_EQ(button.isEnabled(), Var.SlotColumns[static_cast<std::size_t>(slot)] != 0);
                // Only slot 13 depends on the format; every other button is shown in both.
                EXPECT_EQ(button.isHidden(), slot == 13 && !c.thirteenthShown);
            }
        // A column is 20 + rows x 18 + 4 high: 14 rows give 276, 12 rows give 240.
        const int rows = c.thirteenthShown ? 14 : 12;
        // panel[6] is the last digit of the name: Panel20 is the graph 1 column, Panel21 the graph
        // 2 column.
        for (const char* panel : {"Panel20", "Panel21"}) {
            const QWidget* column = window.findChild<QWidget*>(panel);
            EXPECT_EQ(column->height(), 20 + rows * 18 + 4) << panel;
            // Every button the column shows lies inside it.
            for (int slot = 1; slot <= rows; ++slot)
                if (slot != 13)
                    EXPECT_LE(Button(window, panel[6] == '0' ? 1 : 2, slot).geometry().bottom(),
                              column->height());
        }
        testing::KeepPicture(*main, QString("frame-format%1.png").arg(c.format));
        // The window is released and its deletion flushed so the next format's Open finds no
        // window left.
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

TEST_F(AnalysisFrame, TheChosenParametersAreYellowAndAClickChoosesAnother) {
    // Channel1 and Channel2 hold the slot chosen on graph 1 and on graph 2; ZgGr and SpGr name
    // those parameters.
    Var.Channel1 = 1;
    Var.Channel2 = 4;
    TestAnalysisWindow& window = Open();
    EXPECT_EQ(Button(window, 1, 1).faceColor(), kYellow);
    EXPECT_TRUE(Button(window, 1, 1).sunken());
    EXPECT_EQ(Button(window, 2, 4).faceColor(), kYellow);
    // Slot 4 chosen on graph 2 does not mark slot 4 on graph 1; each column marks only its own
    // channel.
    EXPECT_EQ(Button(window, 1, 4).faceColor(), kSkyBlue);
    EXPECT_EQ(Button(window, 2, 1).faceColor(), kMoneyGreen);
    EXPECT_FALSE(Button(window, 2, 1).sunken());
    EXPECT_EQ(window.findChild<QLabel*>("ZgGr")->text(), "RR Intervals");
    EXPECT_EQ(window.findChild<QLabel*>("SpGr")->text(), "Cardiac Out.");

    window.hooks.clear();
    // Each click changes the channel of its own graph and recomputes once; the button chosen
    // before falls back to its column colour.
    Button(window, 1, 2).click();
    Button(window, 2, 3).click();
    EXPECT_EQ(Var.Channel1, 2);
    EXPECT_EQ(Var.Channel2, 3);
    EXPECT_EQ(window.hooks, (std::vector<std::string>{"Recompute", "Recompute"}));
    EXPECT_EQ(Button(window, 1, 2).faceColor(), kYellow);
    EXPECT_EQ(Button(window, 1, 1).faceColor(), kSkyBlue);
    EXPECT_EQ(Button(window, 2, 3).faceColor(), kYellow);
    EXPECT_EQ(window.findChild<QLabel*>("SpGr")->text(), "Stroke Vol.");

    // A channel outside the slots marks nothing and names nothing.
    Var.Channel1 = 0;
    // 0 and 15 lie outside 1..ParamCount.
    Var.Channel2 = 15;
    window.Gumbi();
    for (int slot = 1; slot <= ParamCount; ++slot) {
        EXPECT_FALSE(Button(window, 1, slot).sunken());
        EXPECT_FALSE(Button(window, 2, slot).sunken());
    }
    EXPECT_EQ(window.findChild<QLabel*>("ZgGr")->text(), "");
}

// The previous histogram factory is kept and put back at the end, so later tests see the program's
// own registration; with an empty factory the histogram launcher and menu item must be disabled.
TEST_F(AnalysisFrame, TheOwnLauncherIsYellowAndDoesNothing) {
    // The histogram without a window, whatever the program registers.
    AnalysisWindowFactory histogram = RegisterAnalysisWindow(Launcher::Histogram, {});
    TestAnalysisWindow& window = Open(Launcher::Trend);
    auto& own = dynamic_cast<platform::ColorButton&>(*window.ToolButton("SbTrend"));
    EXPECT_EQ(own.faceColor(), kYellow);
    EXPECT_EQ(dynamic_cast<platform::ColorButton&>(*window.ToolButton("sbFFT")).faceColor(),
              ColorFromDisplaySet(platform::clBtnFace));
    EXPECT_TRUE(window.MenuItem("Trend1")->isChecked());
    for (const char* other : {"Timedomainplot1", "Statistics1", "StatGraph1", "Histogram1",
                              "Scatterogram1", "AR1", "FFT1"})
        EXPECT_FALSE(window.MenuItem(other)->isChecked()) << other;

    // Neither the own button nor the own menu item reaches the main window; the item stays checked
    // and the one window stays open.
    own.click();
    window.MenuItem("Trend1")->trigger();
    EXPECT_TRUE(main->calls.empty());
    EXPECT_TRUE(window.MenuItem("Trend1")->isChecked());
    EXPECT_EQ(main->OpenWindows().size(), 1u);

    // An analysis without a window yet cannot be chosen.
    EXPECT_FALSE(window.ToolButton("sbhistogram")->isEnabled());
    EXPECT_FALSE(window.MenuItem("Histogram1")->isEnabled());
    EXPECT_TRUE(window.ToolButton("sbScat")->isEnabled());
    RegisterAnalysisWindow(Launcher::Histogram, std::move(histogram));
}

// One launcher press from the trend window over a given range and segmentation; icon matters only
// when refusal is set, and mainLauncher is the main window's command expected first when the
// switch goes ahead.
struct GuardCase {
    const char* name;
    Launcher target;
    const char* launcherButton;
    int32_t lastSample;     // of the range 0..lastSample
    int32_t segmentLength;  // over a range of 1000 s
    const char* refusal;    // nullptr: the switch goes ahead
    MsgIcon icon;
    const char* mainLauncher;
};

class AnalysisFrameGuards : public AnalysisFrame,
                            public ::testing::WithParamInterface<GuardCase> {};

// 1011 beats one second apart with values 800 to 806 over a 1000 s recording cut into segments of
// segmentLength; the QPointer tells whether the trend window was deleted.
TEST_P(AnalysisFrameGuards, RefuseWithTheFrameTextsOrSwitch) {
    const GuardCase& c = GetParam();
    std::vector<float> times;
    for (int beat = 0; beat <= 1010; ++beat) times.push_back(static_cast<float>(beat));
    std::vector<float> values;
    for (int beat = 0; beat <= 1010; ++beat) values.push_back(static_cast<float>(800 + beat % 7));
    testing_support::LoadBeats(times, values, 1000, c.segmentLength);
    Var.RangeFirstSample = 0;
    Var.RangeLastSample = c.lastSample;
    const double zoomFrom = Var.ZoomFrom = 12.5, zoomTo = Var.ZoomTo = 400;
    TestAnalysisWindow& window = Open(Launcher::Trend);
    const QPointer<TestAnalysisWindow> guard(&window);
    window.hooks.clear();

    window.ToolButton(c.launcherButton)->click();
    testing::ProcessDeferredDeletes();
    // A refusal beeps once, shows one message and leaves the window, its hooks and the main window
    // alone; a switch calls the main window's launcher command, shows and hides the time diagrams,
    // deletes the trend window and leaves only the target's window open.
    if (c.refusal) {
        EXPECT_EQ(dialogs->beeps, 1);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, c.refusal);
        EXPECT_EQ(dialogs->messages[0].icon, c.icon);
        EXPECT_TRUE(main->calls.empty());
        EXPECT_TRUE(window.hooks.empty());
        EXPECT_TRUE(guard);
    } else {
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(main->calls,
                  (std::vector<std::string>{c.mainLauncher, "showDiagrams", "hideDiagrams"}));
        EXPECT_FALSE(guard);
        ASSERT_EQ(main->OpenWindows().size(), 1u);
        EXPECT_EQ(main->OpenWindows()[0]->Traits().kind, c.target);
    }
    // A switch leaves the zoom of the time diagrams to the main window.
    EXPECT_EQ(Var.ZoomFrom, zoomFrom);
    EXPECT_EQ(Var.ZoomTo, zoomTo);
}

// 0..63 holds 64 samples and is refused, 0..64 holds 65. Over 1000 s, segments of 501 s give one
// whole segment, 500 give 2, 10 give 100 and 9 give 111, so only the first and last are refused.
// Statistics has no guard, even on the one-sample range 0..0.
INSTANTIATE_TEST_SUITE_P(
    Launchers, AnalysisFrameGuards,
    ::testing::Values(
        GuardCase{"FFTShort", Launcher::FFT, "sbFFT", 63, 10,
                  "Selected file is too short for FFT Analysis!", MsgIcon::Warning, ""},
        GuardCase{"FFT", Launcher::FFT, "sbFFT", 64, 10, nullptr, MsgIcon::Warning, "FFT1Click"},
        GuardCase{"ARShort", Launcher::AR, "SbAR", 63, 10,
                  "Selected file is too short for AR Analysis!", MsgIcon::Warning, ""},
        GuardCase{"AR", Launcher::AR, "SbAR", 64, 10, nullptr, MsgIcon::Warning, "ARClick"},
        GuardCase{"OneSegment", Launcher::SegmentedStatistics, "sbEBars", 64, 501,
                  "Time segment is too large for the selected record!", MsgIcon::Information, ""},
        GuardCase{"TwoSegments", Launcher::SegmentedStatistics, "sbEBars", 64, 500, nullptr,
                  MsgIcon::Information, "EBars1Click"},
        GuardCase{"HundredSegments", Launcher::SegmentedStatistics, "sbEBars", 64, 10, nullptr,
                  MsgIcon::Information, "EBars1Click"},
        GuardCase{"HundredOneSegments", Launcher::SegmentedStatistics, "sbEBars", 64, 9,
                  "Time segment is too short for the selected record!", MsgIcon::Warning, ""},
        GuardCase{"Statistics", Launcher::Statistics, "sbStatistics", 0, 10, nullptr,
                  MsgIcon::Warning, "Statistics1Click"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AnalysisFrame, TheChosenParameterGoesWithTheSwitch) {
    TestAnalysisWindow& window = Open(Launcher::Trend);
    // The click sets Channel1 to 4, and the next window opens with slot 4 chosen on graph 1.
    Button(window, 1, 4).click();
    window.MenuItem("Scatterogram1")->trigger();
    testing::ProcessDeferredDeletes();
    ASSERT_EQ(main->OpenWindows().size(), 1u);
    auto& next = dynamic_cast<TestAnalysisWindow&>(*main->OpenWindows()[0]);
    EXPECT_EQ(next.Traits().kind, Launcher::Scatterogram);
    EXPECT_TRUE(next.MenuItem("Scatterogram1")->isChecked());
    EXPECT_FALSE(next.MenuItem("Trend1")->isChecked());
    EXPECT_EQ(Button(next, 1, 4).faceColor(), kYellow);
    EXPECT_EQ(next.findChild<QLabel*>("ZgGr")->text(), "Cardiac Out.");
}

TEST_F(AnalysisFrame, TimeDiagramCloseAndOpenReturnToTheTimeDiagrams) {
    struct Case {
        const char* name;
        std::function<void(TestAnalysisWindow&)> command;
        std::vector<std::string> calls;
    };
    // Every road back runs BeforeLeaving once and ends with the main window's Time Diagram
    // command; both Open roads first ask the main window to open a file.
    const std::vector<Case> cases = {
        {"sbTD",
         [](TestAnalysisWindow& w) { w.ToolButton("sbTD")->click(); },
         {"Timedomainplot1Click"}},
        {"Time Diagram",
         [](TestAnalysisWindow& w) { w.MenuItem("Timedomainplot1")->trigger(); },
         {"Timedomainplot1Click"}},
        {"Close",
         [](TestAnalysisWindow& w) { w.MenuItem("Close1")->trigger(); },
         {"Timedomainplot1Click"}},
        {"SbOpen",
         [](TestAnalysisWindow& w) { w.ToolButton("SbOpen")->click(); },
         {"FileOpen", "Timedomainplot1Click"}},
        {"Open",
         [](TestAnalysisWindow& w) { w.MenuItem("Open1")->trigger(); },
         {"FileOpen", "Timedomainplot1Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before each Open so the test can show that leaving keeps the view and zoom of the
        // time diagrams.
        Var.ViewStart = 100;
        Var.ViewEnd = 250;
        Var.ZoomActive = 1;
        TestAnalysisWindow& window = Open();
        const QPointer<TestAnalysisWindow> guard(&window);
        window.hooks.clear();
        c.command(window);
        EXPECT_EQ(main->calls, c.calls);
        EXPECT_EQ(window.hooks, (std::vector<std::string>{"BeforeLeaving"}));
        testing::ProcessDeferredDeletes();
        EXPECT_FALSE(guard);
        EXPECT_TRUE(main->OpenWindows().empty());
        EXPECT_EQ(Var.ViewStart, 100);
        EXPECT_EQ(Var.ViewEnd, 250);
        EXPECT_EQ(Var.ZoomActive, 1);
    }
}

TEST_F(AnalysisFrame, ShortcutsReachTheCommandsOfTheOpenWindow) {
    TestAnalysisWindow& window = Open();
    const QPointer<TestAnalysisWindow> guard(&window);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // The key goes to the main window, yet it reaches the analysis window's Time Diagram command,
    // whose shortcut is Ins.
    QTest::keyClick(main.get(), Qt::Key_Insert);
    EXPECT_EQ(main->calls, std::vector<std::string>{"Timedomainplot1Click"});
    testing::ProcessDeferredDeletes();
    EXPECT_FALSE(guard);
}

TEST_F(AnalysisFrame, AFailingOwnCommandShowsItsErrorInTheErrorBoxFromAMenuOrTheMenuBar) {
    TestAnalysisWindow& window = Open();
    // The exception text becomes the text of an error box, whether the command sits in a menu the
    // window added or directly on the menu bar.
    const auto fail = [] { throw std::runtime_error("The order cannot be changed."); };
    const struct {
        const char* road;
        QAction* command;
    } roads[] = {
        {"menu item",
         window.AddMenuItem(*window.AddDisplayMenu("&Own", "Own1"), "OwnItem1", "Item", {}, fail)},
        {"menu-bar command", window.AddDisplayCommand("Own", "OwnCommand1", fail)},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        dialogs->messages.clear();
        road.command->trigger();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, "The order cannot be changed.");
        EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Error);
    }
}

// Exit first returns to the time diagrams and then asks the main window to exit; answered No, the
// main window returns to the time diagrams once more, and the analysis window is deleted while the
// main window stays open.
TEST_F(AnalysisFrame, ExitAnsweredNoReturnsToTheTimeDiagramsWithTheWindowClosed) {
    TestAnalysisWindow& window = Open();
    const QPointer<TestAnalysisWindow> guard(&window);
    dialogs->messageAnswers.push_back(MsgResult::No);
    window.ToolButton("SbExit")->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Do you wish to exit?");
    EXPECT_EQ(main->calls, (std::vector<std::string>{"Timedomainplot1Click", "FileExit",
                                                     "Timedomainplot1Click"}));
    testing::ProcessDeferredDeletes();
    EXPECT_FALSE(guard);
    EXPECT_FALSE(main->closed);
}

// Answered Yes, the main window closes and the analysis window is not deleted afterwards; it stays
// a hidden sub-window of the main window's area.
TEST_F(AnalysisFrame, ExitAnsweredYesTouchesNothingAfterTheMainWindowClosed) {
    TestAnalysisWindow& window = Open();
    const QPointer<TestAnalysisWindow> guard(&window);
    dialogs->messageAnswers.push_back(MsgResult::Yes);
    window.MenuItem("FileExitItem")->trigger();
    EXPECT_EQ(main->calls, (std::vector<std::string>{"Timedomainplot1Click", "FileExit"}));
    EXPECT_TRUE(main->closed);
    testing::ProcessDeferredDeletes();
    EXPECT_TRUE(guard);
    // Hidden while the question was asked, and left so: it is not released.
    EXPECT_FALSE(window.isVisibleTo(main->area));
    EXPECT_EQ(main->area->subWindowList().size(), 1);
}

TEST_F(AnalysisFrame, DisplaySetsCheckTheirItemAndStyleTheChartsFromTheWindowsSlots) {
    // Sets 1 to 3 get values that differ by set and graph, so each chart property shows which set
    // and slot it came from: set 2 alone has the gradient and the wider lines, set 3 alone a
    // transparent back wall.
    for (int set = 1; set <= 3; ++set) {
        DisplaySet& values = Var.DisplaySets[static_cast<std::size_t>(set)];
        for (int graph : {1, 2}) {
            const ChartStyleSlots s = TestAnalysisWindow::SlotsOf(graph);
            values[s.background] = 0x112233 * set;
            values[s.gradientVisible] = set == 2 ? 1 : 0;
            values[s.gradientStart] = 0x00FF00;
            values[s.gradientDirection] = 2;
            values[s.backWall] = 0x0000FF + graph;
            values[s.backWallTransparent] = set == 3 ? 1 : 0;
            values[s.grid] = 0x808080;
            values[s.axis] = 0x400000 * set;
            values[s.title] = 0x00FFFF;
            values[s.widerLine] = set == 2 ? 1 : 0;
            values[s.axisLine] = 0x000080;
            values[s.foot] = 0x008000 + set;
        }
    }
    testing::SettingsWindowGuard settings;
    TestAnalysisWindow& window = Open();
    struct Case {
        const char* item;
        int set;
    };
    // Triggering a set's item makes it active, reapplies the window's own settings and then runs
    // AfterDisplaySetChange; only Custom enables Preferences.
    for (const Case& c : {Case{"Presentation2", 2}, Case{"Custom2", 3}, Case{"Standard1", 1}}) {
        SCOPED_TRACE(c.item);
        window.hooks.clear();
        window.MenuItem(c.item)->trigger();
        EXPECT_EQ(Var.ActiveDisplaySet, c.set);
        EXPECT_EQ(window.hooks,
                  (std::vector<std::string>{"ApplyOwnSettings", "AfterDisplaySetChange"}));
        EXPECT_EQ(window.MenuItem("Standard1")->isChecked(), c.set == 1);
        EXPECT_EQ(window.MenuItem("Presentation2")->isChecked(), c.set == 2);
        EXPECT_EQ(window.MenuItem("Custom2")->isChecked(), c.set == 3);
        EXPECT_EQ(window.MenuItem("Preferences1")->isEnabled(), c.set == 3);
        for (int graph : {1, 2}) {
            const platform::Chart& chart = *window.Graph(graph);
            EXPECT_EQ(chart.look().panelColor, ColorFromDisplaySet(0x112233 * c.set));
            EXPECT_EQ(chart.look().gradient.visible, c.set == 2);
            if (c.set == 2) {
                EXPECT_EQ(chart.look().gradient.start, QColor(0, 255, 0));
                // Direction value 2 gives LeftRight.
                EXPECT_EQ(chart.look().gradient.direction, platform::GradientDirection::LeftRight);
            }
            EXPECT_EQ(chart.look().backWallColor, ColorFromDisplaySet(0x0000FF + graph));
            EXPECT_EQ(chart.look().backWallTransparent, c.set == 3);
            // The title value 0x00FFFF comes out yellow and the axis-line value 0x000080 as
            // QColor(128, 0, 0), so slot values are not read in QColor's red-green-blue order.
            EXPECT_EQ(chart.look().titleColor, kYellow);
            EXPECT_EQ(chart.look().footColor, ColorFromDisplaySet(0x008000 + c.set));
            for (const platform::ChartAxis* axis : {&chart.leftAxis(), &chart.bottomAxis()}) {
                EXPECT_EQ(axis->gridColor(), QColor(128, 128, 128));
                EXPECT_EQ(axis->color(), ColorFromDisplaySet(0x400000 * c.set));
                EXPECT_EQ(axis->lineColor(), QColor(128, 0, 0));
                EXPECT_EQ(axis->settings().titleFontSize, 10);
            }
            // The wider-line slot widens the fit line the window names, not its source.
            EXPECT_EQ(chart.series(0).style().lineWidth, 1);
            EXPECT_EQ(chart.series(1).style().lineWidth, c.set == 2 ? 2 : 1);
        }
    }
}

TEST_F(AnalysisFrame, PreferencesShowTheWindowsPageAndOkMakesTheCustomSetActive) {
    testing::SettingsWindowGuard settings;
    // Opened with Custom active so Preferences1 starts enabled; Preferences1Click is then called
    // directly, also while set 1 is active.
    Var.ActiveDisplaySet = 3;
    TestAnalysisWindow& window = Open();
    EXPECT_TRUE(window.MenuItem("Preferences1")->isEnabled());

    // The page comes from the active set; Cancel stores nothing and keeps the set.
    window.hooks.clear();
    Var.ActiveDisplaySet = 1;
    // Slot 128 feeds CheckTNB: the page is filled from the active set, and Cancel throws away the
    // unticking.
    Var.DisplaySets[1][128] = 1;
    dialogs->execAnswers.push_back(testing::SettingsCancel([](TDesktopForm& form) {
        EXPECT_TRUE(form.findChild<QCheckBox*>("CheckTNB")->isChecked());
        form.findChild<QCheckBox*>("CheckTNB")->setChecked(false);
    }));
    window.Preferences1Click();
    // The settings window opens at page 7 even when it is cancelled.
    EXPECT_EQ(Var.SettingsPage, 7);
    EXPECT_EQ(Var.ActiveDisplaySet, 1);
    EXPECT_EQ(Var.DisplaySets[1][128], 1);
    EXPECT_EQ(window.hooks,
              (std::vector<std::string>{"FillPreferencesPage", "AfterPreferences Cancel"}));

    window.hooks.clear();
    Var.ActiveDisplaySet = 3;
    // OK writes CheckTWP into slot 130 of the active Custom set, reapplies the window's settings
    // and keeps Custom checked.
    Var.DisplaySets[3][130] = 0;
    dialogs->execAnswers.push_back(testing::SettingsOK(
        [](TDesktopForm& form) { form.findChild<QCheckBox*>("CheckTWP")->setChecked(true); }));
    window.Preferences1Click();
    EXPECT_EQ(Var.ActiveDisplaySet, 3);
    EXPECT_EQ(Var.DisplaySets[3][130], 1);
    EXPECT_TRUE(window.MenuItem("Custom2")->isChecked());
    EXPECT_EQ(window.hooks, (std::vector<std::string>{"FillPreferencesPage", "ApplyOwnSettings",
                                                      "AfterPreferences OK"}));
    // Each Preferences call executes the settings dialog once.
    EXPECT_EQ(dialogs->executedDialogs, (std::vector<QString>{"DesktopForm", "DesktopForm"}));
}

TEST_F(AnalysisFrame, ChartsLieBesideTheParameterColumnsOneAboveTheOther) {
    TestAnalysisWindow& window = Open();
    const QWidget* client = window.findChild<QWidget*>("Client");
    const QRect graph1 = window.Graph(1)->geometry();
    const QRect graph2 = window.Graph(2)->geometry();
    const int top = window.ToolbarBottom();
    // The two charts split the client area under the tool bar, each half plus one pixel, so graph
    // 2's top row is graph 1's bottom row; both start at x 109 and are the main window's width
    // less 118 wide.
    const int height = (client->height() - top) / 2 + 1;
    EXPECT_EQ(graph1, QRect(109, top, main->width() - 10 - 108, height));
    EXPECT_EQ(graph2, QRect(109, top + height - 1, graph1.width(), height));
    // Panel21 sits in the parameter area, measured from the tool bar, level with graph 2's top.
    EXPECT_EQ(window.findChild<QWidget*>("Panel21")->y(), graph2.y() - top);
    EXPECT_EQ(window.findChild<QWidget*>("Panel20")->y(), 0);
    // The left axis's label size is fixed at 30.
    EXPECT_EQ(window.Graph(1)->leftAxis().labelsSize(), 30);
}

TEST_F(AnalysisFrame, Graph1GoesToABitmapToTheClipboardAndToTheEditor) {
    Var.ResultsDir = "/results";
    TestAnalysisWindow& window = Open();
    QTemporaryDir dir;
    // The save dialog opens in ResultsDir, and the bitmap has the size of the Graph1 widget.
    const QString bitmap = dir.filePath("graph.bmp");
    dialogs->saveAnswers.push_back(platform::FileChoice{bitmap, 1});
    window.MenuItem("SaveAsBMP1")->trigger();
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(dialogs->saveRequests[0].caption, "Save to Bitmap");
    EXPECT_EQ(dialogs->saveRequests[0].folder, "/results");
    EXPECT_EQ(QImage(bitmap).size(), window.Graph(1)->size());

    QApplication::clipboard()->clear();
    window.MenuItem("CopytoClipboard1")->trigger();
    // The clipboard gets Graph1 both as SVG and as PNG.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasFormat("image/svg+xml"));
    EXPECT_TRUE(copied->hasFormat("image/png"));

    // Both editor items run a dialog named ChartEditor1; the slide print runs ChartPreviewer1.
    window.MenuItem("ChartEditor2")->trigger();
    window.MenuItem("Graph2ChartEditor1")->trigger();
    window.MenuItem("PrintGraph1asSlide1")->trigger();
    EXPECT_EQ(dialogs->executedDialogs,
              (std::vector<QString>{"ChartEditor1", "ChartEditor1", "ChartPreviewer1"}));
}

TEST_F(AnalysisFrame, TheTextExportGoesThroughTheSaveDialogAndAFailureShowsTheErrorBox) {
    Var.ResultsDir = "/results";
    Var.ShortName = "ZELT";
    TestAnalysisWindow& window = Open();
    QTemporaryDir dir;
    // The written text records the filter index passed to the export, so it shows that the
    // dialog's choice reached it.
    dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath("out.tst"), 1});
    window.ToolButton("SbSaveAs")->click();
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(dialogs->saveRequests[0].filters,
              (QStringList{"Test files (*.tst)", "Test table (*.tst)",
                           "Test table - NO Header (*.tst)"}));
    EXPECT_EQ(dialogs->saveRequests[0].defaultSuffix, "tst");
    EXPECT_EQ(dialogs->saveRequests[0].folder, "/results");
    EXPECT_EQ(ReadWholeFile(dir.filePath("out.tst").toStdString()), "filter 1\n");

    // Cancel writes nothing.
    window.MenuItem("FileSaveAsItem")->trigger();
    EXPECT_EQ(dialogs->saveRequests.size(), 2u);
    EXPECT_TRUE(dialogs->messages.empty());

    // A failing export shows an error box titled with ShortName, restores the cursor and leaves no
    // file behind.
    window.failExport = true;
    dialogs->saveAnswers.push_back(platform::FileChoice{dir.filePath("bad.tst"), 1});
    window.MenuItem("FileSaveAsItem")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "ZELT");
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.filePath("bad.tst").toStdString()));
}

TEST_F(AnalysisFrame, TheReportCopiesBothChartsAndTheLogoAndCarriesTheCommonHeader) {
    Var.ShortName = "ZELT";
    Var.VersionText = "Ver. 2.2.0.0";
    Var.DataFileName = "/data/summary_niccomo.TXT";
    TestAnalysisWindow& window = Open();
    // ReportFormat 0 selects A4, 1 Letter.
    for (int32_t format : {0, 1}) {
        SCOPED_TRACE(format);
        Var.ReportFormat = format;
        window.hooks.clear();
        const auto layout = window.PrintForm1Click();
        EXPECT_EQ(layout->paper(),
                  format == 0 ? platform::PaperSize::A4 : platform::PaperSize::Letter);
        EXPECT_EQ(layout->label("QRLabel1").text, "Test Analysis");
        // The file name loses its folder and is upper-cased; the program line joins ShortName,
        // ProductTitle and VersionText.
        EXPECT_EQ(layout->label("QRLabel2").text, "SUMMARY_NICCOMO.TXT");
        EXPECT_EQ(layout->label("QRprogram").text, "ZELT - Zelt Beat Analysis / Ver. 2.2.0.0");
        EXPECT_EQ(layout->label("QRLogo").text, "velmora");
        // Each report chart holds a copy whose first series bears the named source series' name
        // with copy appended.
        const std::pair<const char*, const char*> copies[] = {{"QRChart1", "Source1copy"},
                                                              {"QRChart2", "Source2copy"},
                                                              {"QRChart3", "LineSeries1copy"}};
        for (const auto& [reportChart, series] : copies) {
            auto* copy =
                dynamic_cast<platform::ReportChartCopy*>(layout->chart(reportChart).content());
            ASSERT_NE(copy, nullptr) << reportChart;
            EXPECT_EQ(copy->chart().series(0).name(), series);
        }
        // FillReport runs once, with report index 0.
        EXPECT_EQ(window.hooks, std::vector<std::string>{"FillReport 0"});
    }
}

// A missing help program gives an information box and, unlike the launch refusals, no beep.
TEST_F(AnalysisFrame, AMissingHelpProgramIsReportedWithoutABeep) {
    Var.ProgramDir = "/nonexistent-program-dir";
    TestAnalysisWindow& window = Open();
    window.MenuItem("HelpContents1")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              "Velmora ZELT help file is NOT installed on this computer!");
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs->beeps, 0);
}

TEST_F(AnalysisFrame, MenuCaptionsAndShortcuts) {
    TestAnalysisWindow& window = Open();
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // An empty shortcut means the item has none.
    const Item items[] = {
        {"Open1", "Open", "Ctrl+O"},
        {"FileSaveAsItem", "&Save As...", "Ctrl+S"},
        {"SaveAsBMP1", "Save Graph1 as &BMP File", ""},
        {"CopytoClipboard1", "&Copy Graph1 to Clipboard", "Ctrl+C"},
        {"FilePrintItem", "&Print Graphs", "Ctrl+P"},
        {"PrintGraph1asSlide1", "Prin&t Graph1 as Slide", ""},
        {"FilePrintPreviewItem", "Print Graphs Pre&view", ""},
        {"FilePrintSetupItem", "P&rinter Setup", ""},
        {"Close1", "Clo&se", "Ctrl+Q"},
        {"FileExitItem", "E&xit", "Ctrl+X"},
        {"Timedomainplot1", "Time Diagram", "Ins"},
        {"Statistics1", "Statistics", "F2"},
        {"StatGraph1", "Segmented Statistics", "F3"},
        {"Trend1", "Trend", "F4"},
        {"Histogram1", "Histogram", "F5"},
        {"Scatterogram1", "Poincare Plot", "F6"},
        {"AR1", "Autoregressive Spectrum", "F7"},
        {"FFT1", "FFT Spectrum", "F8"},
        {"Results2", "Grouped Results", "F9"},
        {"Standard1", "&Standard", ""},
        {"Presentation2", "&Presentation", ""},
        {"Custom2", "&Custom", ""},
        {"Preferences1", "Preferences", "F12"},
        {"ChartEditor2", "Graph1 Chart Editor", ""},
        {"Graph2ChartEditor1", "Graph2 Chart Editor", ""},
        {"HelpContents1", "Help Contents", "F1"},
        {"About1", "About", ""},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* action = window.MenuItem(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->shortcut().toString(), item.shortcut);
    }
    EXPECT_EQ(window.MenuItem("FileSaveAsItem")->statusTip(), "Save current file under a new name");
    EXPECT_EQ(window.MenuItem("FileExitItem")->statusTip(), "Exit this application");
    // Hints may break over two lines with a newline.
    const std::pair<const char*, const char*> hints[] = {{"SbSaveAs", "Save As"},
                                                         {"SbPrint", "Print"},
                                                         {"sbPreview", "Print Preview"},
                                                         {"SbOpen", "Open"},
                                                         {"SbExit", "Exit"},
                                                         {"sbHRVres", "RESULTS"},
                                                         {"sbTD", "Time Diagram"},
                                                         {"sbStatistics", "Statistics"},
                                                         {"sbEBars", "Segmented\nStatistics"},
                                                         {"SbTrend", "Trend"},
                                                         {"sbhistogram", "Histogram"},
                                                         {"sbScat", "Poincare\nPlot"},
                                                         {"SbAR", "Autoregressive\nSpectrum"},
                                                         {"sbFFT", "FFT\nSpectrum"}};
    for (const auto& [button, hint] : hints) EXPECT_EQ(window.ToolButton(button)->toolTip(), hint);
}

// The frame's services for the chart windows, through the test window: two reports on both
// papers, the export's filter index, the window's own tool-bar controls, the command lock,
// display flags and the autoscale box.
class AnalysisFrameServices : public AnalysisFrame {
  protected:
    // Adds the header values both reports print, a temporary folder for their PDFs and the
    // printers guard for the print tests.
    AnalysisFrameServices() {
        Var.ShortName = "ZELT";
        Var.VersionText = "Ver. 2.2.0.0";
        Var.DataFileName = "/data/summary_niccomo.TXT";
    }
    QTemporaryDir dir;
    testing::FakePrintSystemGuard printers;
};

// Each print command asks for a PDF file through the save dialog. The graphs report is portrait,
// A4 595.28 x 841.89 points or Letter 612 x 792; the table report turns the same papers to
// landscape. Each print fills its own report index once.
TEST_F(AnalysisFrameServices, EachReportPrintsItsOwnLayoutOnBothPapersFromItsOwnCommands) {
    TestAnalysisWindow& window = Open();
    struct Case {
        const char* button;
        int32_t reportFormat;
        QSizeF points;  // the paper in its orientation
        const char* title;
        bool graphs;
    };
    const Case cases[] = {
        {"SbPrint", 0, {595.28, 841.89}, "Test Analysis", true},
        {"SbPrint", 1, {612, 792}, "Test Analysis", true},
        {"SpeedButton3", 0, {841.89, 595.28}, "Test Table", false},
        {"SpeedButton3", 1, {792, 612}, "Test Table", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.reportFormat));
        Var.ReportFormat = c.reportFormat;
        window.hooks.clear();
        const QString pdf = dir.filePath(QString("%1-%2.pdf").arg(c.button).arg(c.reportFormat));
        dialogs->saveAnswers.push_back(platform::FileChoice{pdf, 1});
        window.ToolButton(c.button)->click();
        // The PDF is kept with the test output and read back for its page size, within one point,
        // and its text.
        ASSERT_TRUE(QFileInfo::exists(pdf));
        testing::KeepFile(pdf);
        const QSizeF size = testing::PdfPageSize(pdf);
        EXPECT_NEAR(size.width(), c.points.width(), 1);
        EXPECT_NEAR(size.height(), c.points.height(), 1);
        const QString text = testing::PdfText(pdf).simplified();
        EXPECT_TRUE(text.contains(c.title)) << text.toStdString();
        EXPECT_TRUE(text.contains("SUMMARY_NICCOMO.TXT")) << text.toStdString();
        EXPECT_EQ(window.hooks,
                  std::vector<std::string>{std::string("FillReport ") + (c.graphs ? "0" : "1")});
    }

    // The table report names the file in QRLabel3 and copies no graph; the graphs report does.
    const auto table = window.PrintForm2Click();
    EXPECT_EQ(table->label("QRLabel3").text, "SUMMARY_NICCOMO.TXT");
    EXPECT_EQ(table->label("QRLabel1").text, "Test Table");
    EXPECT_EQ(table->title, "Test Table");
    // Only two reports exist, so index 2 has no layout.
    EXPECT_EQ(window.PrintReportLayout(2), nullptr);
}

TEST_F(AnalysisFrameServices, ReportCommandsCarryTheWindowsNamesCaptionsAndHints) {
    TestAnalysisWindow& window = Open();
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // Both reports have print and preview items, enabled once the window opens; the table's
    // tool-bar buttons are SpeedButton3 and SpeedButton4.
    for (const Item& item : {Item{"FilePrintItem", "&Print Graphs", "Ctrl+P"},
                             Item{"FilePrintPreviewItem", "Print Graphs Pre&view", ""},
                             Item{"PrintForm2", "Print &Table", ""},
                             Item{"PrintPreview2", "Print Table Pre&view", ""}}) {
        SCOPED_TRACE(item.name);
        QAction* action = window.MenuItem(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut));
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_EQ(window.ToolButton("SpeedButton3")->toolTip(), "Print Table");
    EXPECT_EQ(window.ToolButton("SpeedButton4")->toolTip(), "Print Table Preview");
}

TEST_F(AnalysisFrameServices, ASecondReportMustNameItsOwnCommands) {
    AnalysisWindowTraits traits = TestAnalysisWindow::TraitsOf(Launcher::Trend);
    // Two reports sharing one print command make the frame's constructor throw.
    traits.reports[1].print = traits.reports[0].print;
    EXPECT_THROW(TAnalysisFrame{traits}, std::logic_error);
}

TEST_F(AnalysisFrameServices, TheExportOpensAtTheRememberedFilterAndRemembersTheChosenOne) {
    TestAnalysisWindow& window = Open();
    struct Case {
        int32_t remembered;
        int expectedIndex;  // what the dialog opens at
        int chosen;
    };
    // Remembered 3 and 2 open at that filter; 0 and 7 lie outside 1..3 and open at 1. The chosen
    // filter is stored back and reaches the export.
    for (const Case& c : {Case{3, 3, 2}, Case{2, 2, 1}, Case{0, 1, 3}, Case{7, 1, 1}}) {
        SCOPED_TRACE(c.remembered);
        Var.CommonSet[TestAnalysisWindow::kFilterSlot] = c.remembered;
        const QString path = dir.filePath(QString("export-%1.tst").arg(c.remembered));
        dialogs->saveAnswers.push_back(platform::FileChoice{path, c.chosen});
        window.ToolButton("SbSaveAs")->click();
        EXPECT_EQ(dialogs->saveRequests.back().filterIndex, c.expectedIndex);
        EXPECT_EQ(Var.CommonSet[TestAnalysisWindow::kFilterSlot], c.chosen);
        EXPECT_EQ(ReadWholeFile(path.toStdString()), "filter " + std::to_string(c.chosen) + "\n");
    }
    // Cancel keeps the remembered index.
    window.ToolButton("SbSaveAs")->click();
    // The 1 kept is the one chosen in the last case.
    EXPECT_EQ(Var.CommonSet[TestAnalysisWindow::kFilterSlot], 1);
}

TEST_F(AnalysisFrameServices, OwnToolsFollowTheLaunchersWithoutOverlapAtEveryWidth) {
    TestAnalysisWindow& window = Open();
    const QWidget* bar = window.findChild<QWidget*>("TSpeedbar");
    // The window's own tools, in the order they are placed.
    const QStringList own = {"sbCel",        "sbA",          "sbR",       "sbP",
                             "sbYscale",     "ComboBox1",    "Label5",    "SpinEdit1",
                             "SpeedButton3", "SpeedButton4", "CheckYAuto"};
    // At each width the common buttons and launchers are taken first, and each own tool must miss
    // everything placed before it.
    for (const int width : {800, 1000, 1100, 1400, 1900}) {
        SCOPED_TRACE(width);
        main->resize(width, 720);
        window.resize(width, 700);
        window.Velikost();
        std::vector<QRect> taken;
        for (const char* name :
             {"SbExit", "SbOpen", "SbSaveAs", "SbPrint", "sbPreview", "sbTD", "sbStatistics",
              "sbEBars", "SbTrend", "sbhistogram", "sbScat", "SbAR", "sbFFT", "sbHRVres"})
            taken.push_back(bar->findChild<QWidget*>(name)->geometry());
        const int launchersEnd = taken.back().right();
        for (const QString& name : own) {
            SCOPED_TRACE(name.toStdString());
            const QWidget* tool = bar->findChild<QWidget*>(name);
            ASSERT_NE(tool, nullptr);
            const QRect place = tool->geometry();
            for (const QRect& other : taken) EXPECT_FALSE(place.intersects(other));
            // On the first row after the launchers, or on a further row; inside the bar.
            EXPECT_TRUE(place.top() >= 36 || place.left() > launchersEnd);
            // A tool is either right of the last launcher on the first row or on a later row,
            // which starts at y 36; one wider than a narrow bar passes when it ends within its own
            // width plus 4.
            EXPECT_LE(place.right(), std::max(bar->width(), place.width() + 4));
            EXPECT_LE(place.bottom(), bar->height());
            taken.push_back(place);
        }
        // The charts start below the last row.
        EXPECT_EQ(window.Graph(1)->y(), bar->height());
        EXPECT_EQ(bar->height(), window.ToolbarBottom());
    }
    main->resize(1900, 720);
    window.resize(1900, 700);
    window.Velikost();
    // At 1900 every tool fits on the first row, so the bar stays one row, 36 high.
    EXPECT_EQ(window.ToolbarBottom(), 36);
}

TEST_F(AnalysisFrameServices, ToggleGroupsAreExclusiveAndTheSpinEditTakesNoTyping) {
    TestAnalysisWindow& window = Open();
    // sbA and sbP form one exclusive group; sbCel is in a group of its own, which a click on sbA
    // does not release.
    window.ToolButton("sbA")->click();
    window.ToolButton("sbP")->click();
    EXPECT_FALSE(window.ToolButton("sbA")->isChecked());
    EXPECT_TRUE(window.ToolButton("sbP")->isChecked());
    // A button in a group of its own stays down until clicked again.
    window.ToolButton("sbCel")->click();
    window.ToolButton("sbA")->click();
    EXPECT_TRUE(window.ToolButton("sbCel")->isChecked());
    auto* spin = window.findChild<QSpinBox*>("SpinEdit1");
    // The spin starts at 100, steps by 25 and can only be changed by its arrows.
    EXPECT_EQ(spin->value(), 100);
    EXPECT_EQ(spin->singleStep(), 25);
    EXPECT_TRUE(spin->findChild<QLineEdit*>()->isReadOnly());
    // ComboBox1 holds 12 entries.
    EXPECT_EQ(window.findChild<QComboBox*>("ComboBox1")->count(), 12);
}

TEST_F(AnalysisFrameServices, TheLockDisablesTheNamedCommandsAndRestoresExactlyTheEarlierStates) {
    // The histogram launcher is unregistered only while the window is created, so sbhistogram
    // starts disabled.
    AnalysisWindowFactory histogram = RegisterAnalysisWindow(Launcher::Histogram, {});
    TestAnalysisWindow& window = Open();
    RegisterAnalysisWindow(Launcher::Histogram, std::move(histogram));
    // Disabled for other reasons before the lock: a launcher without a window and a tool the
    // window itself disabled.
    window.ToolButton("sbYscale")->setEnabled(false);
    // sbYscale was disabled by hand before the lock, so unlocking must leave it disabled.
    QStringList names =
        TAnalysisFrame::ParameterButtonNames() + TAnalysisFrame::LauncherButtonNames() +
        QStringList{"SbOpen",       "SbExit",       "SbSaveAs", "SbPrint", "sbPreview",
                    "SpeedButton3", "SpeedButton4", "sbYscale", "File1",   "Show1",
                    "Analyse1",     "Options1",     "About1"};
    std::map<QString, bool> before;
    // A name may be a menu, a menu item or a widget, looked up in that order.
    auto enabledOf = [&window](const QString& name) {
        if (auto* menu = window.findChild<QMenu*>(name)) return menu->menuAction()->isEnabled();
        if (QAction* item = window.MenuItem(name)) return item->isEnabled();
        return window.findChild<QWidget*>(name)->isEnabled();
    };
    for (const QString& name : names) before[name] = enabledOf(name);
    ASSERT_FALSE(before["sbhistogram"]);  // no histogram window in this test
    ASSERT_TRUE(before["sbRR"]);

    window.LockCommands(names);
    // The second lock adds sbRR and sbCel without overwriting the states the first lock recorded.
    window.LockCommands({"sbRR", "sbCel"});  // a second lock adds and keeps the first states
    EXPECT_TRUE(window.CommandsLocked());
    for (const QString& name : names) EXPECT_FALSE(enabledOf(name)) << name.toStdString();
    EXPECT_TRUE(window.MenuItem("HelpContents1")->isEnabled());
    // Help and the autoscale box stay usable under a lock.
    EXPECT_TRUE(window.AutoScaleBox()->isEnabled());

    // Unlocking restores each command to its state before it was first locked: sbhistogram and
    // sbYscale stay disabled, sbCel comes back enabled.
    window.UnlockCommands();
    EXPECT_FALSE(window.CommandsLocked());
    for (const QString& name : names)
        EXPECT_EQ(enabledOf(name), before[name]) << name.toStdString();
    EXPECT_TRUE(window.ToolButton("sbCel")->isEnabled());
    // A name that matches nothing throws.
    EXPECT_THROW(window.LockCommands({"NoSuchButton"}), std::logic_error);
}

TEST_F(AnalysisFrameServices, ALockedMenuSilencesItsItemsAndTheirShortcutsUntilUnlocked) {
    TestAnalysisWindow& window = Open();
    QAction* saveAs = window.MenuItem("FileSaveAsItem");
    QAction* bmp = window.MenuItem("SaveAsBMP1");
    bmp->setEnabled(false);  // disabled for another reason before the lock
    int saves = 0;
    QObject::connect(saveAs, &QAction::triggered, [&saves] { ++saves; });
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));

    // Locking the File menu disables each of its items and with them their shortcuts, so Ctrl+S
    // does not trigger Save As.
    window.LockCommands({"File1"});
    for (QAction* item : window.findChild<QMenu*>("File1")->actions())
        if (!item->isSeparator())
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 0);

    // Unlocking re-enables what the lock disabled but leaves the BMP item disabled, as it was
    // before.
    window.UnlockCommands();
    EXPECT_TRUE(saveAs->isEnabled());
    EXPECT_FALSE(bmp->isEnabled());
    EXPECT_TRUE(window.MenuItem("CopytoClipboard1")->isEnabled());
    dialogs->saveAnswers.push_back(std::nullopt);  // unlocked, the shortcut acts again
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
}

TEST_F(AnalysisFrameServices, ADisplayFlagKeepsItsByteButtonItemAndSlotInStep) {
    TestAnalysisWindow& window = Open();
    QAbstractButton* button = window.ToolButton("sbCel");
    QAction* item = window.MenuItem("Whole1");
    // The window's showWhole byte, its CommonSet slot, the sbCel button and the Whole1 item must
    // agree after every change.
    auto expectAll = [&](bool on) {
        EXPECT_EQ(window.showWhole, on ? 1 : 0);
        EXPECT_EQ(Var.CommonSet[TestAnalysisWindow::kWholeSlot], on ? 1 : 0);
        EXPECT_EQ(button->isChecked(), on);
        EXPECT_EQ(item->isChecked(), on);
    };
    window.hooks.clear();
    button->click();
    expectAll(true);
    item->trigger();
    expectAll(false);
    // Each toggle by the user redraws once.
    EXPECT_EQ(window.hooks, (std::vector<std::string>{"redraw", "redraw"}));
    // ShowDisplayFlag sets all four from code.
    window.ShowDisplayFlag(window.WholeFlag(), true);
    expectAll(true);
}

TEST_F(AnalysisFrameServices, TheAutoScaleBoxIsTickedFromYAutoScaleAtCreationWithoutActing) {
    for (const int32_t autoScale : {0, 1}) {
        SCOPED_TRACE(autoScale);
        Var.YAutoScale = autoScale;
        // With the box marked ready before creation, ticking it from YAutoScale must neither fire
        // AutoScaleChanged nor clear the ready flag.
        Var.AutoScaleBoxReady = 1;
        TestAnalysisWindow& window = Open();
        QCheckBox* box = window.AutoScaleBox();
        EXPECT_EQ(box->objectName(), "CheckYAuto");
        EXPECT_EQ(box->text(), "Y AutoScale");
        EXPECT_EQ(box->isChecked(), autoScale == 1);
        EXPECT_EQ(Var.AutoScaleBoxReady, 1);
        EXPECT_EQ(std::count_if(
                      window.hooks.begin(), window.hooks.end(),
                      [](const std::string& hook) { return hook.starts_with("AutoScaleChanged"); }),
                  0);

        window.hooks.clear();
        // A click flips YAutoScale and reports the new value once.
        box->click();
        EXPECT_EQ(Var.YAutoScale, autoScale == 1 ? 0 : 1);
        EXPECT_EQ(window.hooks, std::vector<std::string>{autoScale == 1 ? "AutoScaleChanged 0"
                                                                        : "AutoScaleChanged 1"});
        // While the box is not ready a click changes nothing.
        Var.AutoScaleBoxReady = 0;
        box->click();
        EXPECT_EQ(Var.YAutoScale, autoScale == 1 ? 0 : 1);
        // Released and flushed so the next value's Open creates a fresh window.
        window.Release();
        testing::ProcessDeferredDeletes();
    }
}

}  // namespace
}  // namespace zelt
