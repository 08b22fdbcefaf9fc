// Drawing the time diagrams: the two parameter lines over time, their axes, the time-segment
// bars, the cross cursor with its read-out, the hidden logo chart and the intro panel.
#include <QFileInfo>
#include <QLabel>
#include <cmath>
#include <span>
#include <vector>

#include "common/MemoryStatus.h"
#include "common/NumberText.h"
#include "mainwindow/ActiveSettings.h"
#include "mainwindow/IntroPanel.h"
#include "mainwindow/LogoCurve.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/ReadoutPanel.h"
#include "model/DiagramReadouts.h"
#include "model/ParameterCatalogue.h"
#include "model/SelectedRange.h"
#include "model/Variable.h"
#include "platform/Chart.h"
#include "platform/QtText.h"

namespace zelt {

using platform::ToQ;

namespace {

// This copies the resampled float row into doubles, because the chart series take double vectors.
std::vector<double> ToDoubles(std::span<const float> values) {
    return std::vector<double>(values.begin(), values.end());
}

// An invalid slot gives an empty name. With the second channel invalid, for example, the window
// title ends in " / ".
QString LongName(int slot) {
    return ValidSlot(slot) ? ParamNames[LoadedFormat()][slot] : "";
}

}  // namespace

// Without a loaded file nothing happens. Otherwise the steps run in a fixed order. Both series get
// the same time vector. The zoom is undone. RecordDuration is set before the whole-record view is
// computed. XYskala reads the new series extents, and NarisiSegmente reads RecordDuration, so both
// come last.
void TMainForm::FileNarisi() {
    if (Var.DataFileName.empty()) return;
    setWindowTitle(ToQ(Var.ProductTitle + " - ") + QFileInfo(ToQ(Var.DataFileName)).fileName() +
                   " - " + LongName(Var.Channel1) + " / " + LongName(Var.Channel2));
    ShowParameterLabels();

    // Sample i lies at (i + 1) * SampleStep seconds.
    std::vector<double> times(static_cast<std::size_t>(std::max(Var.ResampledCount, 0)));
    for (std::size_t i = 0; i < times.size(); ++i) times[i] = (i + 1) * Var.SampleStep;
    Series1->setData(times, ToDoubles(ResampledRow(Var.Channel1)));
    FastLineSeries2->setData(times, ToDoubles(ResampledRow(Var.Channel2)));
    for (platform::Chart* chart : {Chart1, Chart4}) chart->undoZoom();

    Var.RecordDuration = Var.ResampledCount * Var.SampleStep;
    ShowWholeRecord(Var, GridOf(Var));
    WriteViewTimes();
    XYskala();
    NarisiSegmente();
}

// The arrays of charts and lines are indexed g-1, while the Var.Graph* arrays are indexed g, so
// their element 0 is left untouched. An invalid channel keeps the previous GraphYMin and
// GraphYMax. With the fixed scale, a range of 40 to 140 gets an increment of 10, which is one
// tenth of the range.
void TMainForm::XYskala() {
    const int format = LoadedFormat();
    const int channels[] = {Var.Channel1, Var.Channel2};
    platform::Chart* charts[] = {Chart1, Chart4};
    platform::ChartSeries* lines[] = {Series1, FastLineSeries2};
    for (int g = 1; g <= 2; ++g) {
        const int channel = channels[g - 1];
        platform::ChartAxis& left = charts[g - 1]->leftAxis();
        platform::ChartSeries& line = *lines[g - 1];
        if (ValidSlot(channel)) {
            Var.GraphYMin[g] = Var.ScaleMin[FormatIndex(format, channel)];
            Var.GraphYMax[g] = Var.ScaleMax[FormatIndex(format, channel)];
            left.setTitle(ToQ(AxisTitle(format, channel)));
        }
        if (Var.YAutoScale != 0) {
            left.setAutomatic(true);
            if (line.count() > 0) {
                // The extremes are rounded to whole values. An empty line leaves the previous
                // GraphDataMin and GraphDataMax in place.
                Var.GraphDataMin[g] = std::nearbyint(line.minY());
                Var.GraphDataMax[g] = std::nearbyint(line.maxY());
            }
        } else {
            left.setRange(Var.GraphYMin[g], Var.GraphYMax[g]);
            left.setIncrement((Var.GraphYMax[g] - Var.GraphYMin[g]) / 10);
        }
    }
    SetBottomAxes();
}

// Both diagrams always show the same time window, from ViewStart to ViewEnd.
void TMainForm::SetBottomAxes() {
    for (platform::Chart* chart : {Chart1, Chart4})
        chart->bottomAxis().setRange(Var.ViewStart, Var.ViewEnd);
}

void TMainForm::WriteViewTimes() {
    const bool hms = Var.HmsAxis == 1;
    Panel5->LTmin->setText(ToQ(DiagramTimeText(Var.ViewStart, hms)));
    Panel5->LTmax->setText(ToQ(DiagramTimeText(Var.ViewEnd, hms)));
}

// Hidden bars are not recomputed. The length is clamped to at least 1, so a zero or negative
// SegmentLength cannot make the loop endless. Example: a duration of 125 and a length of 60 give
// bars at 0, 60 and 120. The bar height is the line's maximum under autoscale (0 for an empty
// line), otherwise it is GraphYMax.
void TMainForm::NarisiSegmente() {
    if (SegmentsShown == 0) return;
    // Bars at 0 and at every whole multiple of the segment length up to the record's end.
    const int length = std::max(Var.SegmentLength, 1);
    std::vector<double> starts;
    // The bound uses <=, so a duration that is an exact multiple of the length also gets a bar at
    // its end.
    for (double t = 0; t <= Var.RecordDuration; t += length) starts.push_back(t);
    platform::ChartSeries* lines[] = {Series1, FastLineSeries2};
    platform::ChartSeries* bars[] = {Series5, VolumeSeries2};
    for (int g = 1; g <= 2; ++g) {
        const platform::ChartSeries& line = *lines[g - 1];
        const double height =
            Var.YAutoScale == 1 ? (line.count() > 0 ? line.maxY() : 0.0) : Var.GraphYMax[g];
        bars[g - 1]->setData(starts, std::vector<double>(starts.size(), height));
        bars[g - 1]->setActive(SegmentsShown == 1);
    }
}

// The logo curve is plotted against x values 1 to n, one for each point of the curve.
void TMainForm::NarisiLogo() {
    const std::vector<double>& curve = LogoCurve();
    std::vector<double> x(curve.size());
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i + 1);
    LineSeries1->setData(x, curve);
    LineSeries1->setColor(Qt::red);
    LineSeries1->setLineWidth(2);
    // The logo is the curve alone: no axes, labels, ticks, legend or panel of its own.
    for (platform::ChartAxis* axis : {&Chart3->leftAxis(), &Chart3->bottomAxis()}) {
        axis->setVisible(false);
        axis->setColor(Qt::white);
    }
    Chart3->setLegendVisible(false);
    Chart3->setPanelColor(Qt::white);
    Chart3->setBackWallTransparent(true);
}

void TMainForm::NapisiUvod() {
    Uvod->LabelPrgName->setText("ZELT");
    Uvod->LabelPrg->setText(ToQ(Var.ProductTitle));
    Uvod->LabelVer->setText(ToQ(Var.VersionText));
    // When no memory status is available, the two memory labels keep their text. The byte count is
    // divided by 1024 as an integer before formatting, so the kB figure is truncated.
    if (auto memory = ReadMemoryStatus()) {
        Uvod->PhysMem->setText(
            ToQ(FormatFloat("#,###", static_cast<double>(memory->totalBytes / 1024)) + " kB"));
        Uvod->FreeRes->setText(ToQ(FormatPattern("%d %%", memory->loadPercent)));
    }
}

// Outside the plot rectangle, CursorLeft clears the cross and the read-outs. Inside it, the
// read-outs show the time under the pointer and the values of both channels at that time, taken
// from the resampled rows.
void TMainForm::Chart1MouseMove(QPoint position) {
    if (!Chart1->plotRect().contains(position)) {
        CursorLeft();
        return;
    }
    // The first move after a redraw only arms the cross; later moves carry it along.
    DrawTimeCross(position.x());
    // While the cross is unarmed, CursorX stays -1. CursorLeft then has nothing to erase, because
    // no cross was drawn.
    Var.CursorX = CursorArmed == 1 ? position.x() : -1;
    Var.CursorY = CursorArmed == 1 ? position.y() : -1;
    CursorArmed = 1;
    for (platform::Chart* chart : {Chart1, Chart4}) chart->setCursor(Qt::CrossCursor);

    const double t = Chart1->pixelToValue(position).x();
    const bool hms = Var.HmsAxis == 1;
    const RecordGrid grid = GridOf(Var);
    Panel5->tempT->setText(ToQ(DiagramTimeText(t, hms)));
    Panel5->TempY->setText(ToQ(ReadoutValueText(ValueAtTime(ResampledRow(Var.Channel1), t, grid))));
    Panel5->tempY1->setText(
        ToQ(ReadoutValueText(ValueAtTime(ResampledRow(Var.Channel2), t, grid))));
}

// The pen uses slot 8 of the active display set, the same slot that colours the cursor swatches.
// An unarmed cursor draws nothing.
void TMainForm::DrawTimeCross(int x) {
    if (CursorArmed == 0) return;
    const QPen pen(ActiveSlotColor(8), 1);
    for (platform::Chart* chart : {Chart1, Chart4}) chart->showCrossCursor({x, 0}, pen);
}

void TMainForm::EraseTimeCross() {
    for (platform::Chart* chart : {Chart1, Chart4}) chart->hideCrossCursor();
}

// The mouse is outside the plot area: no cross, and the cursor read-outs show "0".
void TMainForm::CursorLeft() {
    // The cross is erased only once per exit, and only if it was tracked. The read-outs and the
    // mouse cursor are reset on every move outside.
    if (Var.CursorX != -1) {
        EraseTimeCross();
        Var.CursorX = -1;
    }
    Panel5->ResetCursor();
    for (platform::Chart* chart : {Chart1, Chart4}) chart->unsetCursor();
}

}  // namespace zelt
