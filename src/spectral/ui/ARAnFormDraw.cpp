// The autoregressive window's settings, computation and drawing: the state from the common set,
// the series, axes, titles, ratio labels and band tables of both graphs.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include "analysis/AnalysisAxisRules.h"
#include "model/ParameterCatalogue.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/QtText.h"
#include "spectral/ArSpectrum.h"
#include "spectral/ArTexts.h"
#include "spectral/ArWindowState.h"
#include "spectral/FftTexts.h"
#include "spectral/ui/ARAnForm.h"
#include "spectral/ui/SpectralWindowParts.h"
#include "statistics/BeatStatistics.h"

namespace zelt {

namespace {

using platform::ColorFromDisplaySet;

// Display-set slots of the window.
constexpr int kLineColor = 197, kWideLine = 211;
constexpr int kCursorColor = 202, kBackWall = 206;
constexpr std::array<int, BandCount + 1> kAreaColors = {0, 16, 199, 200, 201, 18};
constexpr std::array<int, BandCount + 1> kAreaBrushes = {0, 41, 212, 213, 214, 29};
constexpr int kPowerDensity = 3;

}  // namespace

void TARAnForm::ApplyOwnSettings() {
    ApplyArCommonSet(Var);
    const DisplaySet& set = ActiveSet();
    Var.CursorPenColor = set[kCursorColor] ^ set[kBackWall];
    ApplySeriesLooks();
    for (platform::Chart* chart : {ChartAR, Chart2})
        chart->bottomAxis().setTitle(kFftFrequencyAxisTitle);
    ShowOrder();
    ShowState();
}

void TARAnForm::ShowOrder() {
    showingState_ = true;
    SpinEdit1->setValue(ArState().modelOrder);
    showingState_ = false;
}

void TARAnForm::ApplySeriesLooks() {
    const DisplaySet& set = ActiveSet();
    for (int g = 1; g <= 2; ++g) {
        GraphSeries& s = series_[static_cast<std::size_t>(g)];
        s.line->setColor(ColorFromDisplaySet(set[kLineColor]));
        s.line->setLineWidth(set[kWideLine] == 1 ? 2 : 1);
        ApplyBandAreaLooks(s.areas, set, kAreaColors, kAreaBrushes);
    }
}

// The controls follow the state, and the shown flags go back into the common set.
void TARAnForm::ShowState() {
    const ArWindowState& state = ArState();
    Var.CommonSet[arslot::ShowAreas] = state.showAreas ? 1 : 0;
    Var.CommonSet[arslot::Normalized] = state.normalized ? 1 : 0;
    showingState_ = true;
    CheckYAuto->setChecked(Var.CommonSet[arslot::YAutomatic] == 1);
    sbAreaPlot->setChecked(state.showAreas);
    SetChecked(MenuItem("View2"), state.showAreas);
    sbNU->setChecked(state.normalized);
    SetChecked(MenuItem("Units1"), state.normalized);
    sbResults->setChecked(state.showResults);
    SetChecked(MenuItem("Results1"), state.showResults);
    showingState_ = false;
}

void TARAnForm::NarisiFFT(int graph) {
    const platform::BusyCursor busy;
    ShowState();
    AnalysisBeatRange();
    ComputeArGraph(graph, Var);
    FillSeries(graph);
    ShowTexts();
    GrafAxe();
    ShowTables();
    ShowRatioTexts(ratioLabels[static_cast<std::size_t>(graph)],
                   ArResultsState().graphs[static_cast<std::size_t>(graph)].ratios);
    ChartAR->update();
    Chart2->update();
}

void TARAnForm::FillSeries(int graph) {
    const ArGraph& result = ArResultsState().graphs[static_cast<std::size_t>(graph)];
    GraphSeries& s = series_[static_cast<std::size_t>(graph)];
    s.line->clear();
    for (int b = 1; b <= BandCount; ++b) {
        platform::ChartSeries* area = s.areas[static_cast<std::size_t>(b)];
        area->clear();
        area->setActive(false);
    }
    if (!result.curveShown) return;
    const std::span<const double> f(result.frequencies), v(result.plotted);
    if (f.size() > 1) s.line->setData(f.subspan(1), v.subspan(1));
    for (int b = 1; b <= BandCount; ++b) {
        platform::ChartSeries* area = s.areas[static_cast<std::size_t>(b)];
        for (const auto& [x, value] : ArBandAreaPoints(result, b)) area->addPoint(x, value);
        area->setActive(ArState().showAreas &&
                        result.bands.bands[static_cast<std::size_t>(b)].enabled);
    }
}

void TARAnForm::ShowTexts() {
    const ArResults& results = ArResultsState();
    const bool normalized = ArState().normalized;
    const int format = Var.InputFormat;
    ChartAR->leftAxis().setTitle(
        platform::ToQ(FftValueAxisTitle(format, Var.Channel1, kPowerDensity, normalized)));
    Chart2->leftAxis().setTitle(
        platform::ToQ(FftValueAxisTitle(format, Var.Channel2, kPowerDensity, normalized)));
    ChartAR->setTitle(platform::ToQ(FftChartTitle(Var.RangeStart, results.points, Var.SampleStep)));
    Chart2->setFoot(platform::ToQ(ArChartFoot(results)));
    orderLabel->setText(QString::number(results.order));
}

void TARAnForm::GrafAxe() {
    showingState_ = true;
    CheckYAuto->setChecked(Var.CommonSet[arslot::YAutomatic] == 1);
    showingState_ = false;
    const ArWindowState& state = ArState();
    const bool fixedFrequency = Var.CommonSet[arslot::XAutomatic] == 0;
    const double xMin = fixedFrequency ? state.xMin : 0;
    const double xMax =
        fixedFrequency ? state.xMax : ArResultsState().gridPoints * ArResultsState().freqStep;
    const auto& minTable = state.normalized ? Var.NuARScaleMin : Var.ARScaleMin;
    const auto& maxTable = state.normalized ? Var.NuARScaleMax : Var.ARScaleMax;
    // Band areas hide the grid; the grid choice itself stays for when they go.
    const bool grid = Var.SpectrumGridShown == 1 && !state.showAreas;
    for (int g = 1; g <= 2; ++g) {
        platform::Chart* chart = g == 1 ? ChartAR : Chart2;
        platform::ChartAxis& bottom = chart->bottomAxis();
        bottom.setScale({false, xMin, xMax, (xMax - xMin) / 10});
        bottom.setValueFormat(AutomaticStep(xMin, xMax).labelFormat);
        const int slot = g == 1 ? Var.Channel1 : Var.Channel2;
        platform::ChartAxis& left = chart->leftAxis();
        if (Var.InputFormat >= 1 && Var.InputFormat <= 2 && slot >= 1 && slot <= ParamCount) {
            const int index = FormatIndex(Var.InputFormat, slot);
            left.setScale({false, minTable[index], maxTable[index],
                           (maxTable[index] - minTable[index]) / 10});
            left.setValueFormat(AutomaticStep(minTable[index], maxTable[index]).labelFormat);
        }
        if (Var.CommonSet[arslot::YAutomatic] == 1) {
            left.setAutomatic(true);
            left.setIncrement(0);
            left.setValueFormat("###0.###");
        }
        left.setGridVisible(grid);
        bottom.setGridVisible(grid);
    }
    SetChecked(MenuItem("Grid1"), grid);
    AlignCharts();
}

// The cross and the read-out take one pixel for one frequency on both charts, so their plot
// areas line up whatever width their value labels need.
void TARAnForm::AlignCharts() {
    platform::Chart* const charts[] = {ChartAR, Chart2};
    platform::AlignPlotAreas(charts);
}

void TARAnForm::ShowTables() {
    const bool shown = ArState().showResults;
    Var.CommonSet[arslot::ShowResults] = shown ? 1 : 0;
    for (int g = 1; g <= 2; ++g) {
        QTableWidget* grid = grids[static_cast<std::size_t>(g)];
        const ArGraph& result = ArResultsState().graphs[static_cast<std::size_t>(g)];
        ShowBandGrid(*grid, BandTableCells(result.bands, BandLimitsOf(Var), " Power (abs.u.)"));
        grid->setVisible(shown);
    }
    if (!tablesMoved_) PlaceTables();
}

}  // namespace zelt
