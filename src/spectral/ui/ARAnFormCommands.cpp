// The autoregressive window's commands: the value autoscale box, the axis-scale dialog with its
// retry loop, the resolution of the settings page, the text export and the report.
#include <QLabel>
#include <cmath>

#include "common/ui/DesktopForm.h"
#include "model/ParameterCatalogue.h"
#include "platform/NumericEdit.h"
#include "platform/QtText.h"
#include "platform/ReportTextFill.h"
#include "spectral/ArAxisScaleEntry.h"
#include "spectral/ArExport.h"
#include "spectral/ArReport.h"
#include "spectral/ArSpectrum.h"
#include "spectral/ArWindowState.h"
#include "spectral/ui/ARAnForm.h"
#include "spectral/ui/SpectralDialogs.h"
#include "spectral/ui/SpectralReportLayouts.h"
#include "spectral/ui/YScARForm.h"

namespace zelt {

namespace {

// The settings page's frequency resolution, Hz.
constexpr NumericLimits kResolutionLimits{4, 0.0001, 1, 10};

}  // namespace

// While showingState_ is set, ShowYAutoBox is only moving the box to match slot 71, so the handler
// returns without writing to the common set or redrawing.
void TARAnForm::CheckYAutoClick(bool checked) {
    if (showingState_) return;
    // GrafAxe reads this slot back as the automatic flag for the value axis, and it sets the box
    // again from the slot, so the box and the slot stay in step.
    Var.CommonSet[arslot::YAutomatic] = checked ? 1 : 0;
    GrafAxe();
}

void TARAnForm::YAxisScaleClick() {
    TYScARForm& dialog = ArAxisScaleDialog(this);
    // The format and both channels are read once, so the captions, the load callback and the store
    // callback all work on the same pair.
    const int format = Var.InputFormat, ch1 = Var.Channel1, ch2 = Var.Channel2;
    dialog.setWindowTitle(" Axis Scale ");
    // When either channel falls outside the catalogue, the captions and unit labels keep whatever
    // text they already had.
    if (InCatalogue(format, ch1) && InCatalogue(format, ch2)) {
        dialog.Label10->setText(ParamCaptions[format][ch1]);
        dialog.Label15->setText(ParamCaptions[format][ch2]);
        // Unit column 3 is the same index the draw code uses as kPowerDensity for the chart
        // titles.
        dialog.Label7->setText(QString("[") + DensityUnits[format][ch1][3] + "]");
        dialog.Label2->setText(QString("[") + DensityUnits[format][ch2][3] + "]");
    }
    RunUntilAccepted(
        this, dialog,
        [&] {
            // The second argument tells the dialog whether the two graphs show different channels.
            dialog.load(ArAxisScaleEntryFrom(Var, format, ch1, ch2, ArState(), Var.CommonSet),
                        ch1 != ch2);
        },
        [&] {
            return StoreArAxisScaleEntry(dialog.entry(), format, ch1, ch2, Var, ArState(),
                                         Var.CommonSet);
        });
    // Both graphs are redrawn whether or not an entry was stored.
    RedrawBoth();
}

void TARAnForm::FillPreferencesPage(TDesktopForm& settings) {
    platform::NumericEdit& resolution = *settings.resEdit;
    resolution.setDecimals(kResolutionLimits.decimals);
    resolution.setRange(kResolutionLimits.minValue, kResolutionLimits.maxValue);
    // The page shows the spacing between grid points in Hz, the inverse of PointsPerHz: 100 points
    // per Hz shows 0.01. A count of zero or less also shows 0.01.
    resolution.setValue(Var.PointsPerHz > 0 ? 1.0 / Var.PointsPerHz : 0.01);
}

void TARAnForm::AfterPreferences(bool accepted) {
    const TDesktopForm* settings = SettingsWindow();
    if (accepted && settings) {
        // The edit keeps its range, so the grid never outgrows the density table.
        const auto value =
            ParseNumericEntry(platform::ToStd(settings->resEdit->text()), kResolutionLimits);
        // An entry is converted back by rounding its inverse, so 0.003 Hz gives 333.3 and is
        // stored as 333. With the range 0.0001 to 1, the count stays between 1 and 10000. An entry
        // that does not parse leaves PointsPerHz unchanged.
        if (value) Var.PointsPerHz = static_cast<int32_t>(std::nearbyint(1.0 / *value));
    }
    RedrawBoth();
}

void TARAnForm::WriteTextExport(const std::string& path, int filterIndex) {
    WriteArExport(path, FftExportLayoutOf(filterIndex), ArState(), ArResultsState(), Var);
}

// The report index is ignored, so the A4 and Letter layouts get the same texts.
void TARAnForm::FillReport(int, platform::ReportLayout& layout) {
    platform::ApplyReportTexts(ArReport(ArResultsState(), Var), layout);
    FitSpectralReportAxisTitles(layout);
}

}  // namespace zelt
