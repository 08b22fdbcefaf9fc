// The autoregressive window over the whole largest recording (131,072 samples analysed, order
// 100): from creation to the first painted window, and an order change with its repaint. Every
// figure includes painting the window offscreen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSpinBox>
#include <memory>

#include "../LargestRecording.h"
#include "WindowBench.h"
#include "spectral/ui/ARAnForm.h"

namespace zelt {
namespace {

using bench::PaintNow;

constexpr QSize kWindowSize(1280, 800);

void LoadOnce() {
    static const bool loaded = [] {
        bench::LoadLargestRecording({1, 3});
        Var.InputFormat = 1;
        Var.Channel1 = 1;
        Var.Channel2 = 3;
        Var.ActiveDisplaySet = 1;
        Var.RangeSampleCount = Var.ResampledCount;
        Var.PointsPerHz = 100;
        Var.ARCorrection.fill(1);
        bench::UseStandardBands();
        DisplaySet& common = Var.CommonSet;
        common[21] = 1;  // band areas
        common[70] = 4000;
        common[71] = 1;
        common[77] = 1;
        common[80] = 100;  // model order
        common[81] = 1;    // band tables
        return true;
    }();
    (void)loaded;
}

std::unique_ptr<TARAnForm> OpenWindow() {
    return bench::OpenWindow<TARAnForm>(kWindowSize);
}

void BM_ArWindowLaunchToFirstPaint(benchmark::State& state) {
    LoadOnce();
    for (auto _ : state) {
        auto window = OpenWindow();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["samples"] = Var.RangeSampleCount;
}
BENCHMARK(BM_ArWindowLaunchToFirstPaint)->Unit(benchmark::kMillisecond);

// Between orders 99 and 100 through the spin edit.
void BM_ArWindowOrderChange(benchmark::State& state) {
    LoadOnce();
    auto window = OpenWindow();
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        window->SpinEdit1->setValue(turn % 2 == 0 ? 100 : 99);
        PaintNow(*window);
    }
}
BENCHMARK(BM_ArWindowOrderChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
