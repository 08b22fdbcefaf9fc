// The main window's launch of an analysis window and the return to the time diagrams.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "gui_support/MainWindowFixture.h"
#include "mainwindow/EdZoomDlgForm.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ParameterPanel.h"
#include "mainwindow/SpeedBar.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/NumericEdit.h"
#include "statistics/ui/HistForm.h"
#include "statistics/ui/StatForm.h"

namespace zelt {
namespace {

// The one-hour Finometer sample that SetUp loads as format 1 before each test.
const std::string kSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT";

class AnalysisLaunch : public testing::MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Load(kSample, 1);
    }
    // Opens Statistics from the menu and processes pending events so that the sub-window exists
    // and is active. It returns null when there is no active sub-window or its widget is not a
    // TStatForm, so callers assert on the result before they use it.
    TStatForm* OpenStatistics() {
        form_->MenuItem("Statistics1")->trigger();
        QCoreApplication::processEvents();
        QMdiSubWindow* window = form_->mdiArea()->activeSubWindow();
        return window ? qobject_cast<TStatForm*>(window->widget()) : nullptr;
    }
};

// The statistics window is the only sub-window. It covers the main chart, the speed bar and
// Panel8, and the title names only the file.
TEST_F(AnalysisLaunch, StatisticsOpensMaximisedOverHiddenDiagrams) {
    ASSERT_TRUE(form_->MenuItem("Statistics1")->isEnabled());
    ASSERT_TRUE(form_->ToolButton("sbStatistics")->isEnabled());
    TStatForm* stat = OpenStatistics();
    ASSERT_NE(stat, nullptr);
    EXPECT_TRUE(form_->mdiArea()->activeSubWindow()->isMaximized());
    EXPECT_EQ(form_->windowTitle(), "Zelt Beat Analysis - Sample1h.OUT");
    EXPECT_FALSE(form_->Chart1->isVisible());
    EXPECT_FALSE(form_->SpeedBar->isVisible());
    EXPECT_FALSE(form_->Panel8->isVisible());
    EXPECT_EQ(form_->mdiArea()->subWindowList().size(), 1);
}

// Exit from an analysis window asks over the time diagrams alone: one menu bar, one tool bar.
TEST_F(AnalysisLaunch, ExitAsksOverTheTimeDiagramsAlone) {
    TStatForm* stat = OpenStatistics();
    ASSERT_NE(stat, nullptr);
    // Both flags start at the opposite of what is expected, so the checks pass only if the hook
    // really ran while the question was on screen.
    bool mainMenuShown = false, analysisShown = true;
    // Answering No keeps the application open, but the analysis window still closes and the time
    // diagrams return.
    dialogs_->messageAnswers = {platform::MsgResult::No};
    dialogs_->whileAsked = [&](const QString&) {
        mainMenuShown = form_->menuBar()->isVisible() && form_->SpeedBar->isVisible();
        analysisShown = stat->isVisible();
    };
    stat->FileExitItemClick();
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_EQ(dialogs_->messages[0].text, "Do you wish to exit?");
    EXPECT_TRUE(mainMenuShown);
    EXPECT_FALSE(analysisShown);
    // The sub-window list is checked only after pending events have run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form_->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(form_->Chart1->isVisible());
}

// A warning the histogram window gives as it opens comes over the finished window: one menu
// bar and one tool bar, the window's own.
TEST_F(AnalysisLaunch, AWarningOnOpeningComesOverTheAnalysisWindowAlone) {
    // A class width this small makes the histogram ask for more than 5000 classes, so a warning
    // comes up while the window opens.
    Var.HistClassWidth[FormatIndex(Var.InputFormat, Var.Channel1)] = 0.001;
    const auto visible = [](const auto& widgets) {
        return std::count_if(widgets.begin(), widgets.end(),
                             [](const QWidget* widget) { return widget->isVisible(); });
    };
    long menuBars = 0, toolBars = 0;
    bool histogramShown = false;
    dialogs_->whileAsked = [&](const QString&) {
        menuBars = visible(form_->findChildren<QMenuBar*>());
        // The pattern matches both SpeedBar and TSpeedbar spellings, so a visible tool bar of
        // either window is counted.
        toolBars = visible(form_->findChildren<QWidget*>(QRegularExpression("^T?Speed[Bb]ar$")));
        const QMdiSubWindow* active = form_->mdiArea()->activeSubWindow();
        histogramShown =
            active && qobject_cast<THistForm*>(active->widget()) && active->widget()->isVisible();
    };
    Item("Histogram1")->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs_->messages.size(), 1u);
    EXPECT_TRUE(dialogs_->messages[0].text.contains("more than 5000 classes"));
    EXPECT_EQ(menuBars, 1);
    EXPECT_EQ(toolBars, 1);
    EXPECT_TRUE(histogramShown);
}

TEST_F(AnalysisLaunch, ReturnKeepsTheZoomAndSetsZoomActive) {
    // ZoomActive starts at 0, so the test shows that the return to the time diagrams sets it.
    Var.ZoomActive = 0;
    TStatForm* stat = OpenStatistics();
    ASSERT_NE(stat, nullptr);
    form_->Timedomainplot1Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Var.ZoomActive, 1);  // also when the view is the whole record
    EXPECT_TRUE(form_->Chart1->isVisible());
    EXPECT_TRUE(form_->SpeedBar->isVisible());
    EXPECT_TRUE(form_->menuBar()->isVisible());
    EXPECT_EQ(Var.ViewStart, 0.0);
    EXPECT_EQ(Var.ViewEnd, Var.RecordDuration);
}

TEST_F(AnalysisLaunch, AZoomSurvivesARoundTripThroughAnAnalysisWindow) {
    // The zoom dialog's script types 600 and 1200 into its first two numeric edits and accepts.
    dialogs_->execAnswers = {[](QDialog& dialog) {
        auto edits = dialog.findChildren<platform::NumericEdit*>();
        edits[0]->setText("600");
        edits[1]->setText("1200");
        return int(QDialog::Accepted);
    }};
    form_->sbEdZoomClick();
    ASSERT_EQ(Var.ViewStart, 600.0);
    ASSERT_NE(OpenStatistics(), nullptr);
    form_->Timedomainplot1Click();
    EXPECT_EQ(Var.ViewStart, 600.0);
    EXPECT_EQ(Var.ViewEnd, 1200.0);
    // The chart axis itself must start at 600 s, not just the stored view.
    EXPECT_DOUBLE_EQ(form_->Chart1->bottomAxis().minimum(), 600.0);
}

}  // namespace
}  // namespace zelt
