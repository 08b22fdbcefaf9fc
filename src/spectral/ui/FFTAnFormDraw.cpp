// The FFT window's settings, computation and drawing: the state from the common set, the
// series, axes, titles, ratio labels and band tables of both graphs.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <span>

#include "platform/Chart.h"
#include "platform/ChartSeries.h"
#include "platform/Colors.h"
#include "platform/QtText.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftTexts.h"
#include "spectral/FftWindowState.h"
#include "spectral/ui/FFTAnForm.h"

namespace zelt {

namespace {

using platform::ColorFromDisplaySet;

// Display-set slots of the bars and the smoothed curve.
constexpr int kBarColor = 86, kSmoothColor = 96, kWideSmooth = 97;

}  // namespace

// Only graphs 1 and 2 are styled; own_ is indexed by graph number. A wide-smooth slot value of
// exactly 1 gives a 2-pixel curve, and any other value gives 1 pixel.
void TFFTAnForm::ApplyOwnSeriesLooks(const DisplaySet& set) {
    for (const OwnSeries& own : {own_[1], own_[2]}) {
        own.bars->setColor(ColorFromDisplaySet(set[kBarColor]));
        own.bars->setBarWidthPercent(60);
        own.smooth->setColor(ColorFromDisplaySet(set[kSmoothColor]));
        own.smooth->setLineWidth(set[kWideSmooth] == 1 ? 2 : 1);
    }
}

void TFFTAnForm::SetAutoScaleBoxes() {
    // The flag makes AutoScaleBoxClick return at once, so ticking the boxes here does not write
    // FFTAutoScale or call GrafAxe again. The box mapping is CheckBox2 to index 0, CheckBox1 to
    // index 1 and CheckYAuto to index 2.
    showingState_ = true;
    CheckBox2->setChecked(Var.FFTAutoScale[0] == 1);
    CheckBox1->setChecked(Var.FFTAutoScale[1] == 1);
    CheckYAuto->setChecked(Var.FFTAutoScale[2] == 1);
    showingState_ = false;
}

// The controls follow the state, and the state goes back into the common set.
void TFFTAnForm::ShowState() {
    const FftWindowState& state = FftState();
    StoreFftStateInCommonSet(state, Var.CommonSet);
    // ShowViewState saves and restores showingState_ itself, so it can run before the flag is
    // raised here.
    ShowViewState();
    showingState_ = true;
    sbSmootPlot->setChecked(state.smoothed);
    SetChecked(MenuItem("Smooth1"), state.smoothed);
    for (QLabel* label : {SmoothLabel, SmoothLabel2, Label8, Label9})
        label->setVisible(state.smoothed);
    // MenuItem may return null, hence the test. The grid item is disabled while band areas are
    // shown.
    if (QAction* grid = MenuItem("Grid1")) grid->setEnabled(!state.showAreas);
    const int type = state.spectrumType;
    sbA->setChecked(type == 1);
    sbR->setChecked(type == 2);
    sbP->setChecked(type == 3);
    SetChecked(MenuItem("Amplitude1"), type == 1);
    SetChecked(MenuItem("RMS1"), type == 2);
    SetChecked(MenuItem("Power1"), type == 3);
    ComboBox1->setCurrentIndex(state.windowIndex);
    for (int w = 0; w < FftWindowCount; ++w)
        SetChecked(windowItems_[static_cast<std::size_t>(w)], w == state.windowIndex);
    SetChecked(MenuItem("Original1"), state.areaSource == 0);
    SetChecked(MenuItem("Smoothed1"), state.areaSource == 1);
    sbBarPlot->setChecked(state.showBars);
    sbLinePlot->setChecked(state.showLine);
    // Exactly one of the four Bar / Line / Both / None items is checked for any pair of flags.
    SetChecked(MenuItem("Bar1"), state.showBars && !state.showLine);
    SetChecked(MenuItem("Line1"), state.showLine && !state.showBars);
    SetChecked(MenuItem("Both1"), state.showBars && state.showLine);
    SetChecked(MenuItem("None1"), !state.showBars && !state.showLine);
    showingState_ = false;
}

void TFFTAnForm::ComputeGraph(int graph) {
    ComputeFftGraph(graph, Var);
}

TSpectralWindow::GraphBands TFFTAnForm::BandsOf(int graph) const {
    // results.graphs is indexed by graph number, 1 or 2.
    const FftGraph& result = FftResultsState().graphs[static_cast<std::size_t>(graph)];
    return {result.bands, result.ratios, FftAbsPowerHeading(FftState().spectrumType)};
}

void TFFTAnForm::FillSeries(int graph) {
    const FftWindowState& state = FftState();
    const FftGraph& result = FftResultsState().graphs[static_cast<std::size_t>(graph)];
    const OwnSeries& own = own_[static_cast<std::size_t>(graph)];
    // The window's own series and the shared line and areas are cleared first. A graph whose curve
    // is not shown therefore stays empty.
    own.bars->clear();
    own.smooth->clear();
    ClearGraph(graph);
    if (!result.curveShown) return;
    if (state.showBars) own.bars->setData(result.frequencies, result.plotted);
    if (state.showLine) Line(graph).setData(result.frequencies, result.plotted);
    if (state.smoothed && !result.smoothed.empty()) {
        // The smoothed curve starts at bin smoothFirst. With smoothFirst 3 and 10 smoothed values,
        // it uses frequencies[3] to frequencies[12]. The subspan needs smoothFirst plus the
        // smoothed size to stay within the frequencies.
        const std::span<const double> f(result.frequencies);
        own.smooth->setData(
            f.subspan(static_cast<std::size_t>(result.smoothFirst), result.smoothed.size()),
            result.smoothed);
    }
    // The band areas are refilled even when neither bars nor line are shown. FillBandAreas decides
    // which areas are active.
    FillBandAreas(graph, result.bands,
                  [&result](int band) { return BandAreaPoints(result, band); });
}

void TFFTAnForm::ShowTexts() {
    const FftWindowState& state = FftState();
    const FftResults& results = FftResultsState();
    ShowChartTitles(state.spectrumType, state.normalized, results.points);
    // Only the lower chart carries the foot with the point count, the window and the bin width.
    Chart2->setFoot(
        platform::ToQ(FftChartFoot(results.points, state.windowIndex, results.binWidth)));
}

void TFFTAnForm::GrafAxe() {
    SetAutoScaleBoxes();
    const FftWindowState& state = FftState();
    // When the frequency autoscale flag is 0, the frequency axis uses the stored xMin to xMax.
    // Otherwise it runs from 0 to the results' span.
    const bool fixedFrequency = Var.FFTAutoScale[FftFrequencyAutoScale] == 0;
    // The spectrum type is clamped to 1 to 3, so 0 is treated as 1. This keeps both the table
    // index and FFTAutoScale[type - 1] within 0 to 2.
    const auto type = static_cast<std::size_t>(std::clamp(state.spectrumType, 1, 3));
    // Normalized units take their limits from the NuFFT tables, and absolute units from the FFT
    // tables.
    const auto& minTable = state.normalized ? Var.NuFFTScaleMin : Var.FFTScaleMin;
    const auto& maxTable = state.normalized ? Var.NuFFTScaleMax : Var.FFTScaleMax;
    SetAxes(fixedFrequency ? state.xMin : 0, fixedFrequency ? state.xMax : FftResultsState().span,
            minTable[type], maxTable[type], Var.FFTAutoScale[type - 1] == 1,
            Var.SpectrumGridShown == 1);
}

void TFFTAnForm::ShowReadout(double x) {
    // The read-out is taken from the stored results at frequency x. The smoothed flag tells it
    // whether to fill the smooth values.
    const FftReadout readout = FftCursorReadout(FftResultsState(), x, FftState().smoothed);
    freqLabel->setText(platform::ToQ(readout.frequency));
    SpectrumLabel->setText(platform::ToQ(readout.value1));
    SpectrumLabel2->setText(platform::ToQ(readout.value2));
    SmoothLabel->setText(platform::ToQ(readout.smooth1));
    SmoothLabel2->setText(platform::ToQ(readout.smooth2));
}

}  // namespace zelt
