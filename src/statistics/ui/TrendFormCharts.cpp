// The trend window's charts: their series, the fits behind them, the lines drawn from the fits,
// the axes and the read-out of the segment under the mouse.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/AnalysisAxisRules.h"
#include "analysis/ui/AnalysisChartLooks.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/QtText.h"
#include "statistics/TrendChartData.h"
#include "statistics/ui/TrendAxis.h"
#include "statistics/ui/TrendForm.h"
#include "statistics/ui/TrendLooks.h"

namespace zelt {

namespace {

using platform::ChartSeries;
using platform::ColorFromDisplaySet;
using platform::PointerStyle;
using platform::SeriesKind;

// The trailing spaces are part of the legend titles.
constexpr const char* kSourceTitle = "Source                 ";
constexpr const char* kWholeTitle = "All Data                ";
constexpr const char* kRangeTitle = "Zoomed Data    ";
constexpr const char* kSegmentsTitle = "Segm. Data        ";
// Used by ShowSelectedCircles on both charts.
constexpr int kCircleRadius = 20;  // pixels, around the selected segment's mark

// Adds a line series with its legend title and a point marker of the given style and half size.
ChartSeries& AddLine(platform::Chart& chart, const char* name, const char* title,
                     PointerStyle pointer, int halfSize) {
    ChartSeries& series = chart.addSeries(SeriesKind::Line, name);
    series.setTitle(title);
    series.setPointer(pointer, halfSize);
    return series;
}

// The points with their times as the axis holds them; an empty value stays a break.
struct XY {
    std::vector<double> x, y;
};
// Each x goes through TimeAxisValue. A missing y becomes NaN, so setDataWithGaps breaks the line
// there. For example, y values {1, empty, 3} become {1, NaN, 3}, which draws two separate pieces.
XY AxisPoints(const std::vector<TrendPoint>& points, bool hms) {
    XY xy;
    xy.x.reserve(points.size());
    xy.y.reserve(points.size());
    for (const TrendPoint& point : points) {
        xy.x.push_back(TimeAxisValue(point.x, hms));
        xy.y.push_back(point.y.value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    return xy;
}

void SetPoints(ChartSeries& series, const std::vector<TrendPoint>& points, bool hms) {
    const XY xy = AxisPoints(points, hms);
    series.setDataWithGaps(xy.x, xy.y);
}

}  // namespace

// Graph 2 reads slot 1 and any other graph reads slot 0. Only the minimum and maximum are filled
// in; the other TrendSource fields keep their defaults.
TrendSource TTrendForm::SourceExtent(int graph) const {
    TrendSource extent;
    const auto& [minimum, maximum] = sourceExtents_[static_cast<std::size_t>(graph == 2 ? 1 : 0)];
    extent.minimum = minimum;
    extent.maximum = maximum;
    return extent;
}

double TTrendForm::TimeX(double seconds) const {
    return TimeAxisValue(seconds, Var.HmsAxis != 0);
}

// Both charts connect mouseMoved to Chart2MouseMove. That handler always measures against graph
// 1's marks on ChartTrend.
void TTrendForm::BuildCharts() {
    for (int graph : {1, 2}) {
        auto* chart = new platform::Chart(Client());
        chart->setObjectName(graph == 1 ? "ChartTrend" : "Chart2");
        chart->setLegendVisible(true);
        chart->setLegendColor(Qt::lightGray);
        chart->leftAxis().setValueFormat("#.#");
        const TrendSeriesNames& names = kTrendSeriesNames[graph == 1 ? 0 : 1];
        GraphSeries& series = Series(graph);
        // Drawn in this order: the marks behind everything, the centre marks on top.
        series.timeSegments = &chart->addSeries(SeriesKind::Volume, names.timeSegments);
        series.timeSegments->setShowInLegend(false);
        series.source = &chart->addSeries(SeriesKind::FastLine, names.source);
        series.source->setTitle(kSourceTitle);
        series.whole = &AddLine(*chart, names.whole, kWholeTitle, PointerStyle::Rectangle, 1);
        series.range = &AddLine(*chart, names.range, kRangeTitle, PointerStyle::Circle, 3);
        series.segments =
            &AddLine(*chart, names.segments, kSegmentsTitle, PointerStyle::Diamond, 3);
        // The centre marks are a point series with their pointers hidden. ShowMarks fills them
        // only in measurement mode, and ShowSelectedCircles circles them.
        series.marks = &chart->addSeries(SeriesKind::Point, names.marks);
        series.marks->setPointerVisible(false);
        series.marks->setShowInLegend(false);
        connect(chart, &platform::Chart::mouseMoved, this, &TTrendForm::Chart2MouseMove);
        (graph == 1 ? ChartTrend : Chart2) = chart;
    }
    // Hands both charts to the base frame.
    SetCharts(ChartTrend, Chart2);
}

void TTrendForm::ApplyAxes(int graph) {
    platform::Chart& chart = Chart(graph);
    // The Var graph arrays are indexed directly by the graph number, 1 or 2, not from zero.
    const auto g = static_cast<std::size_t>(graph);
    platform::ChartAxis& left = chart.leftAxis();
    // The stored Y limits and data extremes are kept, and autoscaling is on only when YAutoScale
    // is exactly 1.
    const AxisRange range =
        TrendKeptAxisRange(Var.GraphYMin[g], Var.GraphYMax[g], Var.GraphDataMin[g],
                           Var.GraphDataMax[g], Var.YAutoScale == 1);
    left.setRange(range.minimum, range.maximum);
    left.setIncrement(range.increment);
    left.setLabelsSize(40);
    left.setTitleSize(10);
    const int slot = graph == 1 ? Var.Channel1 : Var.Channel2;
    left.setTitle(platform::ToQ(ValueAxisTitle(Var.InputFormat, slot)));

    const bool hms = Var.HmsAxis != 0;
    platform::ChartAxis& bottom = chart.bottomAxis();
    ApplyTimeAxis(bottom, hms);
    // The axis title is chosen from CommonSet[101], while the axis values follow HmsAxis.
    bottom.setTitle(Var.CommonSet[101] != 0 ? "Time (h:m:s)" : "Time (s)");
    bottom.setRange(TimeX(Var.RangeStart), TimeX(Var.RangeEnd));
    // The chart title is the analysis range line plus the curve-fit name at CurveFitIndex.
    chart.setTitle(
        platform::ToQ(AnalysisTitleLine(Var.RangeStart, Var.RangeEnd, TitleStyle::BothUnits) +
                      "\nCurvefit Equation: " + CurveFitNames[CurveFitIndex]));
    chart.update();
}

// Five of the six series of each graph take colours from the active display set. The centre marks
// get none here.
void TTrendForm::ApplySeriesColours() {
    const DisplaySet& set = ActiveSet();
    auto colour = [&](int slot) {
        return ColorFromDisplaySet(set[static_cast<std::size_t>(slot)]);
    };
    for (int graph : {1, 2}) {
        GraphSeries& series = Series(graph);
        series.source->setColor(colour(kTrendColourSlots.source));
        series.whole->setColor(colour(kTrendColourSlots.whole));
        series.segments->setColor(colour(kTrendColourSlots.segments));
        series.range->setColor(colour(kTrendColourSlots.range));
        series.timeSegments->setColor(colour(kTrendColourSlots.timeSegments));
    }
}

void TTrendForm::NarisiClick() {
    // The value axes are scaled by NarisiTrend, from the new Source.
    for (int graph : {1, 2}) {
        // Source is reactivated whatever the Tachogram flag is. NarisiTrend then sets it from that
        // flag again.
        Series(graph).source->setActive(true);
        const int slot = graph == 1 ? Var.Channel1 : Var.Channel2;
        Chart(graph).leftAxis().setTitle(platform::ToQ(ValueAxisTitle(Var.InputFormat, slot)));
    }
    DefinirajSerije();
    NarisiTrend();
}

void TTrendForm::DefinirajSerije() {
    // The busy cursor lasts until the function returns.
    const platform::BusyCursor busy;
    // All six series of both graphs are emptied before new data is computed.
    for (GraphSeries& series : series_)
        for (ChartSeries* each : {series.source, series.whole, series.range, series.segments,
                                  series.marks, series.timeSegments})
            each->clear();
    // The fits are recomputed before CollectTrendData reads them into data_.
    RecomputeTrendFits();
    data_ = CollectTrendData(Var, TrendTables);
    const bool hms = Var.HmsAxis != 0;
    for (int graph : {1, 2}) {
        GraphSeries& series = Series(graph);
        const int slot = data_.Graph(graph).slot;
        TrendSource source = TrendSourceSeries(Var, slot);
        // These extremes are what SourceExtent later hands to ApplyValueAxes.
        sourceExtents_[static_cast<std::size_t>(graph - 1)] = {source.minimum, source.maximum};
        const TrendValueAxis axis =
            TrendAxisOf(Var, Var.InputFormat, slot, source, Var.YAutoScale == 1);
        // The mark height comes from the value axis that this source would get, so the marks are
        // sized to the chart's scale.
        const double height = TimeSegmentMarkHeight(axis, source);
        // Every time-segment mark gets the same height. The mark times are converted to the time
        // axis like all other x values.
        std::vector<double> times = TimeSegmentMarkTimes(Var.RecordDuration, Var.SegmentLength);
        for (double& time : times) time = TimeAxisValue(time, hms);
        series.timeSegments->setData(times, std::vector<double>(times.size(), height));
        // Source x values are converted only on an h:m:s axis.
        if (hms)
            for (double& x : source.x) x = TimeAxisValue(x, true);
        series.source->setData(source.x, source.y);
    }
}

void TTrendForm::ShowLines(int graph) {
    const bool hms = Var.HmsAxis != 0;
    GraphSeries& series = Series(graph);
    const TrendGraphFits& fits = data_.Graph(graph).fits;
    // The whole-record fit is drawn from time 0 to the record duration.
    SetPoints(*series.whole, TrendLinePoints(fits.whole, 0, Var.RecordDuration), hms);
    // A beat index outside BeatTime, including a negative one, yields 0.0. For example,
    // RangeFirstBeat of -1 starts the range line at time 0.
    const auto beat = [](int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < Var.BeatTime.size()
                   ? static_cast<double>(Var.BeatTime[static_cast<std::size_t>(index)])
                   : 0.0;
    };
    SetPoints(*series.range,
              TrendLinePoints(fits.range, beat(Var.RangeFirstBeat), beat(Var.RangeLastBeat)), hms);
    SetPoints(*series.segments, SegmentLinePoints(fits, data_.segments), hms);
}

// The centre marks exist only in measurement mode. Outside it they are cleared and the selection
// is reset to -1, which leaves ShowSelectedCircles drawing nothing.
void TTrendForm::ShowMarks() {
    for (int graph : {1, 2}) {
        ChartSeries& marks = *Series(graph).marks;
        if (measureMode_)
            SetPoints(marks, SegmentCentreMarks(data_.Graph(graph).fits, data_.segments),
                      Var.HmsAxis != 0);
        else
            marks.clear();
    }
    if (!measureMode_) selectedSegment_ = -1;
}

void TTrendForm::NarisiTrend() {
    const platform::BusyCursor busy;
    for (int graph : {1, 2}) {
        Chart(graph).leftAxis().setGridVisible(flags_[TrendToggle::Grid]);
        Chart(graph).bottomAxis().setGridVisible(flags_[TrendToggle::Grid]);
    }
    MenuItem("Grid1")->setChecked(flags_[TrendToggle::Grid]);
    // The flags are written back into CommonSet on every redraw.
    StoreTrendFlags(flags_, Var.CommonSet, false);
    ShowPanelTexts();
    for (int graph : {1, 2}) {
        ShowLines(graph);
        GraphSeries& series = Series(graph);
        series.segments->setActive(flags_[TrendToggle::Segments]);
        series.source->setActive(flags_[TrendToggle::Tachogram]);
        series.whole->setActive(flags_[TrendToggle::Whole]);
        // The range line shows only when its toggle is on and a zoom is active.
        series.range->setActive(flags_[TrendToggle::Zoomed] && Var.ZoomActive != 0);
        series.timeSegments->setActive(flags_[TrendToggle::TimeSegments]);
    }
    // ShowMarks must run before ShowSelectedCircles, because the circles take their coordinates
    // from the marks series.
    ShowMarks();
    ApplyValueAxes();
    ShowSelectedCircles();
}

void TTrendForm::ApplyValueAxes() {
    for (int graph : {1, 2}) {
        const auto g = static_cast<std::size_t>(graph);
        const int slot = data_.Graph(graph).slot;
        // Autoscale here is any nonzero YAutoScale, unlike the exact 1 tested in DefinirajSerije
        // and ApplyAxes.
        const TrendValueAxis axis =
            TrendAxisOf(Var, Var.InputFormat, slot, SourceExtent(graph), Var.YAutoScale != 0);
        // The computed limits are written back into Var. The data extremes are stored only when
        // the axis supplies them.
        Var.GraphYMin[g] = axis.graphYMin;
        Var.GraphYMax[g] = axis.graphYMax;
        if (axis.dataMin) Var.GraphDataMin[g] = *axis.dataMin;
        if (axis.dataMax) Var.GraphDataMax[g] = *axis.dataMax;
        platform::ChartAxis& left = Chart(graph).leftAxis();
        left.setRange(axis.minimum, axis.maximum);
        left.setIncrement(axis.increment);
        // The label format changes only for an automatic axis. A fixed axis keeps the format it
        // already has.
        if (axis.automatic) left.setValueFormat(axis.labelFormat);
        left.setTitle(platform::ToQ(ValueAxisTitle(Var.InputFormat, slot)));
    }
}

void TTrendForm::Chart2MouseMove(QPoint position) {
    // The index of the nearest graph 1 centre mark applies to both graphs. When there are no
    // marks, it is negative.
    selectedSegment_ = ChartTrend->nearestPointIndex(*Series(1).marks, position);
    if (selectedSegment_ >= 0)
        for (const auto& [name, text] : TrendSegmentTexts(data_, selectedSegment_))
            valueLabels_.at(name)->setText(platform::ToQ(text));
    // With no segment under the mouse, the labels keep their texts and the panel is not refit. The
    // circles are still redrawn, which hides them.
    if (selectedSegment_ >= 0) FitPanel();
    ShowSelectedCircles();
}

void TTrendForm::ShowSelectedCircles() {
    const QPen pen(ColorFromDisplaySet(
                       ActiveSet()[static_cast<std::size_t>(kTrendColourSlots.selectedCircle)]),
                   1);
    for (int graph : {1, 2}) {
        platform::Chart& chart = Chart(graph);
        const ChartSeries& marks = *Series(graph).marks;
        // Each chart's circle is hidden first, so a stale circle never remains. The same segment
        // index is circled on both charts when it lies within the marks.
        chart.hideCircle();
        if (selectedSegment_ >= 0 && selectedSegment_ < marks.count())
            chart.showCircle(marks.x(selectedSegment_), marks.y(selectedSegment_), kCircleRadius,
                             pen);
    }
}

}  // namespace zelt
