// Markers, zoom and the selected range: markers by left and right clicks on the diagrams, zoom
// to the markers or to a typed window, unzoom, keeping a zoom across a redraw, and the
// publication of the selected range after every command that changes the view. Each command
// ends with that publication, which also clears the markers and resets the read-outs.
#include <QAbstractButton>
#include <QLabel>

#include "mainwindow/ActiveSettings.h"
#include "mainwindow/CommandState.h"
#include "mainwindow/EdZoomDlgForm.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ParameterPanel.h"
#include "mainwindow/ReadoutPanel.h"
#include "model/DiagramReadouts.h"
#include "model/SelectedRange.h"
#include "model/Variable.h"
#include "model/ZoomEntry.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace zelt {

using platform::ToQ;

namespace {

constexpr int kMarkerLineWidth = 2;

}  // namespace

void TMainForm::ClearMarkerReadout() {
    Readout.marker1Sample = -1.0;
    Readout.marker2Sample = -1.0;
}

void TMainForm::ResetReadouts() {
    Panel5->ResetMarkers();
}

void TMainForm::Chart1MouseDown(Qt::MouseButton button, QPoint position) {
    const double t = Chart1->pixelToValue(position).x();
    if (!Chart1->plotRect().contains(position)) return;
    if (button == Qt::LeftButton || button == Qt::RightButton) {
        const int marker = button == Qt::LeftButton ? 1 : 2;
        const MarkerFix fix = FixMarker(t, Var.HmsAxis == 1, GridOf(Var),
                                        ResampledRow(Var.Channel1), ResampledRow(Var.Channel2));
        StoreMarker(Readout, marker, fix);
        (marker == 1 ? Panel5->Marker1Y : Panel5->Marker2Y)
            ->setText(ToQ(ReadoutValueText(fix.graph1)));
        (marker == 1 ? Panel5->Marker1Y1 : Panel5->Marker2Y1)
            ->setText(ToQ(ReadoutValueText(fix.graph2)));
        (marker == 1 ? Panel5->Marker1Time : Panel5->Marker2Time)->setText(ToQ(fix.timeText));
        (marker == 1 ? Var.Marker1Seconds : Var.Marker2Seconds) = fix.seconds;
        (marker == 1 ? Var.Marker1Index : Var.Marker2Index) = fix.sample;
        const QPen pen(ActiveSlotColor(marker == 1 ? 6 : 7), kMarkerLineWidth);
        for (platform::Chart* chart : {Chart1, Chart4}) chart->setMarkerLine(marker, t, pen);
        (marker == 1 ? Var.Marker1X : Var.Marker2X) = position.x();
    }
    const DifferenceTexts difference = DifferenceOf(Readout, Var.HmsAxis == 1);
    Panel5->dY->setText(ToQ(difference.graph1));
    Panel5->dY1->setText(ToQ(difference.graph2));
    Panel5->DTime->setText(ToQ(difference.time));
}

// Both diagrams show from .. to; their left axes keep the range they show now.
void TMainForm::ZoomChartsTo(double from, double to) {
    for (platform::Chart* chart : {Chart1, Chart4}) chart->zoomX(from, to);
}

void TMainForm::Zoom1Click() {
    if (Var.Marker1X == -1 || Var.Marker2X == -1) {
        platform::ShowMessage(
            this,
            "Zoom in 3 steps:\r\n\r\n1. Fix left marker with left mouse button.\r\n"
            "2. Fix right marker with right mouse button.\r\n3. Click the "
            "Zoom icon.",
            platform::MsgIcon::Information);
        return;
    }
    const ZoomRefusal refusal = ZoomToMarkers(Var, MarkersOf(Var));
    if (refusal == ZoomRefusal::MaxBelowMin) {
        platform::ShowUserError(this, ToQ(ZoomEntryMessage(ZoomEntryError::MaxBelowMin)));
        return;
    }
    ZoomChartsTo(Var.ViewStart, Var.ViewEnd);
    SetBottomAxes();
    RepaintTimeDiagrams();
}

void TMainForm::Unzoom1Click() {
    Var.ZoomActive = 0;
    for (platform::Chart* chart : {Chart1, Chart4}) chart->undoZoom();
    SegmentsShown = Var.CommonSet[0] == 1 ? 1 : 0;
    ToolButton("sbShowSeg")->setChecked(SegmentsShown == 1);
    ShowWholeRecord(Var, GridOf(Var));
    XYskala();
    RepaintTimeDiagrams();
}

void TMainForm::sbEdZoomClick() {
    for (;;) {
        EdZoomDlgForm->recordDuration = Var.RecordDuration;
        EdZoomDlgForm->Fill(Var.HmsAxis == 1, Var.ViewStart, Var.ViewEnd);
        if (platform::Dialogs().exec(*EdZoomDlgForm) != QDialog::Accepted) return;
        const ZoomWindow window = ZoomWindowOf(EdZoomDlgForm->Fields(), Var.RecordDuration);
        Var.ZoomFrom = window.from;
        Var.ZoomTo = window.to;
        const ZoomEntryError error = CheckZoomWindow(window, Var.RecordDuration);
        if (error == ZoomEntryError::None) break;
        platform::ShowUserError(this, ToQ(ZoomEntryMessage(error)));
    }
    ZoomChartsTo(Var.ZoomFrom, Var.ZoomTo);
    ZoomToWindow(Var, Var.ZoomFrom, Var.ZoomTo, Var.SampleStep);
    SetBottomAxes();
    RepaintTimeDiagrams();
}

void TMainForm::OhraniZoom() {
    ZoomToWindow(Var, Var.ZoomFrom, Var.ZoomTo, Var.SampleStep);
    SetBottomAxes();
    RepaintTimeDiagrams();
}

void TMainForm::RepaintTimeDiagrams() {
    if (Var.DataFileName.empty()) return;
    // The charts redraw themselves at the next paint; their plot columns must stay equal.
    AlignDiagrams();
    Series1AfterDrawValues();
}

void TMainForm::Series1AfterDrawValues() {
    platform::BusyCursor busy;
    Var.CursorX = Var.Marker1X = Var.Marker2X = -1;
    CursorArmed = 0;
    Readout = {};
    ResetReadouts();
    WriteViewTimes();
    for (platform::Chart* chart : {Chart1, Chart4}) {
        chart->clearMarkerLines();
        chart->hideCrossCursor();
    }
    PublishSelectedRange(Var, GridOf(Var));
    // While an analysis window covers the diagrams, their side panels stay hidden.
    if (Chart1->isHidden()) return;
    EnableCommand(ToolButton("sbEBars"));
    EnableCommand(ToolButton("sbTseg"));
    Panel5->show();
    Panel8->show();
}

}  // namespace zelt
