// The value panels of the analysis windows on a small screen and with extreme values: at
// 1024 x 600, in each display set, every box and caption of every window shows whole or can be
// scrolled to; a value of 1E30 leaves the charts their room.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/ui/AnalysisFrame.h"
#include "gui_support/MainWindowFixture.h"
#include "gui_support/ReachableWidgets.h"
#include "gui_support/WholeLabels.h"
#include "mainwindow/MainForm.h"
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

    // The mouse over the middle of the upper chart, so that the read-outs show values.
    static void PointAtUpperChart(TAnalysisFrame& window) {
        platform::Chart* chart = window.Graph(1);
        if (!chart) return;
        chart->replot();
        emit chart->mouseMoved(chart->plotRect().center());
        QCoreApplication::processEvents();
    }

    // Every label the window shows is whole and in reach.
    static void ExpectEveryLabelInReach(const TAnalysisFrame& window) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window)) continue;
            testing::ExpectReachable(*label, window);
            if (label->text().isEmpty()) continue;
            testing::ExpectWhole(*label);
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

}  // namespace
}  // namespace zelt
