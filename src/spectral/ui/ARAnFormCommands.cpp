// The autoregressive window's commands: display choices, the model order, the three dialogs
// with their retry loops, the cursor read-out, dragging the band tables, the resolution of the
// settings page, the text export and the report.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include "common/ui/DesktopForm.h"
#include "model/ParameterCatalogue.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"
#include "platform/ReportTextFill.h"
#include "spectral/ArAxisScaleEntry.h"
#include "spectral/ArExport.h"
#include "spectral/ArReport.h"
#include "spectral/ArSpectrum.h"
#include "spectral/ArTexts.h"
#include "spectral/ArWindowState.h"
#include "spectral/BandLimitEntry.h"
#include "spectral/ui/ARAnForm.h"
#include "spectral/ui/AreaDlgForm.h"
#include "spectral/ui/SpectralDialogs.h"
#include "spectral/ui/SpectralReportLayouts.h"
#include "spectral/ui/YScARForm.h"

namespace zelt {

namespace {

// The settings page's frequency resolution, Hz.
constexpr NumericLimits kResolutionLimits{4, 0.0001, 1, 10};

}  // namespace

void TARAnForm::SetNormalized(bool normalized) {
    ArState().normalized = normalized;
    RedrawBoth();
}

void TARAnForm::SetShowAreas(bool shown) {
    ArState().showAreas = shown;
    RedrawBoth();
}

void TARAnForm::Grid1Click() {
    Var.SpectrumGridShown = Var.SpectrumGridShown == 1 ? 0 : 1;
    Var.CommonSet[arslot::Grid] = Var.SpectrumGridShown;
    RedrawBoth();
}

void TARAnForm::Results1Click() {
    ArState().showResults = !ArState().showResults;
    RedrawBoth();
}

void TARAnForm::sbResultsClick() {
    ArState().showResults = sbResults->isChecked();
    if (QAction* item = MenuItem("Results1")) item->setChecked(ArState().showResults);
    Var.CommonSet[arslot::ShowResults] = ArState().showResults ? 1 : 0;
    for (QTableWidget* grid : {grids[1], grids[2]}) grid->setVisible(ArState().showResults);
}

void TARAnForm::CheckYAutoClick(bool checked) {
    if (showingState_) return;
    Var.CommonSet[arslot::YAutomatic] = checked ? 1 : 0;
    GrafAxe();
}

void TARAnForm::SpinEdit1Change(int value) {
    ArState().modelOrder = value;
    Var.CommonSet[arslot::ModelOrder] = value;
    RedrawBoth();
}

void TARAnForm::SeyIndex1Click() {
    TSmDlgForm& dialog = SmoothIndexDialog(this);
    dialog.load("Model Order", "Order", ArState().modelOrder);
    if (platform::Dialogs().exec(dialog) == QDialog::Accepted) {
        ArState().modelOrder = dialog.value();
        Var.CommonSet[arslot::ModelOrder] = dialog.value();
        ShowOrder();
    }
    RedrawBoth();
}

void TARAnForm::AreaLimitsClick() {
    EditBandLimits(this, SpectrumWindowKind::AR, ArState().nuLowLimit);
    RedrawBoth();
}

void TARAnForm::YAxisScaleClick() {
    TYScARForm& dialog = ArAxisScaleDialog(this);
    const int format = Var.InputFormat, ch1 = Var.Channel1, ch2 = Var.Channel2;
    dialog.setWindowTitle(" Axis Scale ");
    if (format >= 1 && format <= 2 && ch1 >= 1 && ch1 <= ParamCount && ch2 >= 1 &&
        ch2 <= ParamCount) {
        dialog.Label10->setText(ParamCaptions[format][ch1]);
        dialog.Label15->setText(ParamCaptions[format][ch2]);
        dialog.Label7->setText(QString("[") + DensityUnits[format][ch1][3] + "]");
        dialog.Label2->setText(QString("[") + DensityUnits[format][ch2][3] + "]");
    }
    for (;;) {
        dialog.load(ArAxisScaleEntryFrom(Var, format, ch1, ch2, ArState(), Var.CommonSet),
                    ch1 != ch2);
        if (platform::Dialogs().exec(dialog) != QDialog::Accepted) break;
        const auto message =
            StoreArAxisScaleEntry(dialog.entry(), format, ch1, ch2, Var, ArState(), Var.CommonSet);
        if (!message) break;
        RetryBox(this, *message);
    }
    RedrawBoth();
}

void TARAnForm::FillPreferencesPage(TDesktopForm& settings) {
    platform::NumericEdit& resolution = *settings.resEdit;
    resolution.setDecimals(kResolutionLimits.decimals);
    resolution.setRange(kResolutionLimits.minValue, kResolutionLimits.maxValue);
    resolution.setValue(Var.PointsPerHz > 0 ? 1.0 / Var.PointsPerHz : 0.01);
}

void TARAnForm::AfterPreferences(bool accepted) {
    const TDesktopForm* settings = SettingsWindow();
    if (accepted && settings) {
        // The edit keeps its range, so the grid never outgrows the density table.
        const auto value =
            ParseNumericEntry(platform::ToStd(settings->resEdit->text()), kResolutionLimits);
        if (value) Var.PointsPerHz = static_cast<int32_t>(std::nearbyint(1.0 / *value));
    }
    RedrawBoth();
}

void TARAnForm::ClearReadout() {
    for (QLabel* label : {freqlabel, spectrumlabel, spectrumlabel2}) label->clear();
}

void TARAnForm::DrawCross(QPoint position) {
    const DisplaySet& set = ActiveSet();
    Var.CursorPenColor = set[202] ^ set[206];
    const QPen pen(platform::ColorFromDisplaySet(Var.CursorPenColor), 1,
                   static_cast<Qt::PenStyle>(std::clamp(Var.CursorPenStyle, 0, 5) + 1));
    const bool horizontal = Var.CommonSet[arslot::CrossHorizontal] == 1;
    for (platform::Chart* chart : {ChartAR, Chart2})
        chart->showCrossCursor(QPoint(position.x(), chart == ChartAR ? position.y() : -1), pen,
                               horizontal);
    Var.CursorX = position.x();
    Var.CursorY = position.y();
}

void TARAnForm::EraseCross() {
    for (platform::Chart* chart : {ChartAR, Chart2}) chart->hideCrossCursor();
    Var.CursorX = -1;
}

void TARAnForm::ChartARMouseMove(QPoint position) {
    EraseCross();
    if (!ChartAR->plotRect().contains(position)) {
        ClearReadout();
        return;
    }
    DrawCross(position);
    const double x = ChartAR->pixelToValue(QPointF(position)).x();
    const ArReadout readout = ArCursorReadout(ArResultsState(), x);
    freqlabel->setText(platform::ToQ(readout.frequency));
    spectrumlabel->setText(platform::ToQ(readout.value1));
    spectrumlabel2->setText(platform::ToQ(readout.value2));
}

bool TARAnForm::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = drag_.handle(
        watched, event, {grids[1], grids[2]}, [this] { EraseCross(); },
        [this](QPoint place) {
            tablesMoved_ = true;
            Var.CommonSet[arslot::TableLeft] = place.x();
            Var.CommonSet[arslot::TableTop] = place.y();
        });
    return handled || TAnalysisFrame::eventFilter(watched, event);
}

std::optional<TextExportFormat> TARAnForm::ExportFormat() const {
    return TextExportFormat{kArExportFilter, kFftExportExtension, arslot::ExportFilter};
}

void TARAnForm::WriteTextExport(const std::string& path, int filterIndex) {
    WriteArExport(path, FftExportLayoutOf(filterIndex), ArState(), ArResultsState(), Var);
}

void TARAnForm::FillReport(int, platform::ReportLayout& layout) {
    platform::ApplyReportTexts(ArReport(ArResultsState(), Var), layout);
    FitSpectralReportAxisTitles(layout);
}

}  // namespace zelt
