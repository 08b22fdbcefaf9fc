// Checks both spectrum windows' tests run alike: dragging a band table by the mouse, the export
// to a folder that does not exist, the page and texts of a printed report, the value panel's
// colours in each display set, whole values in the panel and the band tables, the cursor over
// the whole plot of either chart and the chart its horizontal line is drawn on, the band tables
// clear of long axis labels and the areas of a disabled band.
#pragma once

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include "analysis/ui/AnalysisFrame.h"
#include "gui_support/PdfTools.h"
#include "gui_support/ReachableWidgets.h"
#include "gui_support/ScriptedDialogs.h"
#include "gui_support/WholeLabels.h"
#include "platform/Chart.h"
#include "platform/ChartSeries.h"
#include "platform/Colors.h"
#include "spectral/ui/SpectralWindow.h"

namespace zelt::testing {

// Presses on the table's viewport, moves by half of `offset` and releases after all of it,
// with the screen positions staying where they are while the table moves under the mouse.
inline void DragTableBy(QTableWidget& table, QPoint offset) {
    QWidget* viewport = table.viewport();
    const QPoint origin = viewport->mapToGlobal(QPoint(0, 0));
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(origin + at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    };
    const QPoint start(5, 5);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + offset / 2, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + offset, Qt::NoButton);
}

// Saves through `save` into `missing` (in a folder that does not exist): one error box, no
// file, no hourglass left.
inline void ExpectFailedExportLeavesNothing(ScriptedDialogs& dialogs, const QString& missing,
                                            const std::function<void()>& save) {
    dialogs.messages.clear();
    dialogs.saveAnswers.push_back(platform::FileChoice{missing, 1});
    save();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, platform::MsgIcon::Error);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A one-page report of `points` (width, height) whose text holds every one of `expected`.
inline void ExpectReportPage(const QString& pdf, QSizeF points, const QStringList& expected) {
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const QSizeF size = PdfPageSize(pdf);
    EXPECT_NEAR(size.width(), points.width(), 1);
    EXPECT_NEAR(size.height(), points.height(), 1);
    const QString text = PdfText(pdf, true).simplified();
    for (const QString& line : expected)
        EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();
}

// Whether some pixel of the label, as its panel draws it, stands well apart from `background`
// in lightness.
inline bool TextStandsOut(QWidget& panel, const QLabel& label, const QColor& background) {
    const QImage image =
        panel.grab(QRect(label.mapTo(&panel, QPoint(0, 0)), label.size())).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 100)
                return true;
    return false;
}

// In each display set the value panel takes the charts' panel colour (display-set slot `slot`)
// and every caption on it can be read there, on the Presentation set's dark panel too.
inline void ExpectValuePanelInTheChartPanelColour(TAnalysisFrame& window, int slot) {
    QWidget* panel = window.findChild<QWidget*>("Panel3");
    ASSERT_NE(panel, nullptr);
    const std::pair<const char*, int> sets[] = {
        {"Standard1", 1}, {"Presentation2", 2}, {"Custom2", 3}};
    for (const auto& [item, set] : sets) {
        window.MenuItem(item)->trigger();
        const QColor colour = platform::ColorFromDisplaySet(
            Var.DisplaySets[static_cast<std::size_t>(set)][static_cast<std::size_t>(slot)]);
        EXPECT_TRUE(panel->autoFillBackground()) << item;
        EXPECT_EQ(panel->palette().color(QPalette::Window), colour) << item;
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->isVisibleTo(panel) && !label->text().isEmpty())
                EXPECT_TRUE(TextStandsOut(*panel, *label, colour))
                    << item << " " << label->objectName().toStdString() << " "
                    << label->text().toStdString();
    }
}

// The mouse over either chart, just inside and just outside the top and bottom of its own plot
// area: the upper chart's title and the lower chart's foot put the two plots at different
// heights in their charts. Inside, `frequency` reads a value and the cross is drawn; outside
// (over the title, the foot or the axis labels) neither.
inline void ExpectTheWholePlotOfEitherChartAnswersTheMouse(TAnalysisFrame& window,
                                                           const QLabel& frequency) {
    window.resize(1100, 700);
    QApplication::processEvents();
    struct Place {
        const char* where;
        bool atTop;  // at the plot's top edge, else at its bottom edge
        int into;    // pixels into the plot from that edge; negative: outside it
    };
    const Place places[] = {{"top strip", true, 2},
                            {"bottom strip", false, 2},
                            {"above the plot", true, -3},
                            {"below the plot", false, -3}};
    for (int g = 1; g <= 2; ++g) {
        platform::Chart& chart = *window.Graph(g);
        chart.replot();
        const QRect plot = chart.plotRect();
        QWidget* surface = chart.findChild<QCustomPlot*>();
        ASSERT_NE(surface, nullptr);
        for (const Place& place : places) {
            const int y = place.atTop ? plot.top() + place.into : plot.bottom() - place.into;
            const QPoint at(plot.center().x(), y);
            const bool inside = place.into > 0;
            QTest::mouseMove(surface, at);
            EXPECT_EQ(!frequency.text().isEmpty(), inside) << "graph " << g << " " << place.where;
            EXPECT_EQ(Var.CursorX, inside ? at.x() : -1) << "graph " << g << " " << place.where;
        }
    }
}

// The cross cursor as a chart draws it: the pixel column of its vertical line and the pixel row
// of its horizontal one, each only while it is shown inside the plot.
struct DrawnCross {
    std::optional<int> column;
    std::optional<int> row;
};

inline DrawnCross DrawnCrossOf(platform::Chart& chart) {
    DrawnCross cross;
    const QRect plot = chart.plotRect();
    auto* surface = chart.findChild<QCustomPlot*>();
    for (int i = 0; surface != nullptr && i < surface->itemCount(); ++i) {
        auto* line = qobject_cast<QCPItemLine*>(surface->item(i));
        if (line == nullptr || !line->visible()) continue;
        // Whatever coordinates a line holds, its pixels tell where it is drawn.
        const QPointF from = line->start->pixelPosition();
        const QPointF to = line->end->pixelPosition();
        if (qFuzzyCompare(from.x(), to.x()) && from.x() >= plot.left() && from.x() <= plot.right())
            cross.column = qRound(from.x());
        if (qFuzzyCompare(from.y(), to.y()) && from.y() >= plot.top() && from.y() <= plot.bottom())
            cross.row = qRound(from.y());
    }
    return cross;
}

// With the common set asking for the cross's horizontal line (slot 38), the mouse over either
// chart draws the vertical line on both charts at its column, the horizontal line at its row on
// the chart under it only.
inline void ExpectTheHorizontalCursorLineOnTheChartUnderTheMouseOnly(TAnalysisFrame& window) {
    window.resize(1100, 700);
    QApplication::processEvents();
    Var.CommonSet[38] = 1;
    for (int g = 1; g <= 2; ++g) {
        platform::Chart& under = *window.Graph(g);
        under.replot();
        // Below the centre, so that the row lies in the plot of either chart.
        const QRect plot = under.plotRect();
        const QPoint at(plot.center().x() + 5 * g, plot.center().y() + plot.height() / 5);
        QTest::mouseMove(under.findChild<QCustomPlot*>(), at);
        for (int shown = 1; shown <= 2; ++shown) {
            SCOPED_TRACE(::testing::Message() << "mouse over graph " << g << ", graph " << shown);
            const DrawnCross cross = DrawnCrossOf(*window.Graph(shown));
            EXPECT_EQ(cross.column, at.x());
            EXPECT_EQ(cross.row, shown == g ? std::optional<int>(at.y()) : std::nullopt);
        }
    }
}

// With a systolic value of 1E30 the value labels of the lower chart take the exponent form
// ("3.983E+57", wider than the fixed scale's "100") and push its plot (and, lined up with it, the
// upper one's) to the right: each band table still opens over its chart's plot area, clear of the
// value labels and axis title left of it, the chart title above it and the frequency labels below
// it. The window opens with the value axes on their fixed scale (0 to 100, short labels); the
// tables follow the plot when the axes turn automatic, and when the window is made smaller. (A
// table of such values is wider than the plot and runs on to the right.)
inline void ExpectTheBandTablesClearOfTheAxisLabels(TAnalysisFrame& window) {
    auto* automatic = window.findChild<QCheckBox*>("CheckYAuto");
    ASSERT_NE(automatic, nullptr);
    ASSERT_FALSE(automatic->isChecked());
    struct Step {
        const char* what;
        QSize size;
        bool automatic;
    };
    const Step steps[] = {{"fixed scale", {1280, 800}, false},
                          {"automatic", {1280, 800}, true},
                          {"smaller", {1024, 600}, true}};
    for (const Step& step : steps) {
        window.window()->resize(step.size);
        if (automatic->isChecked() != step.automatic) automatic->click();
        QCoreApplication::processEvents();
        for (int g = 1; g <= 2; ++g) {
            SCOPED_TRACE(::testing::Message() << step.what << ", graph " << g);
            platform::Chart& chart = *window.Graph(g);
            chart.replot();
            const QRect plot = chart.plotRect();
            for (const QTableWidget* table : chart.findChildren<QTableWidget*>()) {
                ASSERT_TRUE(table->isVisibleTo(&window));
                const QRect place = table->geometry();
                EXPECT_GE(place.left(), plot.left());
                EXPECT_GE(place.top(), plot.top());
                EXPECT_LE(place.bottom(), plot.bottom());
            }
            if (g == 2 && step.automatic) {
                const QString longest =
                    chart.leftAxis().labelText(chart.leftAxis().maximum()).remove('-');
                EXPECT_TRUE(longest.contains("E+")) << longest.toStdString();
            }
        }
    }
}

// Series names of one band's area on the upper and the lower chart.
struct BandAreaNames {
    const char* upper;
    const char* lower;
};

// With the band areas shown, the HF band is disabled in the band dialog: its area is then
// neither active nor holds a point on either chart, while the LF area is still drawn.
inline void ExpectADisabledBandsAreaIsNotDrawn(TSpectralWindow& window, ScriptedDialogs& dialogs,
                                               BandAreaNames hf, BandAreaNames lf) {
    if (!window.sbAreaPlot->isChecked()) window.sbAreaPlot->click();
    auto area = [&window](int graph, BandAreaNames names) -> platform::ChartSeries& {
        platform::ChartSeries* series =
            window.Graph(graph)->findSeries(graph == 1 ? names.upper : names.lower);
        EXPECT_NE(series, nullptr) << names.upper << " " << names.lower;
        return *series;
    };
    for (int g = 1; g <= 2; ++g) {
        ASSERT_TRUE(area(g, hf).active() && area(g, hf).count() > 0) << "HF drawn, graph " << g;
    }
    dialogs.execAnswers.push_back([](QDialog& dialog) {
        dialog.findChild<QCheckBox*>("CheckInt3")->setChecked(false);
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return dialog.result();
    });
    window.SpeedButton9->click();
    ASSERT_FALSE(Var.BandEnabled[4]);
    for (int g = 1; g <= 2; ++g) {
        EXPECT_FALSE(area(g, hf).active()) << "graph " << g;
        EXPECT_EQ(area(g, hf).count(), 0) << "graph " << g;
        EXPECT_TRUE(area(g, lf).active() && area(g, lf).count() > 0) << "graph " << g;
    }
}

// With the cursor over `chart` at 1280 x 800, every label of the value panel and every cell of
// the band tables shows its whole text, and the panel lies inside the window or within reach of
// its scroll bars.
inline void ExpectValuesWhole(TAnalysisFrame& window, platform::Chart& chart) {
    window.window()->resize(1280, 800);
    QCoreApplication::processEvents();
    chart.replot();
    emit chart.mouseMoved(chart.plotRect().center());
    QCoreApplication::processEvents();
    const auto* panel = window.findChild<QWidget*>("Panel3");
    ASSERT_NE(panel, nullptr);
    testing::ExpectLabelsWhole(*panel, 0);
    // Inside the window, or within reach of its scroll bars where the values are long.
    testing::ExpectReachable(*panel, window);
    for (const QTableWidget* table : window.findChildren<QTableWidget*>())
        if (table->isVisibleTo(&window)) ExpectCellsWhole(*table);
}

}  // namespace zelt::testing
