// The value panels of the analysis windows on a small screen and with extreme values: at
// 1024 x 600, in each display set, every box and caption of every window shows whole or can be
// scrolled to; a value of 1E30 leaves the charts their room.
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/ui/AnalysisFrame.h"
#include "gui_support/MainWindowFixture.h"
#include "gui_support/ReachableWidgets.h"
#include "gui_support/WholeLabels.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ReadoutPanel.h"
#include "model/Variable.h"
#include "platform/Chart.h"

namespace zelt {
namespace {

const std::string kSample = ZELT_SOURCE_DIR "/ZELTsamples/Sample1h.OUT";

// The Analyse items of the seven windows, and the mode buttons that show more of their boxes
// (each tried in turn, alone).
struct WindowCase {
    const char* item;
    std::vector<const char*> modes;
};
const WindowCase kWindows[] = {
    {"Statistics1", {}},
    {"StatGraph1", {"sbValues", "sbtTest"}},
    {"Trend1", {"sbValues"}},
    {"Histogram1", {}},
    {"Scatterogram1", {}},
    {"AR1", {}},
    {"FFT1", {}},
};
const char* const kDisplaySetItems[] = {"Standard1", "Presentation2", "Custom2"};

class ValuePanels : public testing::MainWindowFixture {
  protected:
    // Loads the sample with the systolic pressure in the lower chart, as `systolic` says.
    void LoadSample(const testing::SystolicCase& systolic = testing::kSystolicCases[0]) {
        Load(kSample);
        Var.Channel2 = 3;
        testing::ApplySystolic(systolic);
    }

    TAnalysisFrame& Open(const char* item, QSize size) {
        form_->resize(size);
        form_->MenuItem(item)->trigger();
        QCoreApplication::processEvents();
        QMdiSubWindow* sub = form_->mdiArea()->activeSubWindow();
        auto* window = sub ? qobject_cast<TAnalysisFrame*>(sub->widget()) : nullptr;
        if (!window) throw std::logic_error(std::string("no window from ") + item);
        return *window;
    }

    void Close(TAnalysisFrame& window) {
        window.Timedomainplot1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The mouse over the middle of a chart, so that the read-outs show values.
    static void PointAtChart(TAnalysisFrame& window, int graph) {
        platform::Chart* chart = window.Graph(graph);
        if (!chart) return;
        chart->replot();
        emit chart->mouseMoved(chart->plotRect().center());
        // Each layout level takes its new size from the one below it in a later pass.
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    }
    static void PointAtUpperChart(TAnalysisFrame& window) { PointAtChart(window, 1); }

    // Every label the window shows is whole and in reach, with no number or word broken.
    static void ExpectEveryLabelInReach(const QWidget& window) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window)) continue;
            testing::ExpectReachable(*label, window);
            if (label->text().isEmpty()) continue;
            testing::ExpectWhole(*label);
            testing::ExpectWordsWhole(*label);
            // (A style sheet's colours would hide the text from the check.)
            if (label->styleSheet().isEmpty()) testing::ExpectTextNotClipped(*label);
        }
    }
    // Every label, and every grid with its cells whole.
    static void ExpectEveryBoxInReach(const TAnalysisFrame& window) {
        ExpectEveryLabelInReach(window);
        for (const QTableWidget* grid : window.findChildren<QTableWidget*>()) {
            if (!grid->isVisibleTo(&window)) continue;
            testing::ExpectReachable(*grid, window);
            testing::ExpectCellsWhole(*grid);
        }
    }
};

TEST_F(ValuePanels, AtTenTwentyFourBySixHundredEveryBoxIsWholeAndInReach) {
    LoadSample();
    for (const WindowCase& c : kWindows)
        for (const char* set : kDisplaySetItems) {
            SCOPED_TRACE(std::string(c.item) + ", " + set);
            TAnalysisFrame& window = Open(c.item, {1024, 600});
            window.MenuItem(set)->trigger();
            QCoreApplication::processEvents();
            testing::ExpectReachable(window, *form_->mdiArea());
            PointAtUpperChart(window);
            ExpectEveryBoxInReach(window);
            for (const char* mode : c.modes) {
                SCOPED_TRACE(mode);
                window.ToolButton(mode)->click();
                PointAtUpperChart(window);
                ExpectEveryBoxInReach(window);
                window.ToolButton(mode)->click();
            }
            Close(window);
        }
}

// With a systolic value of 1E30 the values run to 30 digits and more; the panels scroll or wrap
// them, and every chart keeps at least three quarters of the width and height it has beside
// ordinary values (before, the Poincare charts shrank to a strip). The band tables that float
// over the spectra are not value panels: they have tests of their own.
TEST_F(ValuePanels, ValuesOfThirtyDigitsLeaveTheChartsTheirRoom) {
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800)})
        for (const WindowCase& c : kWindows) {
            if (std::string(c.item) == "Statistics1") continue;  // no charts
            SCOPED_TRACE(std::string(c.item) + " at " + std::to_string(size.width()));
            std::array<QSize, 2> ordinary{};
            for (const testing::SystolicCase& systolic : testing::kSystolicCases) {
                SCOPED_TRACE(systolic.name);
                LoadSample(systolic);
                TAnalysisFrame& window = Open(c.item, size);
                PointAtUpperChart(window);
                for (std::size_t g = 0; g < 2; ++g) {
                    const QSize chart = window.Graph(static_cast<int>(g) + 1)->size();
                    if (systolic.systolic == 0) {
                        ordinary[g] = chart;
                        continue;
                    }
                    EXPECT_GE(chart.width(), ordinary[g].width() * 3 / 4) << "graph " << g + 1;
                    EXPECT_GE(chart.height(), ordinary[g].height() * 3 / 4) << "graph " << g + 1;
                }
                ExpectEveryLabelInReach(window);
                Close(window);
            }
        }
}

// In a main window of 800 x 500, with systolic values of 1E30 (30 digits and more), no read-out
// breaks a number or a word onto two lines or cuts it: each panel widens for its longest value
// and scrolls, sideways too. The mouse stands over the chart of the huge values, so that the
// cursor read-outs show them as well.
TEST_F(ValuePanels, InASmallWindowNoReadoutBreaksANumber) {
    LoadSample(testing::kSystolicCases[1]);
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.item);
        TAnalysisFrame& window = Open(c.item, {800, 500});
        PointAtChart(window, 2);
        ExpectEveryLabelInReach(window);
        for (const char* mode : c.modes) {
            SCOPED_TRACE(mode);
            window.ToolButton(mode)->click();
            PointAtChart(window, 2);
            ExpectEveryLabelInReach(window);
            window.ToolButton(mode)->click();
        }
        Close(window);
    }

    // The main window's read-outs: cursor, marker and difference of the lower diagram.
    auto& row = Var.ResampledSeries[static_cast<std::size_t>(Var.Channel2)];
    std::fill(row.begin(), row.end(), 1e30f);
    QWidget* plot = form_->Chart4->findChild<QCustomPlot*>();
    ASSERT_NE(plot, nullptr);
    const QPoint point = form_->Chart4->plotRect().center();
    QTest::mouseMove(plot, point);
    QTest::mouseClick(plot, Qt::LeftButton, {}, point);
    for (int pass = 0; pass < 4; ++pass) QCoreApplication::processEvents();
    ASSERT_GT(form_->Panel5->tempY1->text().size(), 30);
    ExpectEveryLabelInReach(*form_->Panel5->window());
}

// Opened through another analysis window's launcher, the Poincare window shows every caption
// and value whole, as it does when opened from the main window, in each display set and at
// the small sizes the program is used at.
TEST_F(ValuePanels, ThePoincareCaptionsAreWholeWhenOpenedFromAnotherAnalysisWindow) {
    LoadSample();
    for (const QSize size : {QSize(1024, 600), QSize(1000, 560)})
        for (const char* set : kDisplaySetItems) {
            SCOPED_TRACE(std::to_string(size.width()) + ", " + set);
            TAnalysisFrame& histogram = Open("Histogram1", size);
            histogram.MenuItem(set)->trigger();
            histogram.ToolButton("sbScat")->click();
            QCoreApplication::processEvents();
            QMdiSubWindow* sub = form_->mdiArea()->activeSubWindow();
            auto* window = sub ? qobject_cast<TAnalysisFrame*>(sub->widget()) : nullptr;
            ASSERT_NE(window, nullptr);
            ASSERT_EQ(window->objectName(), "ScatForm");
            testing::ExpectReachable(*window, *form_->mdiArea());
            PointAtChart(*window, 2);
            ExpectEveryLabelInReach(*window);
            Close(*window);
        }
}

}  // namespace
}  // namespace zelt
