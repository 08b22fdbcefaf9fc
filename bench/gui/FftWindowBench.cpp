// The FFT window over the whole largest recording (131,072 samples analysed): from creation to
// the first painted window, a switch of window function or spectrum type with its repaint, and
// the cursor read-out of one mouse move. Every figure includes painting the window offscreen.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <memory>

#include "../LargestRecording.h"
#include "WindowBench.h"
#include "platform/Chart.h"
#include "spectral/ui/FFTAnForm.h"

namespace zelt {
namespace {

using bench::PaintNow;

constexpr QSize kWindowSize(1280, 800);

// The recording once, with the common-set choices of an installed program.
void LoadOnce() {
    static const bool loaded = [] {
        bench::LoadLargestRecording({1, 3});
        Var.InputFormat = 1;
        Var.Channel1 = 1;
        Var.Channel2 = 3;
        Var.ActiveDisplaySet = 1;
        for (int slot = 1; slot <= ParamCount; ++slot) Var.FFTCorrection[slot] = 1;
        bench::UseStandardBands();
        Var.FFTAutoScale = {1, 1, 1, 1};
        DisplaySet& common = Var.CommonSet;
        common[13] = 3;   // power
        common[14] = 1;   // Hanning
        common[20] = 1;   // line
        common[21] = 1;   // band areas
        common[41] = 1;   // smoothed curve
        common[42] = 10;  // its half-width
        common[45] = 1;   // band tables
        common[70] = 4000;
        return true;
    }();
    (void)loaded;
}

std::unique_ptr<TFFTAnForm> OpenWindow() {
    return bench::OpenWindow<TFFTAnForm>(kWindowSize);
}

void BM_FftWindowLaunchToFirstPaint(benchmark::State& state) {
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
BENCHMARK(BM_FftWindowLaunchToFirstPaint)->Unit(benchmark::kMillisecond);

// Arg 0: the window list between Hanning and Kaiser; arg 1: the spectrum type between power
// and amplitude; arg 2: the window list between Hanning and Chebyshev (whose table is built
// anew at every switch).
void BM_FftWindowSwitch(benchmark::State& state) {
    LoadOnce();
    auto window = OpenWindow();
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        if (state.range(0) == 1)
            window->SetSpectrumType(turn % 2 == 0 ? 3 : 1);
        else
            window->ComboBox1->setCurrentIndex(turn % 2 == 0 ? 1 : state.range(0) == 0 ? 11 : 9);
        PaintNow(*window);
    }
}
BENCHMARK(BM_FftWindowSwitch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FftWindowCursorReadout(benchmark::State& state) {
    LoadOnce();
    auto window = OpenWindow();
    const QRect plot = window->ChartFFT->plotRect();
    int x = plot.left() + 1;
    for (auto _ : state) {
        x = x + 7 < plot.right() ? x + 7 : plot.left() + 1;
        window->ChartFFTMouseMove(QPoint(x, plot.center().y()));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FftWindowCursorReadout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
