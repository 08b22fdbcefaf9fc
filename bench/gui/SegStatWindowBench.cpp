// The segmented statistics window on the capacity recording in 5-second segments (about
// 18,300 of them): from its creation to the first complete drawing of the window, and the
// nearest-segment read-out of one mouse move in measurement mode with its redrawn circles.
#include <benchmark/benchmark.h>

#include "WindowBench.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <string>

#include "CapacityRecording.h"
#include "common/TextFile.h"
#include "model/DisplaySetFiles.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "statistics/SegmentTTest.h"
#include "statistics/ui/SegStatForm.h"

namespace zelt {
namespace {

using bench::PaintNow;

constexpr QSize kWindowSize(1280, 760);

// The capacity recording over the whole record, 5-second segments, the installed display sets.
void LoadCapacityIntoModel() {
    // A static flag loads the model only once per process, so both benchmarks share it and the
    // second one does not pay for loading.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    // The model and the segment test state are reset first, so values left by an earlier benchmark
    // in the same process do not carry over.
    ResetVariable();
    ResetSegmentTTest();
    Var.SampleStep = 0.5;
    // The format defaults must come after the sample step and before the load, because the load
    // reads the Finometer columns and sample step from the model.
    ApplyFormatDefaults(Var);
    Var.CommitRecording(LoadCapacityRecording(Var.FinometerColumns, Var.SampleStep));
    // The duration follows from the resampled grid: for example, 36,600 samples at 0.5 s give
    // 18,300 s, which 5-second segments split into 3,660 segments.
    Var.RecordDuration = Var.ResampledCount * Var.SampleStep;
    Var.RangeStart = 0;
    Var.RangeEnd = Var.RangeEndClamped = Var.RecordDuration;
    Var.DrawnLastSample = Var.ResampledCount - 1;
    Var.SegmentLength = 5;
    Var.SegmentStepDivisor = 1;
    Var.Channel1 = 1;
    Var.Channel2 = 3;
    Var.Decimals1 = 1;
    Var.Decimals2 = 3;
    Var.YAutoScale = 1;
    const char* files[] = {"", "ZELTstan.vmz", "ZELTpres.vmz", "ZELTcust.vmz"};
    for (int set = 1; set <= 3; ++set) {
        const IntegerFileContent content =
            ParseIntegerFile(ReadWholeFile(std::string(ZELT_SOURCE_DIR "/install/") + files[set]));
        // At most one display set's length is copied: a longer file is cut off, and a shorter one
        // leaves the remaining slots as they were.
        std::copy_n(content.values.begin(),
                    std::min(content.values.size(), Var.DisplaySets[1].size()),
                    Var.DisplaySets[static_cast<std::size_t>(set)].begin());
    }
    Var.ActiveDisplaySet = 1;
    Var.CommonSet[6] = 2;
    Var.CommonSet[8] = 1;
}

std::unique_ptr<TSegStatForm> OpenWindow() {
    return bench::OpenWindow<TSegStatForm>(kWindowSize);
}

void BM_SegmentedWindowToFirstDrawing(benchmark::State& state) {
    LoadCapacityIntoModel();
    int segments = 0;
    for (auto _ : state) {
        std::unique_ptr<TSegStatForm> window = OpenWindow();
        state.PauseTiming();
        // The segment count is read with timing paused, once the window has built its data.
        segments = window->Data().SegmentCount();
        window.reset();
        // Pending events are processed after the window is destroyed, so their cost is not charged
        // to the next timed iteration.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["segments"] = segments;
}
BENCHMARK(BM_SegmentedWindowToFirstDrawing)->Unit(benchmark::kMillisecond);

void BM_SegmentedWindowNearestSegmentReadout(benchmark::State& state) {
    LoadCapacityIntoModel();
    std::unique_ptr<TSegStatForm> window = OpenWindow();
    // This button puts the window into measurement mode before any mouse moves are timed.
    window->ToolButton("sbValues")->click();
    PaintNow(*window);
    const QRect plot = window->ChartEBars->plotRect();
    int x = plot.left();
    for (auto _ : state) {
        window->Chart2MouseMove(QPoint(x, plot.center().y()));
        QCoreApplication::processEvents();
        // The cursor steps 3 pixels at a time and wraps to the left edge after passing the right.
        x = x >= plot.right() ? plot.left() : x + 3;
    }
    if (window->NearestIndex() < 0) state.SkipWithError("no segment found");
}
BENCHMARK(BM_SegmentedWindowNearestSegmentReadout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
