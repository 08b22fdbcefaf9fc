// The FFT window's commands: display choices, the three dialogs with their retry loops, the
// cursor read-out, dragging the band tables, the text export and the report.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include "model/ParameterCatalogue.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "platform/ReportLayout.h"
#include "platform/ReportTextFill.h"
#include "spectral/BandLimitEntry.h"
#include "spectral/FftAxisScaleEntry.h"
#include "spectral/FftExport.h"
#include "spectral/FftReport.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftTexts.h"
#include "spectral/FftWindowState.h"
#include "spectral/ui/AreaDlgForm.h"
#include "spectral/ui/FFTAnForm.h"
#include "spectral/ui/SpectralDialogs.h"
#include "spectral/ui/SpectralReportLayouts.h"
#include "spectral/ui/YscSpectForm.h"

namespace zelt {

void TFFTAnForm::SetSpectrumType(int type) {
    FftState().spectrumType = type;
    RedrawBoth();
}

void TFFTAnForm::SetWindowIndex(int index) {
    FftState().windowIndex = std::clamp(index, 0, FftWindowCount - 1);
    RedrawBoth();
}

void TFFTAnForm::SetBarsAndLine(bool bars, bool line) {
    FftState().showBars = bars;
    FftState().showLine = line;
    RedrawBoth();
}

void TFFTAnForm::SetNormalized(bool normalized) {
    FftState().normalized = normalized;
    RedrawBoth();
}

void TFFTAnForm::SetSmoothed(bool smoothed) {
    FftState().smoothed = smoothed;
    RedrawBoth();
}

void TFFTAnForm::SetShowAreas(bool shown) {
    FftState().showAreas = shown;
    RedrawBoth();
}

void TFFTAnForm::SetAreaSource(int source) {
    FftState().areaSource = source;
    RedrawBoth();
}

void TFFTAnForm::Grid1Click() {
    Var.SpectrumGridShown = Var.SpectrumGridShown == 1 ? 0 : 1;
    Var.CommonSet[fftslot::Grid] = Var.SpectrumGridShown;
    RedrawBoth();
}

void TFFTAnForm::Results1Click() {
    FftState().showResults = !FftState().showResults;
    RedrawBoth();
}

void TFFTAnForm::sbResClick() {
    FftState().showResults = sbRes->isChecked();
    if (QAction* item = MenuItem("Results1")) item->setChecked(FftState().showResults);
    Var.CommonSet[fftslot::ShowResults] = FftState().showResults ? 1 : 0;
    for (QTableWidget* grid : {grids[1], grids[2]}) grid->setVisible(FftState().showResults);
}

void TFFTAnForm::SpinEdit1Change(int value) {
    FftState().smoothIndex = value;
    Var.CommonSet[fftslot::SmoothIndex] = value;
    RedrawBoth();
}

void TFFTAnForm::SeyIndex1Click() {
    TSmDlgForm& dialog = SmoothIndexDialog(this);
    dialog.load("Smooth Index", "Index", FftState().smoothIndex);
    if (platform::Dialogs().exec(dialog) == QDialog::Accepted) {
        FftState().smoothIndex = dialog.value();
        Var.CommonSet[fftslot::SmoothIndex] = dialog.value();
        showingState_ = true;
        SpinEdit1->setValue(dialog.value());
        showingState_ = false;
    }
    RedrawBoth();
}

void TFFTAnForm::AreaLimitsClick() {
    EditBandLimits(this, SpectrumWindowKind::FFT, FftState().nuLowLimit);
    RedrawBoth();
}

void TFFTAnForm::YAxisScaleClick() {
    TYscSpectForm& dialog = AxisScaleDialog(this);
    const int format = Var.InputFormat, ch1 = Var.Channel1, ch2 = Var.Channel2;
    const bool valid = format >= 1 && format <= 2 && ch1 >= 1 && ch1 <= ParamCount && ch2 >= 1 &&
                       ch2 <= ParamCount;
    if (valid) {
        const std::array<QLabel*, 4> units = {nullptr, dialog.Label2, dialog.Label12,
                                              dialog.Label21};
        for (int type = 1; type <= 3; ++type)
            units[static_cast<std::size_t>(type)]->setText(
                QString("[") + DensityUnits[format][ch1][static_cast<std::size_t>(type)] + "]");
        dialog.setWindowTitle(QString(" Axis Scale - ") + ParamNames[format][ch1]);
        dialog.ZgGr->setText(ParamCaptions[format][ch1]);
        dialog.SpGr->setText(ParamCaptions[format][ch2]);
    }
    for (;;) {
        dialog.load(FftAxisScaleEntryFrom(Var, format, ch1, ch2, FftState()), ch1 != ch2);
        if (platform::Dialogs().exec(dialog) != QDialog::Accepted) break;
        const auto message = StoreFftAxisScaleEntry(dialog.entry(), format, ch1, ch2, Var,
                                                    FftState(), Var.CommonSet);
        if (!message) break;
        RetryBox(this, *message);
    }
    RedrawBoth();
}

void TFFTAnForm::AutoScaleBoxClick(int type, bool checked) {
    if (showingState_) return;
    Var.FFTAutoScale[static_cast<std::size_t>(type - 1)] = checked ? 1 : 0;
    GrafAxe();
}

void TFFTAnForm::ClearReadout() {
    for (QLabel* label : {freqLabel, SpectrumLabel, SmoothLabel, SpectrumLabel2, SmoothLabel2})
        label->clear();
}

void TFFTAnForm::DrawCross(QPoint position) {
    const DisplaySet& set = ActiveSet();
    Var.CursorPenColor = set[83] ^ set[79];
    const QPen pen(platform::ColorFromDisplaySet(Var.CursorPenColor), 1,
                   static_cast<Qt::PenStyle>(std::clamp(Var.CursorPenStyle, 0, 5) + 1));
    const bool horizontal = Var.CommonSet[fftslot::CrossHorizontal] == 1;
    for (platform::Chart* chart : {ChartFFT, Chart2})
        chart->showCrossCursor(QPoint(position.x(), chart == ChartFFT ? position.y() : -1), pen,
                               horizontal);
    Var.CursorX = position.x();
    Var.CursorY = position.y();
}

void TFFTAnForm::EraseCross() {
    for (platform::Chart* chart : {ChartFFT, Chart2}) chart->hideCrossCursor();
    Var.CursorX = -1;
}

void TFFTAnForm::ChartFFTMouseMove(QPoint position) {
    EraseCross();
    if (!ChartFFT->plotRect().contains(position)) {
        ClearReadout();
        return;
    }
    DrawCross(position);
    const double x = ChartFFT->pixelToValue(QPointF(position)).x();
    const FftReadout readout = FftCursorReadout(FftResultsState(), x, FftState().smoothed);
    freqLabel->setText(platform::ToQ(readout.frequency));
    SpectrumLabel->setText(platform::ToQ(readout.value1));
    SpectrumLabel2->setText(platform::ToQ(readout.value2));
    SmoothLabel->setText(platform::ToQ(readout.smooth1));
    SmoothLabel2->setText(platform::ToQ(readout.smooth2));
}

bool TFFTAnForm::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t g = 1; g <= 2; ++g)
        if (event->type() == QEvent::MouseButtonPress && grids[g] &&
            watched == grids[g]->viewport())
            gridMoved_[g] = true;
    const bool handled = drag_.handle(
        watched, event, {grids[1], grids[2]}, [this] { EraseCross(); },
        [](QPoint place) {
            Var.CommonSet[fftslot::TableLeft] = place.x();
            Var.CommonSet[fftslot::TableTop] = place.y();
        });
    return handled || TAnalysisFrame::eventFilter(watched, event);
}

std::optional<TextExportFormat> TFFTAnForm::ExportFormat() const {
    return TextExportFormat{kFftExportFilter, kFftExportExtension, fftslot::ExportFilter};
}

void TFFTAnForm::WriteTextExport(const std::string& path, int filterIndex) {
    ChartFFT->update();
    Chart2->update();
    WriteFftExport(path, FftExportLayoutOf(filterIndex), FftState(), FftResultsState(), Var);
}

void TFFTAnForm::FillReport(int, platform::ReportLayout& layout) {
    platform::ApplyReportTexts(FftReport(FftState(), FftResultsState(), Var), layout);
    FitSpectralReportAxisTitles(layout);
}

}  // namespace zelt
