// The two time diagrams of the largest recording the program accepts: 187,201 samples each,
// 0.5 s apart (about 26 hours), drawn at 1200 x 400 pixels.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Chart.h"

namespace zelt::platform {
namespace {

constexpr int kSamples = 187201;
constexpr double kSampleStep = 0.5;
constexpr QSize kDiagramSize(1200, 400);
constexpr double kSegmentLength = 300.0;

struct Diagram {
    std::vector<double> x;
    std::vector<double> y;
};

// A beat-to-beat like signal: slow drift, breathing ripple and noise.
Diagram MakeDiagram(double level, double swing, std::uint32_t seed) {
    Diagram diagram{std::vector<double>(kSamples), std::vector<double>(kSamples)};
    for (int i = 0; i < kSamples; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) - 0.5;
        const double t = (i + 1) * kSampleStep;
        diagram.x[i] = t;
        diagram.y[i] = level + swing * std::sin(t / 5400.0) + 0.2 * swing * std::sin(t * 1.3) +
                       0.3 * swing * noise;
    }
    return diagram;
}

// A time diagram as the main window sets it up: the line and the segment bars.
struct TimeDiagram {
    std::unique_ptr<Chart> chart = std::make_unique<Chart>();
    ChartSeries* line = nullptr;
    ChartSeries* segments = nullptr;

    explicit TimeDiagram(const QString& name) {
        chart->setObjectName(name);
        chart->resize(kDiagramSize);
        chart->show();
        line = &chart->addSeries(SeriesKind::FastLine, "Series1");
        line->setColor(QColor(0, 0, 128));
        line->setLineWidth(2);
        segments = &chart->addSeries(SeriesKind::Volume, "Series5");
        segments->setColor(QColor(0, 128, 0));
        chart->leftAxis().setValueFormat("#.##");
        chart->leftAxis().setTitle("Heart Rate (bpm)");
        chart->bottomAxis().setValueFormat("###0.###");
        chart->bottomAxis().setTitle("Time (s)");
        chart->setPanelGradient({true, QColor(200, 220, 255), GradientDirection::TopBottom});
    }

    void fill(const Diagram& diagram) {
        line->setData(diagram.x, diagram.y);
        segments->clear();
        const double duration = kSamples * kSampleStep;
        for (double t = 0; t <= duration; t += kSegmentLength) segments->addPoint(t, line->maxY());
        chart->bottomAxis().setRange(0, duration);
    }
};

struct TwoDiagrams {
    Diagram upper = MakeDiagram(75, 10, 1);
    Diagram lower = MakeDiagram(120, 15, 2);
    TimeDiagram chart1{"Chart1"};
    TimeDiagram chart4{"Chart4"};

    void fill() {
        chart1.fill(upper);
        chart4.fill(lower);
    }
    void replot() {
        chart1.chart->replot();
        chart4.chart->replot();
    }
    void render() {
        benchmark::DoNotOptimize(chart1.chart->toImage(kDiagramSize));
        benchmark::DoNotOptimize(chart4.chart->toImage(kDiagramSize));
    }
};

void BM_FillAndReplotBothDiagrams(benchmark::State& state) {
    TwoDiagrams diagrams;
    for (auto _ : state) {
        diagrams.fill();
        diagrams.replot();
    }
}
BENCHMARK(BM_FillAndReplotBothDiagrams)->Unit(benchmark::kMillisecond);

void BM_FillAndRenderBothDiagramsToImages(benchmark::State& state) {
    TwoDiagrams diagrams;
    for (auto _ : state) {
        diagrams.fill();
        diagrams.replot();
        diagrams.render();
    }
}
BENCHMARK(BM_FillAndRenderBothDiagramsToImages)->Unit(benchmark::kMillisecond);

void BM_ReplotBothDiagrams(benchmark::State& state) {
    TwoDiagrams diagrams;
    diagrams.fill();
    diagrams.replot();
    for (auto _ : state) diagrams.replot();
}
BENCHMARK(BM_ReplotBothDiagrams)->Unit(benchmark::kMillisecond);

// One iteration narrows both diagrams by 100 pixels and widens them back, redrawing each time,
// as dragging the window's edge does. A new size lays a diagram out again before it is drawn.
void BM_ResizeBothDiagrams(benchmark::State& state) {
    TwoDiagrams diagrams;
    diagrams.fill();
    diagrams.replot();
    for (auto _ : state) {
        for (const QSize size : {kDiagramSize - QSize(100, 0), kDiagramSize}) {
            diagrams.chart1.chart->resize(size);
            diagrams.chart4.chart->resize(size);
            diagrams.replot();
        }
    }
}
BENCHMARK(BM_ResizeBothDiagrams)->Unit(benchmark::kMillisecond);

// One iteration zooms both diagrams to ten minutes in the middle of the record and redraws
// them, then unzooms and redraws them again.
void BM_ZoomTenMinutesAndUnzoom(benchmark::State& state) {
    TwoDiagrams diagrams;
    diagrams.fill();
    diagrams.replot();
    const double from = 40000.0;
    for (auto _ : state) {
        for (TimeDiagram* diagram : {&diagrams.chart1, &diagrams.chart4}) {
            diagram->chart->zoomX(from, from + 600.0);
        }
        diagrams.replot();
        for (TimeDiagram* diagram : {&diagrams.chart1, &diagrams.chart4}) {
            diagram->chart->undoZoom();
        }
        diagrams.replot();
    }
}
BENCHMARK(BM_ZoomTenMinutesAndUnzoom)->Unit(benchmark::kMillisecond);

// The cross cursor follows the mouse over both diagrams; only its own layer is redrawn.
void BM_MoveCrossCursorOverBothDiagrams(benchmark::State& state) {
    TwoDiagrams diagrams;
    diagrams.fill();
    diagrams.replot();
    int x = 100;
    for (auto _ : state) {
        x = x >= 1000 ? 100 : x + 7;
        diagrams.chart1.chart->showCrossCursor({x, 200}, QPen(Qt::black));
        diagrams.chart4.chart->showCrossCursor({x, 200}, QPen(Qt::black));
    }
}
BENCHMARK(BM_MoveCrossCursorOverBothDiagrams)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelt::platform
