/*
 * Tests the chart widget that wraps QCustomPlot: how series store and order points, automatic and
 * fixed axis ranges, zoom and its undo, the mapping between pixels and values, scatter drawing,
 * axis labels, when redraws happen, and output to images, files, the clipboard, SVG and PDF, along
 * with overlays and panel brushes. Most tests build a Chart, add ChartSeries through addSeries,
 * then read values back or render the chart to an image and count pixels near a colour. Some reach
 * the inner QCustomPlot through findChild, either to compare what it draws or to switch
 * antialiasing. Tests that show the chart process events, so that queued layouts and replots
 * happen before anything is checked.
 */
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/NumberText.h"
#include "gui_support/LinePixels.h"
#include "platform/Chart.h"
#include "platform/ChartBrushes.h"
#include "platform/QtText.h"

namespace zelt::platform {
namespace {

// Size of the fixture charts and of the images the tests expect; the pixel-count thresholds below
// assume it.
constexpr QSize kChartSize(600, 300);

// The area is clipped to the image first, so areas reaching past the edges count only real pixels.
// QRect's right and bottom are inclusive, hence the <= bounds.
int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (match(image.pixelColor(x, y))) ++count;
        }
    }
    return count;
}

// Each channel must lie within 39 of the wanted value (strictly under 40) and alpha is ignored,
// which absorbs antialiasing and blended edges.
std::function<bool(QColor)> Near(QColor wanted) {
    return [wanted](QColor c) {
        return std::abs(c.red() - wanted.red()) < 40 && std::abs(c.green() - wanted.green()) < 40 &&
               std::abs(c.blue() - wanted.blue()) < 40;
    };
}

// A chart of the size a window gives it, with a line from (0, 10) to (100, 30).
class ChartFixture : public ::testing::Test {
  protected:
    // With points at x 0, 50 and 100 and y 10, 20 and 30, the automatic axes span 0..100 and
    // 10..30, the ranges that many tests below compare against.
    void SetUp() override {
        chart.setObjectName("Chart1");
        chart.resize(kChartSize);
        // The pointer is kept so that tests can change or hide this series after setup.
        line = &chart.addSeries(SeriesKind::FastLine, "Series1");
        line->setData(std::vector<double>{0, 50, 100}, std::vector<double>{10, 20, 30});
        line->setColor(QColor(0, 0, 160));
        line->setLineWidth(2);
    }

    Chart chart;
    ChartSeries* line = nullptr;
};

struct KindCase {
    SeriesKind kind;
    const char* name;
};

// Runs one test for each SeriesKind; each instance is named after the name field of its case.
class SeriesKinds : public ::testing::TestWithParam<KindCase> {};

// Points are added out of x order. The two at x 3 keep the order they were added in: 30 then 31.
// The error of -1 reads back as 1.0, so a negative error is stored by its size.
TEST_P(SeriesKinds, KeepPointsInAscendingXWithTheirLabelsAndErrors) {
    Chart chart;
    ChartSeries& series = chart.addSeries(GetParam().kind, GetParam().name);
    series.addErrorPoint(5, 50, 2);
    series.addPoint(1, 10, "first");
    series.addErrorPoint(3, 30, -1);
    series.addPoint(3, 31, "equal x comes after");
    series.addPoint(7, 70);

    EXPECT_EQ(series.name(), GetParam().name);
    EXPECT_EQ(series.kind(), GetParam().kind);
    // After sorting, the x values are 1, 3, 3, 5, 7, with each label and error moved along with
    // its point.
    ASSERT_EQ(series.count(), 5);
    const std::vector<double> xs = {1, 3, 3, 5, 7};
    const std::vector<double> ys = {10, 30, 31, 50, 70};
    for (int i = 0; i < series.count(); ++i) {
        EXPECT_EQ(series.x(i), xs[i]) << i;
        EXPECT_EQ(series.y(i), ys[i]) << i;
    }
    EXPECT_EQ(series.label(0), "first");
    EXPECT_EQ(series.label(2), "equal x comes after");
    EXPECT_EQ(series.label(3), "");
    // Only the two error kinds keep the errors they are given; every other kind reads 0.
    const bool hasErrors =
        GetParam().kind == SeriesKind::ErrorBar || GetParam().kind == SeriesKind::Error;
    EXPECT_EQ(series.error(1), hasErrors ? 1.0 : 0.0);
    EXPECT_EQ(series.error(3), hasErrors ? 2.0 : 0.0);
    EXPECT_EQ(series.minX(), 1);
    EXPECT_EQ(series.maxX(), 7);
    EXPECT_EQ(series.minY(), 10);
    EXPECT_EQ(series.maxY(), 70);
    // Outside the points reads as 0 rather than failing.
    EXPECT_EQ(series.y(5), 0.0);
    EXPECT_EQ(series.x(-1), 0.0);

    // After clear, an index that is out of range reads as an empty label as well.
    series.clear();
    EXPECT_EQ(series.count(), 0);
    EXPECT_EQ(series.label(0), "");
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SeriesKinds,
                         ::testing::Values(KindCase{SeriesKind::FastLine, "FastLineSeries2"},
                                           KindCase{SeriesKind::Line, "LineSeries1"},
                                           KindCase{SeriesKind::Point, "PointSeries1"},
                                           KindCase{SeriesKind::Area, "AreaSeries1"},
                                           KindCase{SeriesKind::Bar, "BarSeries1"},
                                           KindCase{SeriesKind::Volume, "VolumeSeries2"},
                                           KindCase{SeriesKind::ErrorBar, "ErrorBarSeries1"},
                                           KindCase{SeriesKind::Error, "ErrorSeries1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The NaN x drops its point. The two points at x 2 keep their order (y 20 before 21), so the sort
// is stable: x {4,2,nan,2,1} becomes {1,2,2,4} with y {10,20,21,40}.
TEST(ChartSeriesData, SetDataSortsStablyAndDropsPointsThatAreNotNumbers) {
    Chart chart;
    ChartSeries& series = chart.addSeries(SeriesKind::Line, "Series1");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    series.setData(std::vector<double>{4, 2, nan, 2, 1}, std::vector<double>{40, 20, 0, 21, 10});
    ASSERT_EQ(series.count(), 4);
    EXPECT_EQ(series.y(0), 10);
    EXPECT_EQ(series.y(1), 20);
    EXPECT_EQ(series.y(2), 21);
    EXPECT_EQ(series.y(3), 40);

    ChartSeries& errors = chart.addSeries(SeriesKind::Error, "Series2");
    // Errors move with their points in the sort: x 1 takes 0.25 and x 2 takes 0.5.
    errors.setData(std::vector<double>{2, 1}, std::vector<double>{5, 6},
                   std::vector<double>{0.5, 0.25});
    EXPECT_EQ(errors.x(0), 1);
    EXPECT_EQ(errors.error(0), 0.25);
    EXPECT_EQ(errors.error(1), 0.5);
}

TEST(ChartSeriesData, TakesACapacityRecordingInOneCall) {
    Chart chart;
    ChartSeries& series = chart.addSeries(SeriesKind::FastLine, "Series1");
    // x runs from 0.5 to 187201 * 0.5 = 93600.5, and y cycles from 60 up to 60 + 49 = 109.
    const int n = 187201;
    std::vector<double> x(n);
    std::vector<double> y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = (i + 1) * 0.5;
        y[i] = 60 + i % 50;
    }
    series.setData(x, y);
    EXPECT_EQ(series.count(), n);
    EXPECT_EQ(series.maxX(), n * 0.5);
    EXPECT_EQ(series.maxY(), 109);
}

TEST(ChartSeriesData, SortsInALongSeriesAddedInNoOrder) {
    // Pairs of successive beats, as a Poincare plot adds them: x jumps back and forth.
    Chart chart;
    ChartSeries& series = chart.addSeries(SeriesKind::Point, "Series1");
    const int n = 187201;
    std::uint32_t state = 12345;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i) {
        // A linear congruential step gives repeatable pseudo-random values; state >> 20 is
        // 0..4095, so x lies in 600..4695.
        state = state * 1664525u + 1013904223u;
        series.addPoint(600 + static_cast<double>(state >> 20), i);
    }
    ASSERT_EQ(series.count(), n);
    // Every neighbouring pair must be ordered, not just the ends.
    for (int i = 1; i < n; ++i) ASSERT_LE(series.x(i - 1), series.x(i)) << i;
    // Sorting each point in on arrival would take minutes.
    EXPECT_LT(timer.elapsed(), 5000);
}

// A scatter as a long record gives it: a crowded block of 3,000 points, many repeated exactly
// and many sharing a pixel, 300 points spread over the plot, and in the block's crowded pixel
// columns an outlier between two others.
struct Scatter {
    std::vector<double> x, y;
};

Scatter DenseCloud() {
    Scatter cloud;
    std::uint32_t state = 99;
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int k = 0; k < 3000; ++k) {
        // The block reads state after each step, while the spread points use two steps per point.
        next();
        cloud.x.push_back(100 + 0.4 * (state % 10) + (state >> 28) / 64.0);
        cloud.y.push_back(40 + 2 * static_cast<double>((state >> 8) % 6));
    }
    for (int k = 0; k < 300; ++k) {
        cloud.x.push_back(10 + (next() >> 16) % 180);
        cloud.y.push_back(10 + (next() >> 16) % 80);
    }
    for (const double y : {5.0, 75.0, 95.0}) {
        cloud.x.push_back(101.2);
        cloud.y.push_back(y);
    }
    return cloud;
}

// A chart of 0..200 by 0..100 with the scatter as circles in translucent colours, so that a
// mark drawn twice on a pixel shows darker than one drawn once.
ChartSeries& AddCircles(Chart& chart, const Scatter& cloud, bool antialiased) {
    // The axes are fixed, so the point-to-pixel mapping does not depend on the data.
    chart.resize(kChartSize);
    chart.bottomAxis().setRange(0, 200);
    chart.leftAxis().setRange(0, 100);
    // Antialiasing is turned off for scatters only, on the inner QCustomPlot.
    if (!antialiased) chart.findChild<QCustomPlot*>()->setNotAntialiasedElements(QCP::aeScatters);
    ChartSeries& series = chart.addSeries(SeriesKind::Point, "Series1");
    // Both the fill and the pen are translucent (alpha 110 and 150), so an overlap shows up as a
    // darker blend.
    series.setPointer(PointerStyle::Circle, 3);
    series.setPointerColors(QColor(200, 0, 0, 110), QColor(0, 0, 120, 150));
    series.setData(cloud.x, cloud.y);
    return series;
}

// The pixel of each point on the chart, for the last point of each pixel in drawing order
// (x order).
std::vector<QPoint> LastPointPerPixel(const Chart& chart, const Scatter& cloud) {
    // Indices are sorted stably by x to match the order of drawing. Walking them backwards, the
    // first point met in a pixel is the last one drawn there. The list is then reversed so that
    // the marks are replayed in drawing order.
    std::vector<std::size_t> order(cloud.x.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cloud.x[a] < cloud.x[b]; });
    std::set<std::pair<int, int>> seen;
    std::vector<QPoint> kept;
    for (auto k = order.rbegin(); k != order.rend(); ++k) {
        const QPointF pixel = chart.valueToPixel({cloud.x[*k], cloud.y[*k]});
        // floor rather than rounding, so each point falls in the pixel that contains it.
        const QPoint whole(static_cast<int>(std::floor(pixel.x())),
                           static_cast<int>(std::floor(pixel.y())));
        if (seen.insert({whole.x(), whole.y()}).second) kept.push_back(whole);
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

// The chart as drawn on a device of `ratio` device pixels to a chart pixel.
QImage ChartImage(const Chart& chart, int ratio) {
    // At a ratio of 1 the chart's own image is used. Otherwise an image ratio times larger, with
    // that device pixel ratio, lets QCustomPlot draw in chart pixels at a finer resolution.
    if (ratio == 1) return chart.toImage();
    QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    chart.plotRect();  // lays the chart out
    QCPPainter painter(&image);
    // The chart's width and height are in chart pixels, and the device pixel ratio of the image
    // scales them.
    chart.findChild<QCustomPlot*>()->toPainter(&painter, chart.width(), chart.height());
    return image;
}

// The chart without the series, and then the series' mark drawn on its own at the middle of
// each of `pixels`, in order.
QImage MarkByMark(Chart& chart, ChartSeries& series, const std::vector<QPoint>& pixels,
                  bool antialiased, int ratio) {
    // The series is hidden for the background only and shown again before the style is read, so
    // the chart is left as it was found.
    series.setActive(false);
    QImage image = ChartImage(chart, ratio);
    series.setActive(true);
    // graph(0) is the point series, because AddCircles adds one series to a fresh chart.
    const QCPScatterStyle style = chart.findChild<QCustomPlot*>()->graph(0)->scatterStyle();
    QCPPainter painter(&image);
    painter.setAntialiasing(antialiased);
    style.applyTo(&painter, QPen());
    // Each mark goes at the centre of its pixel, where LastPointPerPixel's floor placed it.
    for (const QPoint pixel : pixels) style.drawShape(&painter, pixel.x() + 0.5, pixel.y() + 0.5);
    return image;
}

// The largest difference of any colour channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return largest;
}

// The chart's own drawing must match one mark per occupied pixel, replayed in order. This is
// checked with and without antialiasing and at device ratios of 1 and 2.
TEST(ChartScatter, APointSeriesDrawsEveryPixelOfItsPointsOnce) {
    const Scatter cloud = DenseCloud();
    for (const bool antialiased : {false, true}) {
        // Device pixels to a chart pixel: 2 on a high-resolution screen.
        for (const int ratio : {1, 2}) {
            SCOPED_TRACE(std::string(antialiased ? "antialiased" : "not antialiased") + ", ratio " +
                         std::to_string(ratio));
            Chart chart;
            ChartSeries& series = AddCircles(chart, cloud, antialiased);
            // Drawn before LastPointPerPixel and MarkByMark, both of which use the chart's current
            // mapping.
            const QImage drawn = ChartImage(chart, ratio);
            const std::vector<QPoint> pixels = LastPointPerPixel(chart, cloud);
            // Translucent marks copied as an image round their blends by a few units where they
            // overlap; a mark drawn twice or left out differs by tens.
            EXPECT_LE(
                LargestDifference(drawn, MarkByMark(chart, series, pixels, antialiased, ratio)), 4);
            // The outlier in its crowded column is there.
            EXPECT_NE(drawn.pixelColor(chart.valueToPixel({101.2, 75}).toPoint() * ratio),
                      QColor(Qt::white));
        }
    }
}

// A mark centred just outside the plot shows the part of it that falls inside, and nothing
// beyond the plot.
TEST(ChartScatter, AMarkCentredJustOutsideThePlotKeepsItsPartInside) {
    // Each mark is drawn solid red, so that any pixel it reaches outside the plot can be found by
    // colour.
    for (const bool antialiased : {false, true}) {
        SCOPED_TRACE(antialiased ? "antialiased" : "not antialiased");
        Chart chart;
        chart.resize(kChartSize);
        chart.bottomAxis().setRange(0, 200);
        chart.leftAxis().setRange(0, 100);
        if (!antialiased)
            chart.findChild<QCustomPlot*>()->setNotAntialiasedElements(QCP::aeScatters);
        ChartSeries& series = chart.addSeries(SeriesKind::Point, "Series1");
        series.setPointer(PointerStyle::Circle, 6);  // 13 pixels across
        series.setPointerColors(Qt::red, Qt::red);
        // The centres below are chosen in pixels and turned into values, so the plot rectangle is
        // needed before the data is set.
        const QRect plot = chart.plotRect();
        // Each centre 3 pixels beyond an edge or a corner, and the pixel 2 inside the plot
        // that its mark covers.
        struct Case {
            const char* name;
            QPoint centre, inside;
        };
        // Two beyond each end of the x range (and each edge of the y range), the nearer one
        // a corner: QCustomPlot hands over only the nearest point beyond each end.
        const int midX = plot.center().x(), midY = plot.center().y();
        const std::vector<Case> cases = {
            {"left", {plot.left() - 3, midY}, {plot.left() + 2, midY}},
            {"upper left corner",
             {plot.left() - 2, plot.top() - 2},
             {plot.left() + 2, plot.top() + 2}},
            {"right", {plot.right() + 3, midY}, {plot.right() - 2, midY}},
            {"lower right corner",
             {plot.right() + 2, plot.bottom() + 2},
             {plot.right() - 2, plot.bottom() - 2}},
            {"top", {midX - 50, plot.top() - 3}, {midX - 50, plot.top() + 2}},
            {"bottom", {midX + 50, plot.bottom() + 3}, {midX + 50, plot.bottom() - 2}},
        };
        std::vector<double> x, y;
        for (const Case& c : cases) {
            // Adding 0.5 targets the middle of the pixel, so the value maps back into the pixel
            // that was chosen.
            const QPointF value = chart.pixelToValue(QPointF(c.centre) + QPointF(0.5, 0.5));
            x.push_back(value.x());
            y.push_back(value.y());
        }
        series.setData(x, y);
        const QImage image = chart.toImage();
        for (const Case& c : cases)
            EXPECT_TRUE(Near(Qt::red)(image.pixelColor(c.inside))) << c.name;
        const auto red = Near(Qt::red);
        // Red pixels in the whole image minus those inside the plot leaves the red drawn beyond
        // the plot, which must be zero.
        int outside = CountPixels(image, image.rect(), red);
        outside -= CountPixels(image, plot, red);
        EXPECT_EQ(outside, 0);
    }
}

// The cloud holds 3303 points, but the SVG must hold only one shape for each distinct pixel, as
// counted by LastPointPerPixel.
TEST(ChartScatter, VectorOutputsDrawOneShapePerPixelAtThePointsOwnPlace) {
    const Scatter cloud = DenseCloud();
    Chart chart;
    AddCircles(chart, cloud, true);
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        // The generator and painter live in their own scope, so the painter ends and the SVG is
        // complete before the buffer is read.
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(kChartSize);
        generator.setViewBox(QRect(QPoint(), kChartSize));
        QPainter painter(&generator);
        chart.render(painter, QRectF(QPointF(), kChartSize), kChartSize);
    }
    // SVG writes a circle as a circle, any other ellipse as an ellipse.
    const QString text = QString::fromUtf8(svg.data());
    EXPECT_EQ(text.count("<circle") + text.count("<ellipse"),
              static_cast<qsizetype>(LastPointPerPixel(chart, cloud).size()));
}

// Adding the wide series stretches both automatic axes. Hiding it narrows them back to the fixture
// line, with no explicit replot in between.
TEST_F(ChartFixture, AutomaticAxesSpanTheActiveSeriesOnly) {
    ChartSeries& other = chart.addSeries(SeriesKind::Line, "Series2");
    other.setData(std::vector<double>{-50, 200}, std::vector<double>{-5, 100});
    EXPECT_EQ(chart.leftAxis().minimum(), -5);
    EXPECT_EQ(chart.leftAxis().maximum(), 100);
    EXPECT_EQ(chart.bottomAxis().minimum(), -50);
    EXPECT_EQ(chart.bottomAxis().maximum(), 200);

    other.setActive(false);
    EXPECT_EQ(chart.leftAxis().minimum(), 10);
    EXPECT_EQ(chart.leftAxis().maximum(), 30);
    EXPECT_EQ(chart.bottomAxis().minimum(), 0);
    EXPECT_EQ(chart.bottomAxis().maximum(), 100);
}

// The fixture line is hidden, so the step series alone sets the automatic axes here.
TEST_F(ChartFixture, ABreakInALineKeepsItsPlaceButNeitherDrawsNorScales) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    line->setActive(false);
    ChartSeries& steps = chart.addSeries(SeriesKind::Line, "Series2");
    steps.setColor(QColor(200, 0, 0));
    steps.setLineWidth(3);
    steps.setDataWithGaps(std::vector<double>{0, 40, 50, 60, 100},
                          std::vector<double>{20, 20, nan, 20, 20});
    // Unlike setData, setDataWithGaps keeps the NaN point (5 points), yet minY and maxY pass over
    // it.
    ASSERT_EQ(steps.count(), 5);
    EXPECT_EQ(steps.minY(), 20);
    EXPECT_EQ(steps.maxY(), 20);
    // The break is passed over when looking for the nearest point.
    EXPECT_EQ(chart.nearestPointIndex(steps, chart.valueToPixel({50, 20})), 1);

    // Pixels on y 20 at x 20 and x 80 are red, while the break at x 50 leaves its pixel without
    // the line.
    const QImage image = chart.toImage();
    const auto red = Near(QColor(200, 0, 0));
    const int y = qRound(chart.valueToPixel({0, 20}).y());
    EXPECT_TRUE(red(image.pixelColor(qRound(chart.valueToPixel({20, 20}).x()), y)));
    EXPECT_FALSE(red(image.pixelColor(qRound(chart.valueToPixel({50, 20}).x()), y)));
    EXPECT_TRUE(red(image.pixelColor(qRound(chart.valueToPixel({80, 20}).x()), y)));

    // Breaks alone give the automatic axis nothing to span.
    steps.setDataWithGaps(std::vector<double>{0, 100}, std::vector<double>{nan, nan});
    // The y axis now spans only the line's 10..30, because the step series has no numeric y left.
    line->setActive(true);
    EXPECT_EQ(chart.leftAxis().minimum(), 10);
    EXPECT_EQ(chart.leftAxis().maximum(), 30);
}

// No series has a title here. Showing the legend must not take width from the plot, whether the
// only series is visible or hidden.
TEST_F(ChartFixture, ALegendWithoutEntriesLeavesThePlotItsWidth) {
    const int width = chart.plotRect().width();
    chart.setLegendVisible(true);
    EXPECT_EQ(chart.plotRect().width(), width);
    line->setActive(false);
    EXPECT_EQ(chart.plotRect().width(), width);
    line->setActive(true);
    EXPECT_EQ(chart.plotRect().width(), width);
}

// grab() paints the widget itself, so the legend box drawn on screen is what gets checked.
TEST_F(ChartFixture, LegendTextStaysReadableOnADarkLegendColour) {
    line->setTitle("Source");
    chart.setLegendVisible(true);
    chart.setLegendColor(Qt::black);
    const QImage image = chart.grab().toImage();
    // Rows mostly black belong to the legend box: its entry text must show light pixels there.
    const auto lightness = [&image](int x, int y) { return QColor(image.pixel(x, y)).lightness(); };
    int lightInLegend = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Tracks the first and last dark pixels (lightness under 20) of the row and how many dark
        // pixels it has.
        int first = -1, last = -1, black = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (lightness(x, y) >= 20) continue;
            if (first < 0) first = x;
            last = x;
            ++black;
        }
        // Only rows that are more than half dark count as legend rows. Between their dark ends,
        // pixels lighter than 200 are entry text.
        if (black <= image.width() / 2) continue;
        for (int x = first + 1; x < last; ++x) lightInLegend += lightness(x, y) > 200 ? 1 : 0;
    }
    EXPECT_GT(lightInLegend, 0);
}

// The bar at 25 ± 15 pulls the axis down to 0 rather than to 10, because bars stand on zero, and
// its whisker sets the top at 40.
TEST_F(ChartFixture, AutomaticAxesTakeBarsFromZeroAndWhiskers) {
    ChartSeries& bars = chart.addSeries(SeriesKind::ErrorBar, "Series3");
    bars.addErrorPoint(50, 25, 15);
    EXPECT_EQ(chart.leftAxis().minimum(), 0);
    EXPECT_EQ(chart.leftAxis().maximum(), 40);

    ChartSeries& whiskers = chart.addSeries(SeriesKind::Error, "Series4");
    // A whisker series spans its error downward: 5 - 8 = -3.
    whiskers.addErrorPoint(50, 5, 8);
    EXPECT_EQ(chart.leftAxis().minimum(), -3);

    ChartSeries& wide = chart.addSeries(SeriesKind::Bar, "Series5");
    // A bar 20 wide at x 100 reaches 100 + 20 / 2 = 110.
    wide.setBarWidth(20);
    wide.addPoint(100, 1);
    EXPECT_EQ(chart.bottomAxis().maximum(), 110);
}

// With 70 percent and three bars, each bar takes 0.7 of a third of the plot width, and its half
// extends each side of its x. The outer bars must end within a pixel of the plot edges.
TEST_F(ChartFixture, BarsSharingThePlotWidthStayWhollyInside) {
    line->setActive(false);
    ChartSeries& bars = chart.addSeries(SeriesKind::Bar, "Series1");
    bars.setBarWidthPercent(70);
    for (const double x : {0.0, 50.0, 100.0}) bars.addPoint(x, 1);
    const QRect plot = chart.plotRect();
    const double halfBar = plot.width() * 0.7 / 3 / 2;
    EXPECT_GE(chart.valueToPixel({0, 0}).x() - halfBar, plot.left() - 1.0);
    EXPECT_LE(chart.valueToPixel({100, 0}).x() + halfBar, plot.right() + 1.0);
}

// Setting a range turns automatic off. An empty range (50, 50) or an inverted one (80, 40) shows
// the data's 10..30 instead.
TEST_F(ChartFixture, FixedRangeHoldsAndAnEmptyOneFallsBackToTheData) {
    chart.leftAxis().setRange(0, 200);
    EXPECT_FALSE(chart.leftAxis().automatic());
    EXPECT_EQ(chart.leftAxis().minimum(), 0);
    EXPECT_EQ(chart.leftAxis().maximum(), 200);

    chart.leftAxis().setRange(50, 50);
    EXPECT_EQ(chart.leftAxis().minimum(), 10);
    EXPECT_EQ(chart.leftAxis().maximum(), 30);
    chart.leftAxis().setRange(80, 40);
    EXPECT_EQ(chart.leftAxis().minimum(), 10);
    EXPECT_EQ(chart.leftAxis().maximum(), 30);

    // A single value gets room around it instead of an empty axis.
    line->setData(std::vector<double>{1, 2}, std::vector<double>{70, 70});
    // Automatic is switched on again explicitly; the flat data at 70 must then get a margin on
    // both sides.
    chart.leftAxis().setAutomatic(true);
    EXPECT_LT(chart.leftAxis().minimum(), 70);
    EXPECT_GT(chart.leftAxis().maximum(), 70);
}

TEST_F(ChartFixture, ZoomFixesTheLeftAxisAndUndoRestoresBoth) {
    // The ends are given high first and come back ordered as 20..60. The left axis is frozen at
    // the range it had before the zoom.
    chart.zoomX(60, 20);
    EXPECT_TRUE(chart.zoomed());
    EXPECT_EQ(chart.bottomAxis().minimum(), 20);
    EXPECT_EQ(chart.bottomAxis().maximum(), 60);
    EXPECT_FALSE(chart.leftAxis().automatic());
    EXPECT_EQ(chart.leftAxis().minimum(), 10);
    EXPECT_EQ(chart.leftAxis().maximum(), 30);

    // A second zoom still returns to the state before the first.
    chart.zoomX(30, 40);
    // A single undo goes back past both zooms, to the automatic axes and the full x range of
    // 0..100.
    chart.undoZoom();
    EXPECT_FALSE(chart.zoomed());
    EXPECT_TRUE(chart.leftAxis().automatic());
    EXPECT_TRUE(chart.bottomAxis().automatic());
    EXPECT_EQ(chart.bottomAxis().maximum(), 100);
}

// Corners map to the plot edges within a pixel. The round trip matches within 1e-9, so the mapping
// keeps fractions of a pixel rather than rounding.
TEST_F(ChartFixture, PixelsAndValuesMapBothWays) {
    chart.bottomAxis().setRange(0, 100);
    chart.leftAxis().setRange(0, 50);
    const QRect plot = chart.plotRect();
    ASSERT_FALSE(plot.isEmpty());
    EXPECT_TRUE(chart.rect().contains(plot));

    const QPointF bottomLeft = chart.valueToPixel({0, 0});
    EXPECT_NEAR(bottomLeft.x(), plot.left(), 1.0);
    EXPECT_NEAR(bottomLeft.y(), plot.bottom(), 1.0);
    const QPointF topRight = chart.valueToPixel({100, 50});
    EXPECT_NEAR(topRight.x(), plot.right(), 1.0);
    EXPECT_NEAR(topRight.y(), plot.top(), 1.0);

    for (const QPointF value : {QPointF(12.5, 3.25), QPointF(99, 49), QPointF(50, 25)}) {
        const QPointF back = chart.pixelToValue(chart.valueToPixel(value));
        EXPECT_NEAR(back.x(), value.x(), 1e-9);
        EXPECT_NEAR(back.y(), value.y(), 1e-9);
    }
}

TEST_F(ChartFixture, NearestPointIsTheFirstOfTheClosestOnScreen) {
    // The cursor at (48, 20) is nearest to the point at x 50, index 1. The one at (100, 29) is
    // nearest to index 2.
    EXPECT_EQ(chart.nearestPointIndex(*line, chart.valueToPixel({48, 20})), 1);
    EXPECT_EQ(chart.nearestPointIndex(*line, chart.valueToPixel({100, 29})), 2);
    ChartSeries& empty = chart.addSeries(SeriesKind::Point, "Series2");
    // An empty series gives -1 whatever the pixel.
    EXPECT_EQ(chart.nearestPointIndex(empty, {10, 10}), -1);
    // Two points equally near: the first in the series' order, whichever side it lies on.
    ChartSeries& pair = chart.addSeries(SeriesKind::Point, "Series3");
    // Each order puts one point 10 units either side of x 50. Either way index 0 wins, and the
    // third point at y 45 lies farther off.
    for (const auto& [first, second] : {std::pair{40.0, 60.0}, std::pair{60.0, 40.0}}) {
        pair.clear();
        pair.addPoint(first, 20);
        pair.addPoint(second, 20);
        pair.addPoint(50, 45);
        EXPECT_EQ(chart.nearestPointIndex(pair, chart.valueToPixel({50, 20})), 0) << first;
    }
}

// The lower chart has a title and labels up to 12345.678, so its left margin differs from the
// fixture's. After aligning, both plots share left and right edges.
TEST_F(ChartFixture, AlignedChartsShareTheirPlotColumns) {
    Chart lower;
    lower.resize(kChartSize);
    lower.addSeries(SeriesKind::FastLine, "FastLineSeries2")
        .setData(std::vector<double>{0, 100}, std::vector<double>{0.001, 12345.678});
    lower.leftAxis().setTitle("Systolic Pressure (mmHg)");
    chart.leftAxis().setValueFormat("#.##");
    std::vector<Chart*> charts = {&chart, &lower};
    AlignPlotAreas(charts);
    EXPECT_EQ(chart.plotRect().left(), lower.plotRect().left());
    EXPECT_EQ(chart.plotRect().right(), lower.plotRect().right());
}

// The tick step is worked out from the axis length, so the labels a resize draws must be those
// of the new size, not of the size before.
TEST_F(ChartFixture, AxisLabelsFollowAJumpInSizeAtOnce) {
    // After each resize has been processed, the labels must equal those of a fresh immediate
    // replot. A space in the joined text means there is more than one label.
    auto* plot = chart.findChild<QCustomPlot*>();
    ASSERT_NE(plot, nullptr);
    chart.show();
    for (const QSize size : {QSize(420, 100), QSize(800, 600), QSize(300, 90), kChartSize}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        chart.resize(size);
        // Lets the resize and any replot it queues run before the labels are read.
        QCoreApplication::processEvents();
        const std::string left =
            QStringList(plot->yAxis->tickVectorLabels()).join(' ').toStdString();
        const std::string bottom =
            QStringList(plot->xAxis->tickVectorLabels()).join(' ').toStdString();
        plot->replot(QCustomPlot::rpImmediateRefresh);
        EXPECT_EQ(left, QStringList(plot->yAxis->tickVectorLabels()).join(' ').toStdString());
        EXPECT_EQ(bottom, QStringList(plot->xAxis->tickVectorLabels()).join(' ').toStdString());
        EXPECT_NE(left.find(' '), std::string::npos) << left;
    }
}

// A window changes its charts and lays them out several times before they show, when it is
// built and when it redraws: each chart draws once, at its last size, when it is painted.
TEST(ChartDrawing, ChangesAndResizesBeforeAPaintCostOneDrawingAtTheLastSize) {
    // Each replot is logged as the viewport's size through afterReplot. Data changes, axis changes
    // and queued resizes between paints must lead to a single drawing at the final size.
    QWidget window;
    window.resize(kChartSize + QSize(100, 100));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The window is the parent, so it deletes the chart.
    auto* chart = new Chart(&window);
    auto* plot = chart->findChild<QCustomPlot*>();
    ASSERT_NE(plot, nullptr);
    std::vector<std::string> drawnAt;
    QObject::connect(plot, &QCustomPlot::afterReplot, [&] {
        const QSize size = plot->viewport().size();
        drawnAt.push_back(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    });
    chart->resize(200, 150);
    chart->show();
    ChartSeries& points = chart->addSeries(SeriesKind::Point, "Series1");
    // Changes, then layouts that come as queued events, as a window's do.
    const auto changeAndLayOut = [&](double last, std::initializer_list<QSize> sizes) {
        points.setData(std::vector<double>{1, 2, last}, std::vector<double>{3, 1, 2});
        chart->bottomAxis().setRange(0, last + 1);
        for (const QSize size : sizes)
            QMetaObject::invokeMethod(
                chart, [chart, size] { chart->resize(size); }, Qt::QueuedConnection);
        // Two rounds of processing: the first runs the queued resizes, the second whatever those
        // resizes post.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    changeAndLayOut(3, {QSize(400, 250), kChartSize});
    // Only 600x300 appears, although 200x150 and 400x250 were set before it.
    EXPECT_EQ(drawnAt, std::vector<std::string>{"600x300"});
    changeAndLayOut(5, {QSize(500, 280), QSize(550, 320)});
    EXPECT_EQ(drawnAt, (std::vector<std::string>{"600x300", "550x320"}));
}

TEST(ChartAxisLabels, NumbersFollowThePictureAndTimesReadAsTimeOfDay) {
    Chart chart;
    ChartAxis& axis = chart.bottomAxis();
    // Whatever the picture, labels must read as FormatFloat gives them.
    for (const char* picture : {"###0", "###0.###", "#.#", "#.##", "#.###"}) {
        axis.setValueFormat(picture);
        EXPECT_EQ(axis.labelText(1834.5625), ToQ(FormatFloat(picture, 1834.5625))) << picture;
    }
    // The value is multiplied by the scale to get seconds, so 300 / 86400 of a day reads 0:5:00.
    // Hours wrap at 24: 90000 s is 25 hours and reads 1:0:00. Minutes go unpadded and seconds take
    // two digits.
    axis.setTimeOfDayLabels(86400.0);
    EXPECT_TRUE(axis.timeOfDayLabels());
    EXPECT_EQ(axis.labelText(300.0 / 86400.0), "0:5:00");
    EXPECT_EQ(axis.labelText(90000.0 / 86400.0), "1:0:00");
    axis.setTimeOfDayLabels(1.0);
    // With a scale of 1, 3661 s reads 1:1:01.
    EXPECT_EQ(axis.labelText(3661), "1:1:01");
    axis.setNumberLabels();
    // Back to numbers, the last picture set in the loop ("#.###") still applies.
    EXPECT_EQ(axis.labelText(7), ToQ(FormatFloat("#.###", 7)));
}

// Labels of values far beyond an ordinary scale (a recording can hold 1E30) take a short
// exponent form, so that they leave the plot its width; every ordinary label stays as it is.
TEST(ChartAxisLabels, ValuesBeyondTwelveCharactersTakeAShortExponentForm) {
    // Texts of up to twelve characters stay plain, the sign included. Longer values keep at most
    // four significant digits with trailing zeros dropped: 9.9226e30 gives 9.923E+30, and
    // 9.99996e20 rounds up to 1E+21.
    Chart chart;
    ChartAxis& axis = chart.leftAxis();
    axis.setValueFormat("###0");
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {999999999999.0, "999999999999"},
        {-99999999999.0, "-99999999999"},
        {1e30, "1E+30"},
        {9.9226e30, "9.923E+30"},
        {-4.41e29, "-4.41E+29"},
        {9.99996e20, "1E+21"},
        {3.4028234663852886e38, "3.403E+38"},
        {0, "0"},
        {1834.5625, "1835"},
    };
    for (const auto& c : cases) EXPECT_EQ(axis.labelText(c.value), QString(c.text)) << c.value;
}

// Fixed axes over huge values, each with a tenth of its span as increment: every tick the
// chart draws has a label of its own, the tick at zero too, neighbouring labels do not overlap
// and the last one has room before the border.
TEST(ChartAxisLabels, DrawnTicksOfHugeAxesHaveLabelsOfTheirOwnThatDoNotOverlap) {
    // Each axis is fixed over its span, with ten increments to it.
    const struct {
        const char* picture;
        double lower, upper;
    } axes[] = {
        {"###0", 1e12, 1e12 + 1000},
        {"###0", 1e30, 1.0001e30},
        {"###0.###", 123456789, 123456789.01},
        {"###0", -1e30, 1e30},
        {"###0", 0, 1e30},
        {"#.##", -1e30, 1e30},
        // Ticks a fifth of the 15th digit apart would read alike.
        {"###0", 1e15, 1e15 + 50},
    };
    for (const auto& a : axes) {
        SCOPED_TRACE(FloatToStr(a.lower) + ".." + FloatToStr(a.upper));
        Chart chart;
        chart.resize(kChartSize);
        chart.addSeries(SeriesKind::Point, "Series1")
            .setData(std::vector<double>{a.lower, a.upper}, std::vector<double>{a.lower, a.upper});
        for (ChartAxis* axis : {&chart.bottomAxis(), &chart.leftAxis()}) {
            axis->setValueFormat(a.picture);
            axis->setRange(a.lower, a.upper);
            axis->setIncrement((a.upper - a.lower) / 10);
        }
        auto* plot = chart.findChild<QCustomPlot*>();
        ASSERT_NE(plot, nullptr);
        // The chart's own replot is followed by an immediate QCustomPlot replot, so the tick
        // vectors and labels are current.
        chart.replot();
        plot->replot(QCustomPlot::rpImmediateRefresh);
        for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
            const QVector<double> ticks = axis->tickVector();
            const QStringList labels = axis->tickVectorLabels().toList();
            const std::string drawn = labels.join(' ').toStdString();
            ASSERT_EQ(ticks.size(), labels.size());
            ASSERT_GE(labels.size(), 2) << drawn;
            // Ticks that read alike would collapse in the set and fail the count.
            EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << drawn;
            // Only spans that include zero must show a 0 label.
            if (a.lower <= 0 && a.upper >= 0) EXPECT_TRUE(labels.contains("0")) << drawn;
            if (axis != plot->xAxis) continue;
            // The chart hides a label that the border would cut.
            const QFontMetrics metrics(axis->tickLabelFont());
            // Labels are centred on their ticks, so half the last label's width past its tick must
            // still fit within the chart.
            EXPECT_LE(
                axis->coordToPixel(ticks.back()) + metrics.horizontalAdvance(labels.back()) / 2,
                kChartSize.width())
                << drawn;
            // Neighbouring centred labels stay apart when the gap between their ticks exceeds half
            // the sum of their widths, halved in integers.
            for (qsizetype i = 1; i < labels.size(); ++i) {
                const double apart =
                    axis->coordToPixel(ticks[i]) - axis->coordToPixel(ticks[i - 1]);
                const int halves = (metrics.horizontalAdvance(labels[i - 1]) +
                                    metrics.horizontalAdvance(labels[i])) /
                                   2;
                EXPECT_GT(apart, halves) << drawn;
            }
        }
    }
}

TEST_F(ChartFixture, SavesAReadableBmpOfItsSize) {
    QTemporaryDir folder;
    const QString path = folder.filePath("graph.bmp");
    // The file must be a BMP at chart size that shows more than 100 pixels of the line's colour.
    chart.saveBmp(path);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), kChartSize);
    EXPECT_GT(CountPixels(image, image.rect(), Near(QColor(0, 0, 160))), 100);
}

TEST_F(ChartFixture, ClipboardHoldsSvgAndPng) {
    // The data carries SVG text, PNG bytes and an image, and the PNG decodes at the chart's size.
    const std::unique_ptr<QMimeData> data = chart.clipboardData();
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_TRUE(data->hasFormat("image/png"));
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
    EXPECT_EQ(png.size(), kChartSize);

    // copyToClipboard must place the same two formats on the system clipboard.
    chart.copyToClipboard();
    const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(pasted, nullptr);
    EXPECT_TRUE(pasted->hasFormat("image/svg+xml"));
    EXPECT_TRUE(pasted->hasFormat("image/png"));
}

// A yellow panel colour makes the frame's fill countable.
TEST_F(ChartFixture, RendersIntoAPainterRectangleAndNowhereElse) {
    chart.setPanelColor(QColor(255, 255, 0));
    // A page of screen resolution and one of printer resolution: the chart fills the frame
    // alike on both.
    for (const int dotsPerInch : {96, 300}) {
        QImage page(800, 600, QImage::Format_ARGB32);
        // Dots per metre are dots per inch divided by 0.0254: about 3780 for 96 and 11811 for 300.
        page.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        page.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        page.fill(Qt::white);
        const QRect frame(100, 150, 400, 200);
        {
            QPainter painter(&page);
            chart.render(painter, frame, kChartSize);
        }
        const auto notWhite = [](QColor c) { return c != QColor(Qt::white); };
        // The copy has the frame whitened, so any pixel left that is not white was drawn outside
        // the frame.
        QImage outside = page;
        {
            QPainter blank(&outside);
            blank.fillRect(frame, Qt::white);
        }
        EXPECT_EQ(CountPixels(outside, outside.rect(), notWhite), 0) << dotsPerInch;
        EXPECT_GT(CountPixels(page, frame, Near(QColor(255, 255, 0))), 1000) << dotsPerInch;
        // The line runs from the bottom left to the top right of the plot.
        EXPECT_GT(CountPixels(page,
                              QRect(frame.left(), frame.center().y(), frame.width() / 2,
                                    frame.height() / 2),
                              Near(QColor(0, 0, 160))),
                  20)
            << dotsPerInch;
        EXPECT_GT(
            CountPixels(
                page, QRect(frame.center().x(), frame.top(), frame.width() / 2, frame.height() / 2),
                Near(QColor(0, 0, 160))),
            20)
            << dotsPerInch;
    }
}

// Reddish pixels must fill the left column of the small render but stay out of 6 pixels at its top
// and bottom. The chart's own image must not change afterwards.
TEST_F(ChartFixture, AnAxisTitleLongerThanItsAxisShrinksToFitASmallOutputOnly) {
    const QColor title(220, 0, 0);
    chart.leftAxis().setColor(title);
    chart.leftAxis().setTitle("Heather I. PSD ((Ohm/s2)^2/Hz)");
    const QImage before = chart.toImage();
    // A report chart: short enough that the title at its own size would run past both edges.
    const QImage small = chart.toImage(QSize(400, 160));
    // The title is drawn upright at the left edge, left of the tick labels.
    const auto reddish = [](QColor c) {
        return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
    };
    const QRect titleColumn(0, 0, 18, small.height());
    EXPECT_GT(CountPixels(small, titleColumn, reddish), 50);
    for (const QRect& edge : {QRect(0, 0, 18, 6), QRect(0, small.height() - 6, 18, 6)})
        EXPECT_EQ(CountPixels(small, edge, reddish), 0) << edge.y();
    // The chart's own look is as it was.
    EXPECT_EQ(chart.toImage(), before);
}

// A chart drawn into a PDF must leave its titles as text that pdftotext can extract. The test is
// skipped where pdftotext cannot be found.
TEST_F(ChartFixture, PrintsToPdfAsVectorTextAndLines) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    chart.leftAxis().setTitle("Heart Rate (bpm)");
    chart.setTitle("Analysis from 0 to 100 s");
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    {
        QPdfWriter pdf(path);
        // At 1200 dpi the target rectangle is 6 by 3 inches, with a 1 inch margin.
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        chart.render(painter, QRectF(1200, 1200, 7200, 3600), kChartSize);
    }
    QProcess process;
    process.start(pdftotext, {path, "-"});
    ASSERT_TRUE(process.waitForFinished());
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Heart Rate (bpm)")) << ToStd(text);
    EXPECT_TRUE(text.contains("Analysis from 0 to 100 s")) << ToStd(text);
}

// Marker lines and the cross cursor must leave no magenta in toImage, while the circle must show.
// Once hidden, the circle leaves no green.
TEST_F(ChartFixture, CursorAndMarkerLinesStayOffOutputsButTheCircleShows) {
    chart.bottomAxis().setRange(0, 100);
    const QColor marker(255, 0, 255);
    const QColor circle(0, 200, 0);
    chart.setMarkerLine(1, 25, QPen(marker, 3));
    chart.showCrossCursor(chart.valueToPixel({75, 15}).toPoint(), QPen(marker, 3), true);
    chart.showCircle(50, 20, 20, QPen(circle, 3));
    const QImage image = chart.toImage();
    EXPECT_EQ(CountPixels(image, image.rect(), Near(marker)), 0);
    EXPECT_GT(CountPixels(image, image.rect(), Near(circle)), 50);

    chart.hideCircle();
    chart.removeMarkerLine(1);
    chart.hideCrossCursor();
    EXPECT_EQ(CountPixels(chart.toImage(), chart.rect(), Near(circle)), 0);
}

// The cross cursor is shown at a pixel; after a change of size its lines stand at the axis
// values of that pixel, not at the pixel.
TEST_F(ChartFixture, TheCrossCursorKeepsItsAxisValuesWhenTheChartIsResized) {
    // The cursor is placed at the pixel for (75, 15). After each resize, its lines must lie within
    // a pixel of where that pixel's value maps at the new size.
    chart.bottomAxis().setRange(0, 100);
    chart.leftAxis().setRange(0, 40);
    chart.show();
    QApplication::processEvents();
    const QPoint pixel = chart.valueToPixel({75, 15}).toPoint();
    const QPointF value = chart.pixelToValue(pixel);
    chart.showCrossCursor(pixel, QPen(QColor(255, 0, 255), 1), true);
    for (QSize size : {kChartSize, QSize(350, 480), QSize(900, 200)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        chart.resize(size);
        QApplication::processEvents();
        // The grab is taken from the inner widget, since the cursor stays off toImage.
        const QImage image = chart.findChild<QCustomPlot*>()->grab().toImage();
        const QPointF expected = chart.valueToPixel(value);
        EXPECT_NEAR(testing::DensestMagentaLine(image, chart.plotRect(), Qt::Vertical),
                    expected.x(), 1);
        EXPECT_NEAR(testing::DensestMagentaLine(image, chart.plotRect(), Qt::Horizontal),
                    expected.y(), 1);
    }
}

// assignSettings brings the titles. CopySeriesTo adds a clone of every series, hidden ones too,
// named after its source plus "copy", and leaves the source's series as they were.
TEST_F(ChartFixture, ClonesAreNamedAfterTheSourceWithCopy) {
    ChartSeries& bars = chart.addSeries(SeriesKind::ErrorBar, "Series3");
    bars.setTitle("Mean + SD");
    bars.addErrorPoint(20, 5, 1.5);
    bars.setColor(Qt::darkCyan);
    bars.setActive(false);
    chart.leftAxis().setTitle("Heart Rate (bpm)");
    chart.setTitle("Analysis from 0 to 100 s");

    Chart report;
    report.setObjectName("QRChart1");
    report.assignSettings(chart);
    CopySeriesTo(chart, report);

    ASSERT_EQ(report.seriesCount(), 2);
    EXPECT_EQ(report.series(0).name(), "Series1copy");
    EXPECT_EQ(report.series(1).name(), "Series3copy");
    const ChartSeries& clone = report.series(1);
    EXPECT_EQ(clone.kind(), SeriesKind::ErrorBar);
    EXPECT_EQ(clone.title(), "Mean + SD");
    EXPECT_FALSE(clone.active());
    EXPECT_EQ(clone.color(), QColor(Qt::darkCyan));
    EXPECT_EQ(clone.error(0), 1.5);
    EXPECT_EQ(report.series(0).count(), 3);
    EXPECT_EQ(report.series(0).y(2), 30);
    EXPECT_EQ(report.leftAxis().title(), "Heart Rate (bpm)");
    EXPECT_EQ(report.title(), "Analysis from 0 to 100 s");
    EXPECT_NE(report.findSeries("Series1copy"), nullptr);
    EXPECT_EQ(chart.seriesCount(), 2);

    // The clone owns its points.
    line->clear();
    EXPECT_EQ(report.series(0).count(), 3);
}

// The signals must carry the button and positions in the chart's own pixels, equal to those sent
// to the inner widget.
TEST_F(ChartFixture, MouseEventsArriveInChartPixels) {
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    auto* surface = chart.findChild<QCustomPlot*>();
    ASSERT_NE(surface, nullptr);
    QSignalSpy downs(&chart, &Chart::mouseDown);
    QSignalSpy moves(&chart, &Chart::mouseMoved);
    QTest::mouseMove(surface, QPoint(120, 80));
    QTest::mousePress(surface, Qt::RightButton, {}, QPoint(150, 90));
    QTest::mouseRelease(surface, Qt::RightButton, {}, QPoint(150, 90));
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(downs.at(0).at(1).toPoint(), QPoint(150, 90));
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toPoint(), QPoint(120, 80));
}

struct GradientCase {
    int index;
    QPoint startCorner;  // where the start colour shows in a 100 x 100 box
    QPoint endCorner;
};

class PanelGradients : public ::testing::TestWithParam<GradientCase> {};

// Indices 0 to 6 each start in a different place in the 100 x 100 box, and index 4 starts from the
// centre. Pixels one in from the border avoid the edge blend.
TEST_P(PanelGradients, RunFromTheStartColourAtTheNamedSide) {
    const QColor start(255, 0, 0);
    const QColor end(0, 0, 255);
    const PanelGradient gradient{true, start, GradientDirectionFromIndex(GetParam().index)};
    QImage box(100, 100, QImage::Format_ARGB32);
    box.fill(Qt::white);
    {
        QPainter painter(&box);
        painter.fillRect(box.rect(), PanelBrush(end, gradient));
    }
    EXPECT_TRUE(Near(start)(box.pixelColor(GetParam().startCorner))) << GetParam().index;
    EXPECT_TRUE(Near(end)(box.pixelColor(GetParam().endCorner))) << GetParam().index;
}

INSTANTIATE_TEST_SUITE_P(
    TheSevenDirections, PanelGradients,
    ::testing::Values(GradientCase{0, {50, 1}, {50, 98}}, GradientCase{1, {50, 98}, {50, 1}},
                      GradientCase{2, {1, 50}, {98, 50}}, GradientCase{3, {98, 50}, {1, 50}},
                      GradientCase{4, {50, 50}, {1, 1}}, GradientCase{5, {1, 1}, {98, 98}},
                      GradientCase{6, {1, 98}, {98, 1}},
                      // A stored index outside the list reads as "Top Bottom".
                      GradientCase{7, {50, 1}, {50, 98}}));

// Without a gradient the panel colour is used and the gradient's colour is ignored. Pattern index
// 1 gives no brush, 7 a diagonal cross, and 99 falls back to solid.
TEST(PanelBrush, WithoutGradientIsThePanelColour) {
    const QBrush brush =
        PanelBrush(QColor(1, 2, 3), PanelGradient{false, Qt::red, GradientDirection::LeftRight});
    EXPECT_EQ(brush.style(), Qt::SolidPattern);
    EXPECT_EQ(brush.color(), QColor(1, 2, 3));
    EXPECT_EQ(PatternBrush(Qt::red, BrushPatternFromIndex(1)).style(), Qt::NoBrush);
    EXPECT_EQ(PatternBrush(Qt::red, BrushPatternFromIndex(7)).style(), Qt::DiagCrossPattern);
    EXPECT_EQ(PatternBrush(Qt::red, BrushPatternFromIndex(99)).style(), Qt::SolidPattern);
}

}  // namespace
}  // namespace zelt::platform
