// Two time diagrams and the logo chart as the main window holds them, with made-up data, for
// the report tests.
#pragma once

#include <cmath>
#include <vector>

#include "platform/Chart.h"

namespace zelt::testing {

struct TimeDiagramCharts {
    TimeDiagramCharts() {
        chart1.setObjectName("Chart1");
        chart4.setObjectName("Chart4");
        chart3.setObjectName("Chart3");
        chart1.resize(900, 300);
        chart4.resize(900, 300);
        Diagram(chart1, "Series1", "Series5", "RR Interval (ms)", QColor(0, 0, 170),
                [](double t) { return 850 + 60 * std::sin(t / 40) + 25 * std::sin(t / 3.1); });
        Diagram(chart4, "FastLineSeries2", "VolumeSeries2", "Systolic Pressure (mmHg)",
                QColor(0, 128, 0),
                [](double t) { return 122 + 9 * std::sin(t / 55 + 1) + 3 * std::sin(t / 2.3); });
        Logo(chart3);
    }

    // A line over 0 .. 3600 s at 0.5 s with segment bars every 600 s.
    template <class Curve>
    static void Diagram(platform::Chart& chart, const QString& line, const QString& bars,
                        const QString& title, QColor color, Curve curve) {
        std::vector<double> time, value;
        for (int sample = 0; sample <= 7200; ++sample) {
            time.push_back(sample * 0.5);
            value.push_back(curve(sample * 0.5));
        }
        platform::ChartSeries& series = chart.addSeries(platform::SeriesKind::FastLine, line);
        series.setData(time, value);
        series.setColor(color);
        platform::ChartSeries& segments = chart.addSeries(platform::SeriesKind::Volume, bars);
        for (double t = 0; t <= 3600; t += 600) segments.addPoint(t, curve(0) * 1.1);
        segments.setColor(Qt::gray);
        chart.leftAxis().setTitle(title);
        chart.bottomAxis().setTitle("Time (s)");
        chart.setPanelColor(Qt::white);
    }

    // The heart-beat logo: flat, one beat near the end.
    static void Logo(platform::Chart& chart) {
        const int beat[] = {1,  2,   3, 3, 3, 3, 2, 1, 0, 0, 0, 0, 0, -1, -3, 0, 5, 15,
                            35, -10, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 7,  8,  8, 9, 9,
                            9,  8,   8, 7, 6, 5, 3, 1, 0, 1, 2, 3, 3, 2,  1,  0};
        platform::ChartSeries& logo = chart.addSeries(platform::SeriesKind::Line, "LineSeries1");
        for (int x = 1; x <= 591; ++x) logo.addPoint(x, x >= 500 && x <= 551 ? beat[x - 500] : 0);
        logo.setColor(Qt::red);
        logo.setLineWidth(2);
        // A frameless logo: hidden axes, frame sides in the panel's colour.
        chart.leftAxis().setVisible(false);
        chart.bottomAxis().setVisible(false);
        chart.leftAxis().setColor(Qt::white);
        chart.bottomAxis().setColor(Qt::white);
        chart.setPanelColor(Qt::white);
        chart.setBackWallTransparent(true);
        chart.resize(0, 0);
    }

    platform::Chart chart1, chart4, chart3;
};

}  // namespace zelt::testing
