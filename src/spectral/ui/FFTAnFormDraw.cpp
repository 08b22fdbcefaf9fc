// The FFT window's settings, computation and drawing: the state from the common set, the
// series, axes, titles, ratio labels and band tables of both graphs.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include "analysis/AnalysisAxisRules.h"
#include "model/ParameterCatalogue.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/QtText.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftTexts.h"
#include "spectral/FftWindowState.h"
#include "spectral/ui/FFTAnForm.h"
#include "spectral/ui/SpectralWindowParts.h"
#include "statistics/BeatStatistics.h"

namespace zelt {

namespace {

using platform::ColorFromDisplaySet;

constexpr int kFrequencyFlag = 3;

// Display-set slots of the window.
constexpr int kLineColor = 77, kBarColor = 86, kSmoothColor = 96;
constexpr int kWideLine = 94, kWideSmooth = 97;
constexpr int kCursorColor = 83, kBackWall = 79;
constexpr std::array<int, BandCount + 1> kAreaColors = {0, 14, 87, 88, 89, 15};
constexpr std::array<int, BandCount + 1> kAreaBrushes = {0, 30, 170, 171, 172, 24};

}  // namespace

void TFFTAnForm::ApplyOwnSettings() {
    ApplyFftCommonSet(Var);
    const DisplaySet& set = ActiveSet();
    Var.CursorPenColor = set[kCursorColor] ^ set[kBackWall];
    ApplySeriesLooks();
    for (platform::Chart* chart : {ChartFFT, Chart2})
        chart->bottomAxis().setTitle(kFftFrequencyAxisTitle);
    showingState_ = true;
    SpinEdit1->setValue(FftState().smoothIndex);
    showingState_ = false;
    ShowState();
}

void TFFTAnForm::ApplySeriesLooks() {
    const DisplaySet& set = ActiveSet();
    for (int g = 1; g <= 2; ++g) {
        GraphSeries& s = series_[static_cast<std::size_t>(g)];
        s.bars->setColor(ColorFromDisplaySet(set[kBarColor]));
        s.bars->setBarWidthPercent(60);
        s.line->setColor(ColorFromDisplaySet(set[kLineColor]));
        s.line->setLineWidth(set[kWideLine] == 1 ? 2 : 1);
        s.smooth->setColor(ColorFromDisplaySet(set[kSmoothColor]));
        s.smooth->setLineWidth(set[kWideSmooth] == 1 ? 2 : 1);
        ApplyBandAreaLooks(s.areas, set, kAreaColors, kAreaBrushes);
    }
}

void TFFTAnForm::SetAutoScaleBoxes() {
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
    showingState_ = true;
    sbSmootPlot->setChecked(state.smoothed);
    SetChecked(MenuItem("Smooth1"), state.smoothed);
    for (QLabel* label : {SmoothLabel, SmoothLabel2, Label8, Label9})
        label->setVisible(state.smoothed);
    sbAreaPlot->setChecked(state.showAreas);
    SetChecked(MenuItem("View2"), state.showAreas);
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
    sbNU->setChecked(state.normalized);
    SetChecked(MenuItem("Units1"), state.normalized);
    sbBarPlot->setChecked(state.showBars);
    sbLinePlot->setChecked(state.showLine);
    SetChecked(MenuItem("Bar1"), state.showBars && !state.showLine);
    SetChecked(MenuItem("Line1"), state.showLine && !state.showBars);
    SetChecked(MenuItem("Both1"), state.showBars && state.showLine);
    SetChecked(MenuItem("None1"), !state.showBars && !state.showLine);
    sbRes->setChecked(state.showResults);
    SetChecked(MenuItem("Results1"), state.showResults);
    showingState_ = false;
}

void TFFTAnForm::NarisiFFT(int graph) {
    SetAutoScaleBoxes();
    const platform::BusyCursor busy;
    ShowState();
    AnalysisBeatRange();
    ComputeFftGraph(graph, Var);
    FillSeries(graph);
    ShowTexts();
    GrafAxe();
    for (QTableWidget* grid : {grids[1], grids[2]}) grid->setVisible(FftState().showResults);
    Var.CommonSet[fftslot::ShowResults] = FftState().showResults ? 1 : 0;
    ShowRatioTexts(ratioLabels[static_cast<std::size_t>(graph)],
                   FftResultsState().graphs[static_cast<std::size_t>(graph)].ratios);
    ShowTable(graph);
    ChartFFT->update();
    Chart2->update();
}

void TFFTAnForm::FillSeries(int graph) {
    const FftWindowState& state = FftState();
    const FftGraph& result = FftResultsState().graphs[static_cast<std::size_t>(graph)];
    GraphSeries& s = series_[static_cast<std::size_t>(graph)];
    for (platform::ChartSeries* series : {s.bars, s.line, s.smooth}) series->clear();
    for (int b = 1; b <= BandCount; ++b) {
        platform::ChartSeries* area = s.areas[static_cast<std::size_t>(b)];
        area->clear();
        area->setActive(false);
    }
    if (!result.curveShown) return;
    if (state.showBars) s.bars->setData(result.frequencies, result.plotted);
    if (state.showLine) s.line->setData(result.frequencies, result.plotted);
    if (state.smoothed && !result.smoothed.empty()) {
        const std::span<const double> f(result.frequencies);
        s.smooth->setData(
            f.subspan(static_cast<std::size_t>(result.smoothFirst), result.smoothed.size()),
            result.smoothed);
    }
    for (int b = 1; b <= BandCount; ++b) {
        platform::ChartSeries* area = s.areas[static_cast<std::size_t>(b)];
        for (const auto& [f, value] : BandAreaPoints(result, b)) area->addPoint(f, value);
        area->setActive(state.showAreas && result.bands.bands[static_cast<std::size_t>(b)].enabled);
    }
}

void TFFTAnForm::ShowTexts() {
    const FftWindowState& state = FftState();
    const FftResults& results = FftResultsState();
    const int format = Var.InputFormat;
    ChartFFT->leftAxis().setTitle(platform::ToQ(
        FftValueAxisTitle(format, Var.Channel1, state.spectrumType, state.normalized)));
    Chart2->leftAxis().setTitle(platform::ToQ(
        FftValueAxisTitle(format, Var.Channel2, state.spectrumType, state.normalized)));
    ChartFFT->setTitle(
        platform::ToQ(FftChartTitle(Var.RangeStart, results.points, Var.SampleStep)));
    Chart2->setFoot(
        platform::ToQ(FftChartFoot(results.points, state.windowIndex, results.binWidth)));
}

void TFFTAnForm::GrafAxe() {
    SetAutoScaleBoxes();
    const FftWindowState& state = FftState();
    const FftResults& results = FftResultsState();
    const bool fixedFrequency = Var.FFTAutoScale[kFrequencyFlag] == 0;
    const double xMin = fixedFrequency ? state.xMin : 0;
    const double xMax = fixedFrequency ? state.xMax : results.span;
    const int type = std::clamp(state.spectrumType, 1, 3);
    const auto& minTable = state.normalized ? Var.NuFFTScaleMin : Var.FFTScaleMin;
    const auto& maxTable = state.normalized ? Var.NuFFTScaleMax : Var.FFTScaleMax;
    for (int g = 1; g <= 2; ++g) {
        platform::Chart* chart = g == 1 ? ChartFFT : Chart2;
        platform::ChartAxis& bottom = chart->bottomAxis();
        bottom.setScale({false, xMin, xMax, (xMax - xMin) / 10});
        bottom.setValueFormat(AutomaticStep(xMin, xMax).labelFormat);
        const int slot = g == 1 ? Var.Channel1 : Var.Channel2;
        platform::ChartAxis& left = chart->leftAxis();
        if (Var.InputFormat >= 1 && Var.InputFormat <= 2 && slot >= 1 && slot <= ParamCount) {
            const int index = FormatIndex(Var.InputFormat, slot);
            const double minimum = minTable[static_cast<std::size_t>(type)][index];
            const double maximum = maxTable[static_cast<std::size_t>(type)][index];
            left.setScale({false, minimum, maximum, (maximum - minimum) / 10});
            left.setValueFormat(AutomaticStep(minimum, maximum).labelFormat);
        }
        if (Var.FFTAutoScale[static_cast<std::size_t>(type - 1)] == 1) {
            left.setAutomatic(true);
            left.setIncrement(0);
            left.setValueFormat("###0.###");
        }
        const bool grid = Var.SpectrumGridShown == 1;
        left.setGridVisible(grid);
        bottom.setGridVisible(grid);
    }
    SetChecked(MenuItem("Grid1"), Var.SpectrumGridShown == 1);
    AlignCharts();
}

// The cross and the read-out take one pixel for one frequency on both charts, so their plot
// areas line up whatever width their value labels need.
void TFFTAnForm::AlignCharts() {
    platform::Chart* const charts[] = {ChartFFT, Chart2};
    platform::AlignPlotAreas(charts);
}

void TFFTAnForm::ShowTable(int graph) {
    const FftGraph& result = FftResultsState().graphs[static_cast<std::size_t>(graph)];
    const auto rows = BandTableCells(result.bands, BandLimitsOf(Var),
                                     FftAbsPowerHeading(FftState().spectrumType));
    QTableWidget& grid = *grids[static_cast<std::size_t>(graph)];
    ShowBandGrid(grid, rows);
    if (!gridMoved_[static_cast<std::size_t>(graph)]) CentreBandGrid(grid);
}

}  // namespace zelt
