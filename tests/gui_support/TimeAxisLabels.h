// The labels a chart's bottom axis draws in h:m:s mode around a time, for tests of the axis
// texts on the charts themselves (not only of the text routine).
#pragma once

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QRegularExpression>
#include <QStringList>

#include "platform/Chart.h"

namespace zelt::testing {

struct AxisTimeCase {
    double seconds;     // a tick the axis draws
    const char* label;  // its label
    double halfSpan;    // the axis shows seconds +/- halfSpan
};

// Times on the hour and minute, and past a whole day (hours wrap at 24).
inline const AxisTimeCase kAxisTimeCases[] = {
    {60, "0:1:00", 60}, {3600, "1:0:00", 3600}, {7200, "2:0:00", 3600}, {90000, "1:0:00", 3600}};

// The labels of `chart`'s bottom axis once it shows the seconds from `from` to `to`, with
// `secondsPerUnit` seconds in one axis unit.
inline QStringList DrawnBottomLabels(platform::Chart& chart, double from, double to,
                                     double secondsPerUnit) {
    chart.bottomAxis().setRange(from / secondsPerUnit, to / secondsPerUnit);
    chart.replot();
    auto* plot = chart.findChild<QCustomPlot*>();
    if (plot == nullptr) return {};
    plot->replot(QCustomPlot::rpImmediateRefresh);
    return plot->xAxis->tickVectorLabels().toList();
}

// Every case's tick reads its label, and every drawn label has two-digit seconds.
inline void ExpectTimeAxisLabels(platform::Chart& chart, double secondsPerUnit) {
    static const QRegularExpression kClock("^\\d{1,2}:\\d{1,2}:\\d\\d$");
    for (const AxisTimeCase& c : kAxisTimeCases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(chart.bottomAxis().labelText(c.seconds / secondsPerUnit), c.label);
        const QStringList labels = DrawnBottomLabels(chart, c.seconds - c.halfSpan,
                                                     c.seconds + c.halfSpan, secondsPerUnit);
        EXPECT_TRUE(labels.contains(c.label)) << labels.join(' ').toStdString();
        for (const QString& label : labels)
            EXPECT_TRUE(kClock.match(label).hasMatch()) << label.toStdString();
    }
}

}  // namespace zelt::testing
