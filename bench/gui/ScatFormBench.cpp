// The Poincare plot window on the largest recording the program accepts (187,200 pairs per
// chart, drawn as points of the installed size): from creation to the first complete picture
// of the window, and a redraw after a show command. Every figure includes painting offscreen.
#include <benchmark/benchmark.h>

#include <qcustomplot.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <exception>
#include <memory>
#include <string>

#include "../LargestRecording.h"
#include "WindowBench.h"
#include "common/TextFile.h"
#include "import/Resampler.h"
#include "model/DisplaySetFiles.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "statistics/ui/ScatForm.h"

namespace zelt {
namespace {

using bench::PaintNow;

constexpr QSize kWindowSize(1600, 1000);

void LoadInstalledSets() {
    const char* files[] = {"", "ZELTstan.vmz", "ZELTpres.vmz", "ZELTcust.vmz", "ZELTcomm.vmz"};
    for (int set = 1; set <= 4; ++set) {
        const IntegerFileContent content =
            ParseIntegerFile(ReadWholeFile(std::string(ZELT_SOURCE_DIR "/install/") + files[set]));
        DisplaySet& target = set == 4 ? Var.CommonSet : Var.DisplaySets[set];
        for (std::size_t slot = 0; slot < content.values.size(); ++slot)
            target[slot] = content.values[slot];
    }
    Var.ActiveDisplaySet = 1;
}

void LoadCapacityRecording() {
    bench::LoadLargestRecording();
    Var.Channel1 = 1;  // RR interval
    Var.Channel2 = 3;  // systolic pressure
    for (int slot : {Var.Channel1, Var.Channel2})
        ResampleBeatSeries(Var.Rec(), slot, bench::kSampleStep);
    Var.InputFormat = 1;
    Var.NiccomoInput = 0;
    Var.Decimals2 = 3;
    Var.YAutoScale = 1;
    LoadInstalledSets();
}

void CountReplotTimes(benchmark::State& state, const TScatForm& window) {
    state.counters["replot1_ms"] = window.ChartScat->findChild<QCustomPlot*>()->replotTime();
    state.counters["replot2_ms"] = window.Chart2->findChild<QCustomPlot*>()->replotTime();
    state.counters["points1"] = window.ChartScat->findSeries("Series1")->count();
    state.counters["points2"] = window.Chart2->findSeries("PointSeries1")->count();
}

std::unique_ptr<TScatForm> OpenWindow(QSize size = kWindowSize) {
    return bench::OpenWindow<TScatForm>(size, false);
}

// At the size of the other window benchmarks (the histogram window's among them) and at a
// larger one; closing the window is not counted.
void BM_ScatFormLaunchToFirstDraw(benchmark::State& state) {
    LoadCapacityRecording();
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        try {
            std::unique_ptr<TScatForm> window = OpenWindow(size);
            PaintNow(*window);
            state.PauseTiming();
            CountReplotTimes(state, *window);
            window.reset();
            state.ResumeTiming();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.counters["pairs"] = Var.RangeBeatCount - 1;
}
BENCHMARK(BM_ScatFormLaunchToFirstDraw)
    ->Args({1280, 800})
    ->Args({kWindowSize.width(), kWindowSize.height()})
    ->Unit(benchmark::kMillisecond);

void BM_ScatFormRedraw(benchmark::State& state) {
    LoadCapacityRecording();
    const std::unique_ptr<TScatForm> window = OpenWindow();
    QAbstractButton* ellipse = window->ToolButton("sbEll");
    for (auto _ : state) {
        ellipse->click();
        PaintNow(*window);
    }
    CountReplotTimes(state, *window);
}
BENCHMARK(BM_ScatFormRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
