// Checks that a chart's axis titles show whole: each title, measured in the font the chart
// draws it with, lies inside the chart and inside the part of the screen its window shows.
// A title is centred along its axis's side of the plot (the left one drawn upright).
#pragma once

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QFontMetricsF>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/Chart.h"

namespace zelt::testing {

// The part of the screen `widget` shows: its own rectangle cut by each of its ancestors' and by
// the screen's free area, in global coordinates.
inline QRect VisibleOnScreen(const QWidget& widget) {
    QRect visible(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    for (const QWidget* w = widget.parentWidget(); w != nullptr; w = w->parentWidget())
        visible &= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return visible & widget.screen()->availableGeometry();
}

inline void ExpectAxisTitlesWhole(const platform::Chart& chart) {
    const auto* plot = chart.findChild<QCustomPlot*>();
    ASSERT_NE(plot, nullptr);
    const QRect area = chart.plotRect();
    const QRect visible = VisibleOnScreen(chart);
    for (const QCPAxis* axis : {plot->yAxis, plot->xAxis}) {
        if (!axis->visible() || axis->label().isEmpty()) continue;
        const QFont font = axis->labelFont();
        const int length =
            static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(axis->label())));
        const bool upright = axis->orientation() == Qt::Vertical;
        // The line along the axis the title takes, just outside the plot.
        const QRect title =
            upright ? QRect(area.left() - 1, area.center().y() - length / 2, 1, length)
                    : QRect(area.center().x() - length / 2, area.bottom() + 1, length, 1);
        const QRect onScreen(chart.mapToGlobal(title.topLeft()), title.size());
        EXPECT_TRUE(chart.rect().contains(title) && visible.contains(onScreen))
            << chart.objectName().toStdString() << " \"" << axis->label().toStdString() << "\" at "
            << font.pointSizeF() << " pt: " << length << " px from "
            << (upright ? title.top() : title.left()) << " in a chart of " << chart.width() << "x"
            << chart.height() << ", its plot " << area.width() << "x" << area.height();
    }
}

}  // namespace zelt::testing
