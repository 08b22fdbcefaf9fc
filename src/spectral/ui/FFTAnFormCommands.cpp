// The FFT window's commands: its display choices, the axis-scale dialog with its retry loop,
// the autoscale boxes, the text export and the report.
#include <QLabel>

#include "model/ParameterCatalogue.h"
#include "platform/Chart.h"
#include "platform/ReportLayout.h"
#include "platform/ReportTextFill.h"
#include "spectral/FftAxisScaleEntry.h"
#include "spectral/FftExport.h"
#include "spectral/FftReport.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftWindowState.h"
#include "spectral/ui/FFTAnForm.h"
#include "spectral/ui/SpectralDialogs.h"
#include "spectral/ui/SpectralReportLayouts.h"
#include "spectral/ui/YscSpectForm.h"

namespace zelt {

// Each display setter changes only the FFT state and then calls RedrawBoth, which recomputes both
// graphs and, through ShowState, brings the buttons and menu items back in line with the new
// value.
void TFFTAnForm::SetSpectrumType(int type) {
    FftState().spectrumType = type;
    RedrawBoth();
}

void TFFTAnForm::SetWindowIndex(int index) {
    // An out-of-range index is pulled to the nearest valid window, so -1 becomes 0 and
    // FftWindowCount becomes FftWindowCount - 1. This keeps ShowState's combo index and its
    // windowItems_ lookup in range.
    FftState().windowIndex = std::clamp(index, 0, FftWindowCount - 1);
    RedrawBoth();
}

void TFFTAnForm::SetBarsAndLine(bool bars, bool line) {
    FftState().showBars = bars;
    FftState().showLine = line;
    RedrawBoth();
}

void TFFTAnForm::SetSmoothed(bool smoothed) {
    FftState().smoothed = smoothed;
    RedrawBoth();
}

void TFFTAnForm::SetAreaSource(int source) {
    FftState().areaSource = source;
    RedrawBoth();
}

// The unit labels and captions are filled only when both channels are in the catalogue, because
// the unit, name and caption tables are indexed by format and channel.
void TFFTAnForm::YAxisScaleClick() {
    TYscSpectForm& dialog = AxisScaleDialog(this);
    const int format = Var.InputFormat, ch1 = Var.Channel1, ch2 = Var.Channel2;
    if (InCatalogue(format, ch1) && InCatalogue(format, ch2)) {
        // Slot 0 holds a null so that the array is indexed directly by spectrum type: type 1
        // writes Label2, type 2 writes Label12 and type 3 writes Label21.
        const std::array<QLabel*, 4> units = {nullptr, dialog.Label2, dialog.Label12,
                                              dialog.Label21};
        for (int type = 1; type <= 3; ++type)
            units[static_cast<std::size_t>(type)]->setText(
                QString("[") + DensityUnits[format][ch1][static_cast<std::size_t>(type)] + "]");
        dialog.setWindowTitle(QString(" Axis Scale - ") + ParamNames[format][ch1]);
        dialog.ZgGr->setText(ParamCaptions[format][ch1]);
        dialog.SpGr->setText(ParamCaptions[format][ch2]);
    }
    // The load step always reads the scales in force, so a retry shows the stored values again
    // rather than the refused entry, unlike EditBandLimits. The store step returns whether the
    // entry was kept.
    RunUntilAccepted(
        this, dialog,
        [&] { dialog.load(FftAxisScaleEntryFrom(Var, format, ch1, ch2, FftState()), ch1 != ch2); },
        [&] {
            return StoreFftAxisScaleEntry(dialog.entry(), format, ch1, ch2, Var, FftState(),
                                          Var.CommonSet);
        });
    // Both graphs are redrawn whether the dialog ended accepted or cancelled.
    RedrawBoth();
}

void TFFTAnForm::AutoScaleBoxClick(int type, bool checked) {
    // SetAutoScaleBoxes raises showingState_ while it ticks the boxes, so its own changes end here
    // and are not written back.
    if (showingState_) return;
    // Box type 1 to 3 maps to FFTAutoScale index 0 to 2, so type 3 writes index 2, which is the
    // CheckYAuto box in SetAutoScaleBoxes. GrafAxe then applies the new flag.
    Var.FFTAutoScale[static_cast<std::size_t>(type - 1)] = checked ? 1 : 0;
    GrafAxe();
}

void TFFTAnForm::WriteTextExport(const std::string& path, int filterIndex) {
    ChartFFT->update();
    Chart2->update();
    // The export is written from the stored FFT state and results, not read off the charts.
    WriteFftExport(path, FftExportLayoutOf(filterIndex), FftState(), FftResultsState(), Var);
}

void TFFTAnForm::FillReport(int, platform::ReportLayout& layout) {
    // The report texts are applied first; only then are the axis titles of the chart copies
    // shrunk.
    platform::ApplyReportTexts(FftReport(FftState(), FftResultsState(), Var), layout);
    FitSpectralReportAxisTitles(layout);
}

}  // namespace zelt
