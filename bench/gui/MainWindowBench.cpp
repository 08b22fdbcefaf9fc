// The main window with the largest recording the program accepts (187,201 beats about 0.49 s
// apart, about 25.5 hours): drawing both time diagrams, zooming to ten minutes through the
// zoom dialog, unzooming, a start with the recording named on the command line up to the
// first painted window, and the launch of the Poincare window against that of the histogram
// window. Every figure includes painting the window (offscreen, or on the X server that
// QT_QPA_PLATFORM=xcb names).
#include <benchmark/benchmark.h>

#include <qcustomplot.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "../LargestRecording.h"
#include "CapacityRecording.h"
#include "WindowBench.h"
#include "analysis/ui/AnalysisFrame.h"
#include "common/TextFile.h"
#include "import/RecordingLoader.h"
#include "mainwindow/EdZoomDlgForm.h"
#include "mainwindow/MainForm.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/ProgramFolder.h"

namespace zelt {
namespace {

using bench::PaintNow;

constexpr QSize kWindowSize(1280, 800);
constexpr double kZoomFrom = 40000;
constexpr double kZoomLength = 600;

// Answers every message with OK and the zoom dialog with the window in `zoom`.
class BenchDialogs final : public platform::DialogProvider {
  public:
    QString zoomFrom, zoomTo;

    platform::MsgResult message(QWidget*, const QString&, const QString&, platform::MsgIcon,
                                platform::MsgButtons) override {
        return platform::MsgResult::Ok;
    }
    std::optional<platform::FileChoice> openFile(QWidget*, const platform::FileRequest&) override {
        return std::nullopt;
    }
    std::optional<platform::FileChoice> saveFile(QWidget*, const platform::FileRequest&) override {
        return std::nullopt;
    }
    int exec(QDialog& dialog) override {
        auto* zoom = qobject_cast<TEdZoomDlgForm*>(&dialog);
        if (zoom == nullptr) return QDialog::Rejected;
        zoom->setResult(QDialog::Rejected);
        zoom->CheckBox1->setChecked(false);
        zoom->MinEditS->setText(zoomFrom);
        zoom->MaxEditS->setText(zoomTo);
        zoom->OKBtn->click();
        return zoom->result();
    }
    void beep() override {}
};

BenchDialogs& InstallBenchDialogs() {
    static BenchDialogs* dialogs = [] {
        auto owned = std::make_unique<BenchDialogs>();
        BenchDialogs* raw = owned.get();
        platform::InstallDialogs(std::move(owned));
        platform::SetProgramSources(ZELT_SOURCE_DIR "/install", ZELT_SOURCE_DIR "/ZELTsamples");
        return raw;
    }();
    return *dialogs;
}

std::unique_ptr<TMainForm> ShownForm(const QStringList& arguments) {
    auto form = CreateMainForm(arguments);
    form->resize(kWindowSize);
    form->show();
    PaintNow(*form);
    return form;
}

// A started window with the capacity recording committed to the model and drawn.
struct LoadedWindow {
    std::unique_ptr<TMainForm> form;

    LoadedWindow() {
        InstallBenchDialogs();
        form = ShownForm({});
        Var.CommitRecording(LoadCapacityRecording(Var.FinometerColumns, Var.SampleStep));
        Var.FinometerOffset = Capacity().headerLines();
        Var.ZoomActive = 0;
        form->Gumbi();
        form->NerediVidneUkaze();
        PaintNow(*form);
    }
};

LoadedWindow& Loaded() {
    static LoadedWindow& window = bench::KeepUntilExit(std::make_unique<LoadedWindow>());
    return window;
}

void ZoomToTenMinutes(TMainForm& form) {
    BenchDialogs& dialogs = InstallBenchDialogs();
    dialogs.zoomFrom = QString::number(kZoomFrom);
    dialogs.zoomTo = QString::number(kZoomFrom + kZoomLength);
    form.sbEdZoomClick();
    PaintNow(form);
}

void Unzoom(TMainForm& form) {
    form.Unzoom1Click();
    PaintNow(form);
}

void BM_DrawBothTimeDiagrams(benchmark::State& state) {
    TMainForm& form = *Loaded().form;
    for (auto _ : state) {
        form.FileNarisi();
        form.RepaintTimeDiagrams();
        PaintNow(form);
    }
    state.counters["samples"] = Var.ResampledCount;
    // The last redraw of each chart's layers, in milliseconds: the diagrams were drawn.
    state.counters["replot1_ms"] = form.Chart1->findChild<QCustomPlot*>()->replotTime();
    state.counters["replot4_ms"] = form.Chart4->findChild<QCustomPlot*>()->replotTime();
}
BENCHMARK(BM_DrawBothTimeDiagrams)->Unit(benchmark::kMillisecond);

void BM_ZoomToTenMinutes(benchmark::State& state) {
    TMainForm& form = *Loaded().form;
    for (auto _ : state) {
        ZoomToTenMinutes(form);
        state.PauseTiming();
        Unzoom(form);
        state.ResumeTiming();
    }
    if (Var.ViewEnd - Var.ViewStart != Var.RecordDuration) state.SkipWithError("not unzoomed");
}
BENCHMARK(BM_ZoomToTenMinutes)->Unit(benchmark::kMillisecond);

void BM_Unzoom(benchmark::State& state) {
    TMainForm& form = *Loaded().form;
    for (auto _ : state) {
        state.PauseTiming();
        ZoomToTenMinutes(form);
        const bool zoomed = Var.ViewEnd - Var.ViewStart == kZoomLength;
        state.ResumeTiming();
        if (!zoomed) {
            state.SkipWithError("not zoomed");
            break;
        }
        Unzoom(form);
    }
}
BENCHMARK(BM_Unzoom)->Unit(benchmark::kMillisecond);

// From the creation of the main window with the file on its command line to the first
// painted window: start-up, loading and resampling the file, drawing.
void BM_CommandLineFileToFirstPaint(benchmark::State& state) {
    InstallBenchDialogs();
    const QString path = QString::fromStdString(Capacity().path());
    Var.FinometerOffset = Capacity().headerLines();
    for (auto _ : state) {
        auto form = ShownForm({path});
        state.PauseTiming();
        const bool loaded = Var.LastBeatIndex == MaxBeats - 1;
        form->FormClose();
        form.reset();
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the file did not load");
            break;
        }
    }
}
BENCHMARK(BM_CommandLineFileToFirstPaint)->Unit(benchmark::kMillisecond);

// The loaded window's recording with its values unrounded, as a monitor that exports more
// places gives them: nearly every pair of successive beats is a point of its own in the
// Poincare plot. The recording of the file comes back at the end.
class UnroundedValues {
  public:
    explicit UnroundedValues(TMainForm& form) : form_(form), kept_(std::move(Var.Rec())) {
        std::vector<int> present;
        for (int slot = 1; slot <= ParamCount; ++slot)
            if (kept_.SlotPresent(slot)) present.push_back(slot);
        Recording unrounded = bench::LargestRecording(present);
        unrounded.SlotColumns = kept_.SlotColumns;
        unrounded.DataFileName = kept_.DataFileName;
        unrounded.InputFormat = kept_.InputFormat;
        Show(std::move(unrounded));
    }
    ~UnroundedValues() { Show(std::move(kept_)); }
    UnroundedValues(const UnroundedValues&) = delete;
    UnroundedValues& operator=(const UnroundedValues&) = delete;

  private:
    void Show(Recording&& recording) {
        Var.CommitRecording(std::move(recording));
        Var.ZoomActive = 0;
        form_.Gumbi();
        form_.NerediVidneUkaze();
        PaintNow(form_);
    }

    TMainForm& form_;
    Recording kept_;
};

// Milliseconds from the launcher to the analysis window's first painted picture; the return to
// the time diagrams is not counted.
double LaunchMilliseconds(TMainForm& form, void (TMainForm::*launch)()) {
    QElapsedTimer timer;
    timer.start();
    (form.*launch)();
    PaintNow(form);
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    auto* window = form.findChild<TAnalysisFrame*>();
    if (window == nullptr) throw std::runtime_error("the analysis window did not open");
    window->Timedomainplot1Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PaintNow(form);
    return elapsed;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The Poincare window and the histogram window, each launched from the time diagrams of the
// whole record (RR over SP, as installed): the iteration time is both launches, the counters
// the median of each and the ratio of the medians, Poincare to histogram.
void BM_PoincareAgainstHistogramLaunch(benchmark::State& state) {
    TMainForm& form = *Loaded().form;
    std::vector<double> poincare, histogram;
    try {
        const UnroundedValues unrounded(form);
        for (auto _ : state) {
            poincare.push_back(LaunchMilliseconds(form, &TMainForm::sbScatClick));
            histogram.push_back(LaunchMilliseconds(form, &TMainForm::Histogram1Click));
            state.SetIterationTime((poincare.back() + histogram.back()) / 1000);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    state.counters["poincare_ms"] = Median(poincare);
    state.counters["histogram_ms"] = Median(histogram);
    state.counters["ratio"] = Median(poincare) / Median(histogram);
}
BENCHMARK(BM_PoincareAgainstHistogramLaunch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
