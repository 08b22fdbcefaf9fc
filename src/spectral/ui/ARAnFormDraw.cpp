// The autoregressive window's settings, computation and drawing: the state from the common set,
// the series, axes, titles, ratio labels and band tables of both graphs.
#include <QCheckBox>
#include <QLabel>
#include <span>

#include "platform/Chart.h"
#include "platform/ChartSeries.h"
#include "platform/QtText.h"
#include "spectral/ArSpectrum.h"
#include "spectral/ArTexts.h"
#include "spectral/ArWindowState.h"
#include "spectral/ui/ARAnForm.h"

namespace zelt {

namespace {

constexpr int kPowerDensity = 3;

}  // namespace

// The controls follow the state, and the shown flags go back into the common set.
void TARAnForm::ShowState() {
    ShowViewState();
    ShowYAutoBox();
}

void TARAnForm::ShowYAutoBox() {
    showingState_ = true;
    CheckYAuto->setChecked(Var.CommonSet[arslot::YAutomatic] == 1);
    showingState_ = false;
}

void TARAnForm::ComputeGraph(int graph) {
    ComputeArGraph(graph, Var);
}

TSpectralWindow::GraphBands TARAnForm::BandsOf(int graph) const {
    const ArGraph& result = ArResultsState().graphs[static_cast<std::size_t>(graph)];
    return {result.bands, result.ratios, " Power (abs.u.)"};
}

void TARAnForm::FillSeries(int graph) {
    const ArGraph& result = ArResultsState().graphs[static_cast<std::size_t>(graph)];
    ClearGraph(graph);
    if (!result.curveShown) return;
    const std::span<const double> f(result.frequencies), v(result.plotted);
    if (f.size() > 1) Line(graph).setData(f.subspan(1), v.subspan(1));
    FillBandAreas(graph, result.bands,
                  [&result](int band) { return ArBandAreaPoints(result, band); });
}

void TARAnForm::ShowTexts() {
    const ArResults& results = ArResultsState();
    ShowChartTitles(kPowerDensity, ArState().normalized, results.points);
    Chart2->setFoot(platform::ToQ(ArChartFoot(results)));
    orderLabel->setText(QString::number(results.order));
}

void TARAnForm::GrafAxe() {
    ShowYAutoBox();
    const ArWindowState& state = ArState();
    const bool fixedFrequency = Var.CommonSet[arslot::XAutomatic] == 0;
    const ArResults& results = ArResultsState();
    // Band areas hide the grid; the grid choice itself stays for when they go.
    SetAxes(fixedFrequency ? state.xMin : 0,
            fixedFrequency ? state.xMax : results.gridPoints * results.freqStep,
            state.normalized ? Var.NuARScaleMin : Var.ARScaleMin,
            state.normalized ? Var.NuARScaleMax : Var.ARScaleMax,
            Var.CommonSet[arslot::YAutomatic] == 1, Var.SpectrumGridShown == 1 && !state.showAreas);
}

void TARAnForm::ShowReadout(double x) {
    const ArReadout readout = ArCursorReadout(ArResultsState(), x);
    freqlabel->setText(platform::ToQ(readout.frequency));
    spectrumlabel->setText(platform::ToQ(readout.value1));
    spectrumlabel2->setText(platform::ToQ(readout.value2));
}

}  // namespace zelt
