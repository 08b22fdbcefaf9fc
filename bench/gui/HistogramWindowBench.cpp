// The histogram window on the largest recording the program accepts (187,201 beats, about 25
// hours) over the whole record: opening it up to its first painted draw, a change of parameter,
// a change of class width, and a cursor move over the charts. Every figure includes painting the
// window offscreen.
#include <benchmark/benchmark.h>

#include "WindowBench.h"

#include <QCoreApplication>
#include <memory>

#include "../HistogramRecording.h"
#include "platform/Chart.h"
#include "statistics/ui/HistForm.h"

namespace zelt {
namespace {

using bench::PaintNow;

constexpr QSize kWindowSize(1280, 800);

// The recording in the model as a load leaves it, with RR over SP and the installed widths.
void LoadCapacityRecording() {
    static const bool loaded = [] {
        bench::LoadHistogramRecording();
        Var.ActiveDisplaySet = 1;
        Var.CommonSet[59] = 100;
        for (int slot : {53, 54, 55}) Var.CommonSet[slot] = 1;
        Var.DisplaySets[1][169] = 1;
        return true;
    }();
    (void)loaded;
}

std::unique_ptr<THistForm> OpenWindow() {
    return bench::OpenWindow<THistForm>(kWindowSize);
}

void BM_HistogramWindowOpen(benchmark::State& state) {
    LoadCapacityRecording();
    for (auto _ : state) {
        auto window = OpenWindow();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["beats"] = Var.RangeBeatCount;
}
BENCHMARK(BM_HistogramWindowOpen)->Unit(benchmark::kMillisecond);

void BM_HistogramParameterChange(benchmark::State& state) {
    LoadCapacityRecording();
    auto window = OpenWindow();
    int slot = 2;
    for (auto _ : state) {
        window->ParameterClick(1, slot);
        PaintNow(*window);
        slot = slot == 2 ? 1 : 2;
    }
}
BENCHMARK(BM_HistogramParameterChange)->Unit(benchmark::kMillisecond);

// What the class-interval dialog runs after OK: both graphs' class histograms, series and
// tables, then the paint.
void BM_HistogramClassWidthChange(benchmark::State& state) {
    LoadCapacityRecording();
    auto window = OpenWindow();
    bool narrow = false;
    for (auto _ : state) {
        Var.HistClassWidth[FormatIndex(1, 1)] = narrow ? 1 : 20;
        narrow = !narrow;
        for (int graph : {1, 2}) window->IzberiHist(graph, HistogramChannel(graph));
        PaintNow(*window);
    }
    Var.HistClassWidth[FormatIndex(1, 1)] = 20;
}
BENCHMARK(BM_HistogramClassWidthChange)->Unit(benchmark::kMillisecond);

void BM_HistogramCursorMove(benchmark::State& state) {
    LoadCapacityRecording();
    auto window = OpenWindow();
    const QRect plot = window->ChartHist->plotRect();
    int x = plot.left() + 1;
    for (auto _ : state) {
        window->ChartMouseMove(QPoint(x, plot.center().y()));
        QCoreApplication::processEvents();
        x = x + 7 < plot.right() ? x + 7 : plot.left() + 1;
    }
}
BENCHMARK(BM_HistogramCursorMove)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
