// The histogram window's charts: their series, looks, bottom axes, and what the flags show.
#include <QAbstractButton>
#include <QAction>
#include <QSpinBox>
#include <QTableWidget>
#include <vector>

#include "analysis/AnalysisAxisRules.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/QtText.h"
#include "statistics/ui/HistForm.h"

namespace zelt {

namespace {

using platform::ChartSeries;
using platform::ColorFromDisplaySet;
using platform::SeriesKind;

// Series names of Graph1 and Graph2, by role.
struct SeriesNames {
    const char* bars;
    const char* steps;
    const char* gauss;
    const char* height;
    const char* marks;
    const char* meanMark;
};
// Entry 0 is empty so that the graph number 1 or 2 indexes the table directly.
constexpr SeriesNames kSeriesNames[] = {
    {},
    {"Series1", "Series5", "Series2", "Series3", "Series4", "Series4Mean"},
    {"BarSeries1", "Series8", "LineSeries3", "LineSeries2", "BarSeries2", "BarSeries2Mean"},
};

// Marks are thin bars (a two-hundredth of the x span), with their labels shown.
constexpr double kMarkWidthShare = 0.005;
// Factor on the peak count that sets the top of the invisible height series, so the automatic
// quantity axis leaves headroom above the tallest bar.
constexpr double kAxisHeightShare = 1.2;

// Splits the points into the parallel x and y arrays that setData takes; an empty vector leaves
// the series with no data.
void SetPoints(ChartSeries& series, const std::vector<CurvePoint>& points) {
    std::vector<double> x, y;
    x.reserve(points.size());
    y.reserve(points.size());
    for (const CurvePoint& point : points) {
        x.push_back(point.x);
        y.push_back(point.y);
    }
    series.setData(x, y);
}

// Marks are bar series whose labels are shown and which are kept out of the legend; the colour
// tells the green statistics marks from the black mean mark.
ChartSeries& MarkSeries(platform::Chart& chart, const char* name, const QColor& colour) {
    ChartSeries& marks = chart.addSeries(SeriesKind::Bar, name);
    marks.setColor(colour);
    marks.setMarksVisible(true);
    marks.setShowInLegend(false);
    return marks;
}

}  // namespace

// Any graph number other than 2 selects Graph1's chart; TableOf follows the same rule.
platform::Chart* THistForm::ChartOf(int graph) const {
    return graph == 2 ? Chart2 : ChartHist;
}

// series_ is indexed by graph number, so its slot 0 stays empty. The transparent height series,
// kept out of the legend, exists only to stretch the quantity axis. Both charts send mouse moves
// and leaves to the shared read-out, and SetCharts hands the finished pair to the frame.
void THistForm::BuildCharts() {
    for (int graph : {1, 2}) {
        auto* chart = new platform::Chart(Client());
        chart->setObjectName(graph == 1 ? "ChartHist" : "Chart2");
        chart->setLegendVisible(false);
        const SeriesNames& names = kSeriesNames[graph];
        GraphSeries& series = series_[static_cast<std::size_t>(graph)];
        series.bars = &chart->addSeries(SeriesKind::Bar, names.bars);
        series.bars->setTitle("SeriesHist");
        series.steps = &chart->addSeries(SeriesKind::Line, names.steps);
        series.gauss = &chart->addSeries(SeriesKind::Line, names.gauss);
        series.height = &chart->addSeries(SeriesKind::Line, names.height);
        series.height->setShowInLegend(false);
        series.height->setColor(Qt::transparent);
        series.marks = &MarkSeries(*chart, names.marks, ColorFromDisplaySet(kMarkGreen));
        series.meanMark = &MarkSeries(*chart, names.meanMark, ColorFromDisplaySet(kMarkBlack));
        connect(chart, &platform::Chart::mouseMoved, this, &THistForm::ChartMouseMove);
        connect(chart, &platform::Chart::mouseLeft, this, &THistForm::ClearReadout);
        (graph == 1 ? ChartHist : Chart2) = chart;
    }
    SetCharts(ChartHist, Chart2);
}

// The title shows the selected beat range in both units; the left axis is automatic, so its extent
// follows the series, the height series included.
void THistForm::ApplyChartTexts(int graph) {
    platform::Chart& chart = *ChartOf(graph);
    chart.setTitle(platform::ToQ(
        AnalysisTitleLine(Var.RangeStart, Var.RangeEndClamped, TitleStyle::BothUnits)));
    platform::ChartAxis& left = chart.leftAxis();
    left.setTitle("Quantity of Samples");
    left.setLabelsSize(40);
    left.setTitleSize(10);
    left.setTitleFontSize(10);
    left.setAutomatic(true);
}

// A single style, resolved from the active display set, is applied to both graphs; the two mark
// series share one label background.
void THistForm::ApplySeriesStyle() {
    const HistogramSeriesStyle style = ResolveHistogramSeriesStyle(ActiveSet());
    for (int graph : {1, 2}) {
        const GraphSeries& series = series_[static_cast<std::size_t>(graph)];
        series.bars->setColor(ColorFromDisplaySet(style.barColor));
        series.bars->setPattern(platform::BrushPatternFromIndex(style.brushStyle));
        series.bars->setBarGradient(style.rectGradient);
        series.steps->setColor(ColorFromDisplaySet(style.lineColor));
        series.steps->setLineWidth(style.lineWidth);
        series.steps->setLineStep(style.stairs ? platform::LineStep::InvertedStairs
                                               : platform::LineStep::Straight);
        series.gauss->setColor(ColorFromDisplaySet(style.gaussColor));
        series.gauss->setLineWidth(style.gaussWidth);
        for (ChartSeries* marks : {series.marks, series.meanMark})
            marks->setMarksBackColor(ColorFromDisplaySet(style.markBackground));
    }
}

// The signal blocker keeps setValue from firing valueChanged into SpinEdit1Change. Each bar's
// width is the class width times the percent: for example, a class width of 20 at 50 % gives bars
// 10 wide, leaving gaps between the classes.
void THistForm::ApplyBarWidth() {
    const auto percent = static_cast<int>(Hist.flags.barWidth);
    {
        const QSignalBlocker quiet(SpinEdit1);
        SpinEdit1->setValue(percent);
    }
    for (int graph : {1, 2}) {
        const double width = HistogramClassWidth(HistogramChannel(graph));
        series_[static_cast<std::size_t>(graph)].bars->setBarWidth(width * percent / 100.0);
    }
}

// The axis label format always comes from the automatic step, even when a manual increment is
// used. Marks are 0.5 % of the span: a span from 400 to 1200 gives marks 4 wide, and an empty or
// inverted span falls back to 0.01.
void THistForm::ApplyXRange(int graph, const HistogramXRange& range) {
    platform::ChartAxis& bottom = ChartOf(graph)->bottomAxis();
    const HistogramAxisSpan span = AxisSpanOf(range, HistogramClassWidth(HistogramChannel(graph)));
    const AutomaticAxisStep step = AutomaticStep(span.minimum, span.maximum);
    bottom.setRange(span.minimum, span.maximum);
    bottom.setIncrement(range.automatic ? step.increment : range.increment);
    bottom.setValueFormat(step.labelFormat);
    const double markWidth = (span.maximum - span.minimum) * kMarkWidthShare;
    const GraphSeries& series = series_[static_cast<std::size_t>(graph)];
    for (ChartSeries* marks : {series.marks, series.meanMark})
        marks->setBarWidth(markWidth > 0 ? markWidth : 0.01);
}

// Here the bar width uses the grid width of the result, with the same percent rule as
// ApplyBarWidth.
void THistForm::DrawSeries(int graph, const HistogramGraphResult& result) {
    const GraphSeries& series = series_[static_cast<std::size_t>(graph)];
    SetPoints(*series.bars, result.bars);
    series.bars->setBarWidth(result.grid.width * static_cast<int>(Hist.flags.barWidth) / 100.0);
    SetPoints(*series.steps, result.steps);
    SetPoints(*series.gauss, result.gauss);
    // The automatic quantity axis runs from 0 to 1.2 times the peak, with bars or without.
    series.height->clear();
    series.height->addPoint(0, 0);
    series.height->addPoint(0, kAxisHeightShare * result.peak);
    series.marks->clear();
    series.meanMark->clear();
    // Marks coloured kMarkBlack go to the mean-mark series and all other marks go to the green
    // series, so the two can be drawn in different colours under the same visibility flag.
    for (const HistogramMark& mark : result.marks)
        (mark.color == kMarkBlack ? series.meanMark : series.marks)
            ->addPoint(mark.x, mark.height, platform::ToQ(mark.label));
    ApplySeriesVisibility();
}

// The height series is never deactivated, so the quantity axis keeps its extent even when every
// visible series is off.
void THistForm::ApplySeriesVisibility() {
    const HistogramFlags& flags = Hist.flags;
    for (int graph : {1, 2}) {
        const GraphSeries& series = series_[static_cast<std::size_t>(graph)];
        series.steps->setActive(flags.showLine);
        series.bars->setActive(flags.showBars);
        series.marks->setActive(flags.showStatistics);
        series.meanMark->setActive(flags.showStatistics);
        series.gauss->setActive(flags.showGauss);
    }
}

// Reapplies the flags to the tables, tool buttons, menu checks, grids and series, and writes them
// back into the display set.
void THistForm::NarisiHist() {
    const HistogramFlags& flags = Hist.flags;
    for (QTableWidget* table : {SGrid1, SGrid2}) table->setVisible(flags.showTable);
    ToolButton("sbTable")->setChecked(flags.showTable);
    MenuItem("ShowTable1")->setChecked(flags.showTable);

    const HistogramCommand shown = ShowModeOf(flags);
    MenuItem("Bar1")->setChecked(shown == HistogramCommand::Bar);
    MenuItem("Line1")->setChecked(shown == HistogramCommand::Line);
    MenuItem("Both1")->setChecked(shown == HistogramCommand::Both);
    MenuItem("None1")->setChecked(shown == HistogramCommand::None);
    ToolButton("sbBarPlot")->setChecked(flags.showBars);
    ToolButton("sbLinePlot")->setChecked(flags.showLine);

    // An active set outside 1..3 stores the flags into set 1 instead.
    const int set =
        Var.ActiveDisplaySet >= 1 && Var.ActiveDisplaySet <= 3 ? Var.ActiveDisplaySet : 1;
    StoreHistogramFlags(flags, Var.DisplaySets[static_cast<std::size_t>(set)], Var.CommonSet);
    ToolButton("sbGaussPlot")->setChecked(flags.showGauss);
    MenuItem("GaussFit1")->setChecked(flags.showGauss);
    ToolButton("sbStatPlot")->setChecked(flags.showStatistics);
    MenuItem("ShowStatistics1")->setChecked(flags.showStatistics);
    MenuItem("Grid1")->setChecked(flags.showGrid);
    for (platform::Chart* chart : {ChartHist, Chart2}) {
        chart->leftAxis().setGridVisible(flags.showGrid);
        chart->bottomAxis().setGridVisible(flags.showGrid);
    }
    ApplySeriesVisibility();
}

// The flag is taken from the button's new checked state, and NarisiHist then mirrors it into the
// matching menu item and the series.
void THistForm::ToolToggle(const char* button, bool HistogramFlags::*flag) {
    Hist.flags.*flag = ToolButton(button)->isChecked();
    NarisiHist();
}

void THistForm::sbBarPlotClick() {
    ToolToggle("sbBarPlot", &HistogramFlags::showBars);
}

void THistForm::sbLinePlotClick() {
    ToolToggle("sbLinePlot", &HistogramFlags::showLine);
}

void THistForm::sbGaussPlotClick() {
    ToolToggle("sbGaussPlot", &HistogramFlags::showGauss);
}

void THistForm::sbStatPlotClick() {
    ToolToggle("sbStatPlot", &HistogramFlags::showStatistics);
}

void THistForm::sbTableClick() {
    ToolToggle("sbTable", &HistogramFlags::showTable);
}

// ApplyHistogramCommand changes the flags, which then drive every check and series through
// NarisiHist.
void THistForm::GraphCommand(HistogramCommand command) {
    ApplyHistogramCommand(Hist.flags, command);
    NarisiHist();
}

}  // namespace zelt
