// The Poincare plot window's drawing: the computation into the series, the redraw from the
// stored series, the display set and the commands that toggle what is shown.
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "analysis/AnalysisAxisRules.h"
#include "model/ParameterCatalogue.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/QtText.h"
#include "statistics/ui/ScatForm.h"

namespace zelt {

using platform::ChartSeries;
using platform::ColorFromDisplaySet;
using platform::ToQ;

namespace {

// Uses the slot directly as the position in the display set, so callers pass the set's own slot
// numbers.
QColor SlotColour(const DisplaySet& set, int slot) {
    return ColorFromDisplaySet(set[static_cast<std::size_t>(slot)]);
}

// Splits the points into parallel x and y vectors of equal length; an empty list leaves the series
// with no data.
void SetPoints(ChartSeries& series, const std::vector<PlotPoint>& points) {
    std::vector<double> x(points.size()), y(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        x[k] = points[k].x;
        y[k] = points[k].y;
    }
    series.setData(x, y);
}

// Clearing first means an absent line leaves the series empty rather than showing the previous
// one; a present line becomes a two-point segment.
void SetLine(ChartSeries& series, const std::optional<PlotLine>& line) {
    series.clear();
    if (line) SetPoints(series, {line->from, line->to});
}

// Default limits come back when the input format is not 1 or 2 or the slot lies outside
// 1..ParamCount. Fixed limits are indexed by format and slot, while ApplyAxes reads automatic ones
// by graph and slot.
ScaleLimits FixedScale(int slot) {
    const int format = Var.InputFormat;
    if (format < 1 || format > 2 || slot < 1 || slot > ParamCount) return {};
    const auto index = static_cast<std::size_t>(FormatIndex(format, slot));
    return {Var.ScaleMin[index], Var.ScaleMax[index]};
}

}  // namespace

// analysis_ must hold the new analysis before the series are filled from it; the busy cursor ends
// before the redraw from the stored series.
void TScatForm::Recompute() {
    {
        const platform::BusyCursor busy;
        analysis_ = RecomputePoincare(Var);
        for (int graph : {1, 2}) NafilajSerije(graph);
    }
    NarisiGraf();
}

// Graph 1 or 2 maps to position 0 or 1 in both analysis_.graphs and series_; only the distinct
// points are plotted.
void TScatForm::NafilajSerije(int graph) {
    const auto g = static_cast<std::size_t>(graph - 1);
    const PoincareGraph& plot = analysis_.graphs[g];
    GraphSeries& series = series_[g];
    SetPoints(*series.points, DistinctPoints(plot.points));
    SetLine(*series.identity, plot.lines.identity);
    SetLine(*series.cross, plot.lines.cross);
    SetLine(*series.sd1, plot.lines.sd1Axis);
    SetLine(*series.sd2, plot.lines.sd2Axis);
    // The order fixes which series each piece fills: series.ellipse[0] gets upperFalling, [1]
    // upperRising, [2] lowerRising and [3] lowerFalling.
    const std::array<const std::vector<PlotPoint>*, 4> pieces = {
        &plot.ellipse.upperFalling, &plot.ellipse.upperRising, &plot.ellipse.lowerRising,
        &plot.ellipse.lowerFalling};
    for (std::size_t k = 0; k < pieces.size(); ++k) SetPoints(*series.ellipse[k], *pieces[k]);
    ShowValueCaptions(graph);
}

// Caption k goes to the label named for value index k of this graph; a name with no label is
// skipped. Passing true lets the panels resize, unlike the mouse readout, which passes false.
void TScatForm::ShowValueCaptions(int graph) {
    const PoincareCaptions& captions = analysis_.captions[static_cast<std::size_t>(graph - 1)];
    for (std::size_t k = 0; k < captions.size(); ++k)
        if (QLabel* label =
                Label(ToQ(PoincareValueLabelName(static_cast<PoincareIndex>(k), graph))))
            label->setText(ToQ(captions[k]));
    FitValuePanels(true);
}

// Redraws from the stored series without recomputing. A series is active only when its flag equals
// 1: slope drives both the identity and the cross line, sd both half-axes, and ellipse all four
// pieces.
void TScatForm::NarisiGraf() {
    for (int graph : {1, 2}) {
        const int slot = graph == 1 ? Var.Channel1 : Var.Channel2;
        const PoincareParameter parameter = PoincareParameterOf(Var.InputFormat, slot);
        for (const auto& [name, text] : PoincareCaptionLabels(parameter, graph))
            if (QLabel* label = Label(ToQ(name))) label->setText(ToQ(text));
        platform::Chart* chart = ChartOf(graph);
        chart->leftAxis().setTitle(ToQ(PoincareLeftAxisTitle(parameter)));
        chart->bottomAxis().setTitle(ToQ(PoincareBottomAxisTitle(parameter)));
        ApplyAxes(graph);
        const GraphSeries& series = series_[static_cast<std::size_t>(graph - 1)];
        series.points->setActive(flags_.points == 1);
        series.identity->setActive(flags_.slope == 1);
        series.cross->setActive(flags_.slope == 1);
        series.sd1->setActive(flags_.sd == 1);
        series.sd2->setActive(flags_.sd == 1);
        for (ChartSeries* piece : series.ellipse) piece->setActive(flags_.ellipse == 1);
        // A repaint forgets the cross cursor.
        chart->hideCrossCursor();
    }
    for (const DisplayFlag& flag : ShowFlagCommands()) ShowDisplayFlag(flag, *flag.flag == 1);
    // The captions name the parameters now: the panels take the width they need for them, also
    // where no later resize of the window lays it out again.
    FitValuePanels(true);
}

// Both axes take the same range, step and label format, so the plot keeps one scale across and up.
// A slot outside 1..ParamCount hands default automatic limits to PoincareAxisLimits.
void TScatForm::ApplyAxes(int graph) {
    const int slot = graph == 1 ? Var.Channel1 : Var.Channel2;
    ScaleLimits automatic;
    if (slot >= 1 && slot <= ParamCount) {
        const auto index = static_cast<std::size_t>(GraphIndex(graph, slot));
        automatic = {Var.AutoScaleMin[index], Var.AutoScaleMax[index]};
    }
    const ScaleLimits range = PoincareAxisLimits(Var.YAutoScale == 1, automatic, FixedScale(slot));
    const AutomaticAxisStep step = AutomaticStep(range.minimum, range.maximum);
    platform::Chart* chart = ChartOf(graph);
    for (platform::ChartAxis* axis : {&chart->leftAxis(), &chart->bottomAxis()}) {
        axis->setRange(range.minimum, range.maximum);
        axis->setIncrement(step.increment);
        axis->setValueFormat(step.labelFormat);
        axis->setGridVisible(flags_.grid == 1);
    }
}

void TScatForm::ApplyOwnSettings() {
    flags_ = ReadPoincareShowFlags(Var.CommonSet);
    for (const DisplayFlag& flag : ShowFlagCommands()) ShowDisplayFlag(flag, *flag.flag == 1);
    ApplySeriesLooks();
    const QColor panel = SlotColour(ActiveSet(), kPoincarePanelSlot);
    // The labels stay readable on a dark panel (the Presentation set's).
    const QColor text = panel.lightness() < 128 ? Qt::white : Qt::black;
    for (QWidget* widget : {static_cast<QWidget*>(Panel4), static_cast<QWidget*>(PanelScat)}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, panel);
        palette.setColor(QPalette::WindowText, text);
        widget->setPalette(palette);
    }
    // A change of the box acts like a click and redraws.
    CheckSGAuto->setChecked(Var.YAutoScale == 1);
    pointSize_ = PoincarePointSize(Var.CommonSet);
    {
        // Blocking the signals keeps SpinEdit1Change from writing the size back and redrawing;
        // ApplyPointSize applies it to both graphs instead.
        const QSignalBlocker blocker(SpinEdit1);
        SpinEdit1->setValue(pointSize_);
    }
    ApplyPointSize();
}

// Both graphs look alike: the identity and cross lines share the trend colour and width, the SD
// half-axes share one width, and all ellipse pieces share one colour and width.
void TScatForm::ApplySeriesLooks() {
    const DisplaySet& set = ActiveSet();
    const PoincareLineWidths widths = PoincareLineWidthsOf(set);
    for (GraphSeries& series : series_) {
        series.points->setPointerColors(SlotColour(set, kPoincarePointFillSlot),
                                        SlotColour(set, kPoincarePointBorderSlot));
        series.points->setColor(SlotColour(set, kPoincarePointFillSlot));
        for (ChartSeries* line : {series.identity, series.cross}) {
            line->setColor(SlotColour(set, kPoincareTrendSlot));
            line->setLineWidth(widths.trend);
        }
        series.sd1->setColor(SlotColour(set, kPoincareSD1Slot));
        series.sd2->setColor(SlotColour(set, kPoincareSD2Slot));
        for (ChartSeries* line : {series.sd1, series.sd2}) line->setLineWidth(widths.sd);
        for (ChartSeries* piece : series.ellipse) {
            piece->setColor(SlotColour(set, kPoincareEllipseColourSlot));
            piece->setLineWidth(widths.ellipse);
        }
    }
}

void TScatForm::ApplyPointSize() {
    for (GraphSeries& series : series_)
        series.points->setPointer(platform::PointerStyle::Circle, pointSize_);
}

// A display set change needs only a redraw from the stored series.
void TScatForm::AfterDisplaySetChange() {
    NarisiGraf();
}

void TScatForm::AfterPreferences(bool) {
    NarisiGraf();
}

void TScatForm::AutoScaleChanged(bool) {
    NarisiGraf();
}

// A value above kMaxPointSize becomes kMaxPointSize and one below kMinPointSize becomes
// kMinPointSize. The common set keeps the size so that ApplyOwnSettings can read it back.
void TScatForm::SpinEdit1Change(int value) {
    pointSize_ = std::clamp(value, kMinPointSize, kMaxPointSize);
    Var.CommonSet[kPoincarePointSizeSlot] = pointSize_;
    ApplyPointSize();
    NarisiGraf();
}

// Graph 2 uses Labelx2 and Labely2, and any other graph uses Labelx and Labely. Outside the plot
// area the cursor hides, both readouts show the outside text and nothing is refitted.
void TScatForm::ChartMouseMove(int graph, QPoint position) {
    platform::Chart* chart = ChartOf(graph);
    QLabel* x = Label(graph == 2 ? "Labelx2" : "Labelx");
    QLabel* y = Label(graph == 2 ? "Labely2" : "Labely");
    if (!chart->plotRect().contains(position)) {
        chart->hideCrossCursor();
        x->setText(kPoincareCursorOutside);
        y->setText(kPoincareCursorOutside);
        return;
    }
    const DisplaySet& set = ActiveSet();
    // The cursor is drawn with a one-pixel pen in the cursor colour; the last argument is true
    // only when the common set's cursor-line slot holds 1.
    chart->showCrossCursor(position, QPen(SlotColour(set, kPoincareCursorSlot), 1),
                           Var.CommonSet[kPoincareCursorLineSlot] == 1);
    const QPointF value = chart->pixelToValue(position);
    x->setText(ToQ(PoincareNumberText(value.x(), Var.Decimals2)));
    y->setText(ToQ(PoincareNumberText(value.y(), Var.Decimals2)));
    // The panels do not shrink under the mouse.
    FitValuePanels(false);
}

}  // namespace zelt
