// The trend window with the largest recording the program accepts (187,201 beats, about 25
// hours) in 5-second segments, every line shown: from the launch to the first painted window,
// a parameter change, and one mouse move in measurement mode (the read-out and the circles).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

#include "../LargestRecording.h"
#include "WindowBench.h"
#include "mainwindow/AnalysisLaunch.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "statistics/TrendFits.h"
#include "statistics/ui/TrendForm.h"

namespace zelt {
namespace {

using bench::PaintNow;

constexpr QSize kWindowSize(1280, 800);

// The largest recording with slots 1 to 3 resampled, zoomed (over the whole record), Source and
// the three kinds of line shown.
void LoadTrendRecording() {
    bench::LoadLargestRecordingResampled(3);
    Var.YAutoScale = 1;
    Var.ZoomActive = 1;
    for (int slot : {47, 48, 49, 52}) Var.CommonSet[static_cast<std::size_t>(slot)] = 1;
}

struct Host {
    QMainWindow main;
    QMdiArea* area = nullptr;

    Host() {
        area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.resize(kWindowSize);
        main.show();
        LoadTrendRecording();
    }

    TTrendForm* Launch() {
        auto* window =
            dynamic_cast<TTrendForm*>(LaunchAnalysis(Launcher::Trend, {&main, area, {}, {}}));
        PaintNow(main);
        return window;
    }
};

Host& TheHost() {
    static Host& host = bench::KeepUntilExit(std::make_unique<Host>());
    return host;
}

void Close(QPointer<TTrendForm> window) {
    if (window) window->Release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_TrendWindowToFirstPaint(benchmark::State& state) {
    Host& host = TheHost();
    for (auto _ : state) {
        QPointer<TTrendForm> window = host.Launch();
        state.PauseTiming();
        const bool opened = window != nullptr;
        Close(window);
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("no trend window");
            break;
        }
    }
    state.counters["segments"] = TrendTables.segments.count;
}
BENCHMARK(BM_TrendWindowToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_TrendParameterChange(benchmark::State& state) {
    Host& host = TheHost();
    QPointer<TTrendForm> window = host.Launch();
    int slot = 1;
    for (auto _ : state) {
        slot = slot == 1 ? 3 : 1;
        window->ParameterClick(1, slot);
        PaintNow(host.main);
    }
    Close(window);
}
BENCHMARK(BM_TrendParameterChange)->Unit(benchmark::kMillisecond);

void BM_TrendMeasurementMouseMove(benchmark::State& state) {
    Host& host = TheHost();
    QPointer<TTrendForm> window = host.Launch();
    window->findChild<QAbstractButton*>("sbValues")->click();
    PaintNow(host.main);
    platform::Chart& chart = *window->Graph(1);
    const QRect plot = chart.plotRect();
    int step = 0;
    for (auto _ : state) {
        step = (step + 37) % plot.width();
        emit chart.mouseMoved(QPoint(plot.left() + step, plot.center().y()));
        QCoreApplication::processEvents();
    }
    if (window->SelectedSegment() < 0) state.SkipWithError("no segment under the mouse");
    Close(window);
}
BENCHMARK(BM_TrendMeasurementMouseMove)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
