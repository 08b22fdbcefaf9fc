// The segmented statistics window: its components, creation, display set, computation and
// drawing, export and reports.
#include "statistics/ui/SegStatForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "analysis/AnalysisAxisRules.h"
#include "analysis/ui/AnalysisChartLooks.h"
#include "model/ParameterCatalogue.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/CommandGuard.h"
#include "platform/QtText.h"
#include "statistics/SegmentedStatisticsExport.h"
#include "statistics/SegmentedStatisticsReport.h"
#include "statistics/SegmentedStatisticsTexts.h"
#include "statistics/ui/SegStatGlyphs.h"
#include "statistics/ui/SegStatReportLayout.h"

namespace zelt {

namespace {

using platform::ChartSeries;
using platform::ColorFromDisplaySet;
using platform::SeriesKind;
using platform::ToQ;

// Describes the window to the frame: two charts, the auto-scale box and two reports in a fixed
// order. The graphs report comes first and the segment table second, which FillReport relies on
// when it treats report 0 as the graphs and any other as the table.
AnalysisWindowTraits SegStatTraits() {
    AnalysisWindowTraits traits;
    traits.kind = Launcher::SegmentedStatistics;
    traits.formName = "SegStatForm";
    traits.caption = kSegStatFormCaption;
    traits.settingsPage = kSegStatSettingsPage;
    traits.chartCount = 2;
    AnalysisReport table;
    table.title = kSegmentedReportTitle;
    table.copiesGraphs = false;
    table.layouts = SegmentTableLayouts();
    table.print = {"SpeedButton3", "Print Segm. Statistics", "PrintForm2", "Print Segm. Statistics",
                   ""};
    table.preview = {"SpeedButton4", "Print Segm. Statistics Preview", "PrintPreview2",
                     "Print Segm. Statistics Preview", ""};
    traits.reports = {GraphsReport(kSegmentedReportTitle, SegmentedGraphsLayouts()), table};
    traits.autoScaleBox = AutoScaleBoxSpec{"CheckSGAuto", "Y AutoScale", true, false};
    return traits;
}

// Series names of the upper and the lower chart.
struct SeriesNames {
    const char *source, *meanPlusSD, *meanPlusMinusSD, *mean, *sd, *marks, *picks;
};
// Entry 0 is used for chart 0 and entry 1 for chart 1; StyleSlots picks entry 0 for graph 1.
constexpr std::array<SeriesNames, 2> kSeriesNames = {{
    {"Series2", "Series3", "Series4", "Series5", "Series6", "Series7", "Series1"},
    {"LineSeries1", "ErrorBarSeries1", "ErrorSeries1", "LineSeries2", "LineSeries3",
     "VolumeSeries1", "PointSeries1"},
}};

// Display-set slots of the window's colours.
constexpr int kBackWallSlot = 101;
constexpr int kPanelSlot = 102;
constexpr int kGradientStartSlot = 103;
constexpr int kGradientDirectionSlot = 104;
constexpr int kMeanColourSlot = 105;
constexpr int kMeanPlusSDColourSlot = 106;
constexpr int kMeanPlusMinusSDColourSlot = 107;
constexpr int kSourceColourSlot = 108;
constexpr int kMarksColourSlot = 109;
constexpr int kAxisLineColourSlot = 111;
constexpr int kAxisColourSlot = 112;
constexpr int kTitleColourSlot = 113;
constexpr int kSDColourSlot = 115;
// Slots 37 to 40 hold on/off values rather than colours; Grid1Click writes 1 or 0 into kGridSlot
// of the active set.
constexpr int kGridSlot = 37;
constexpr int kWiderLinesSlot = 38;
constexpr int kBackWallTransparentSlot = 39;
constexpr int kGradientVisibleSlot = 40;
// Common-set slot: the time axes show hours, minutes and seconds.
constexpr int kHmsTitleSlot = 101;

// Past these counts the points of a series lie closer than its pointers are wide: the pointers
// would only paint a band over the line, so they are left out (the capacity recording has
// 18,000 segments and 187,000 samples).
constexpr int kPointedSegments = 500;
// Compared with the range length divided by the sample step: a 600 s range at 0.5 s steps gives
// 1,200 samples and keeps the pointers, while 187,000 samples hide them.
constexpr double kDottedSamples = 20000;
// Whiskers, bars and marks are drawn at most this many per chart width, grouped so that they
// cover the same pixels as one per segment.
constexpr int kChartColumns = 2000;

// Marks, picks and groups pass inLegend false, so only the five titled series appear in the
// legend.
ChartSeries& AddSeries(platform::Chart& chart, SeriesKind kind, const char* name,
                       const QString& title, bool inLegend = true) {
    ChartSeries& series = chart.addSeries(kind, name);
    series.setTitle(title);
    series.setShowInLegend(inLegend);
    return series;
}

// A set number outside 1..3 falls back to set 1, so 0 or 4 both read set 1. ActiveSetForWriting
// keeps the same rule, so reads and writes reach one set.
QColor SetColour(int slot) {
    const DisplaySet& set = Var.DisplaySets[static_cast<std::size_t>(
        Var.ActiveDisplaySet >= 1 && Var.ActiveDisplaySet <= 3 ? Var.ActiveDisplaySet : 1)];
    return ColorFromDisplaySet(set[static_cast<std::size_t>(slot)]);
}

// A slot outside 1..ParamCount gives an empty row. The length is the smaller of the stored row and
// ResampledCount, with a negative count read as 0: a row of 1,000 with a count of 1,200 gives
// 1,000 values. The span views Var's storage without copying.
std::span<const float> ResampledRow(int32_t slot) {
    if (slot < 1 || slot > ParamCount) return {};
    const BeatArray& row = Var.ResampledSeries[static_cast<std::size_t>(slot)];
    const auto count =
        std::min(row.size(), static_cast<std::size_t>(std::max(0, Var.ResampledCount)));
    return std::span<const float>(row).first(count);
}

}  // namespace

// The Show menu is built before BuildToolButtons, which binds each entry by its menu item name.
// Close's handlers are replaced by one that sets closingWithClose_ for BeforeLeaving.
TSegStatForm::TSegStatForm(QWidget* parent) : TAnalysisFrame(SegStatTraits(), parent) {
    BuildCharts();
    BuildPanel3();
    BuildPanel13();
    BuildShowMenu();
    BuildToolButtons();
    // Clo&se returns to the time diagrams but keeps a shown test for the next window.
    QAction* close = MenuItem("Close1");
    // Drops every connection from the item to this window, so of this window's handlers only the
    // one below runs.
    disconnect(close, &QAction::triggered, this, nullptr);
    connect(close, &QAction::triggered, this, platform::Guarded([this] {
                closingWithClose_ = true;
                Timedomainplot1Click();
            }));
}

// Each chart gets seven series in the same order, and its mouse events are forwarded with its
// index 0 or 1. Only chart 0 gets the group series: down triangles whose marks carry the texts
// that DrawGroupMarks passes.
void TSegStatForm::BuildCharts() {
    ChartEBars = new platform::Chart(Client());
    ChartEBars->setObjectName("ChartEBars");
    Chart2 = new platform::Chart(Client());
    Chart2->setObjectName("Chart2");
    for (int chart = 0; chart < 2; ++chart) {
        platform::Chart& target = *ChartOf(chart);
        const SeriesNames& names = kSeriesNames[static_cast<std::size_t>(chart)];
        ChartSeriesSet& set = series_[static_cast<std::size_t>(chart)];
        set.source = &AddSeries(target, SeriesKind::Line, names.source, "Source");
        set.source->setPointer(platform::PointerStyle::SmallDot, 1);
        set.meanPlusSD = &AddSeries(target, SeriesKind::ErrorBar, names.meanPlusSD, "Mean + SD");
        set.meanPlusMinusSD =
            &AddSeries(target, SeriesKind::Error, names.meanPlusMinusSD, "Mean \u00b1 SD");
        set.mean = &AddSeries(target, SeriesKind::Line, names.mean, "Mean");
        set.mean->setPointer(platform::PointerStyle::Circle, 3);
        set.sd = &AddSeries(target, SeriesKind::Line, names.sd, "SD");
        set.sd->setPointer(platform::PointerStyle::Rectangle, 3);
        set.marks = &AddSeries(target, SeriesKind::Volume, names.marks, "", false);
        set.picks = &AddSeries(target, SeriesKind::Point, names.picks, "", false);
        set.picks->setPointer(platform::PointerStyle::Rectangle, 2);
        connect(&target, &platform::Chart::mouseMoved, this,
                [this, chart](QPoint position) { Chart2MouseMove(position, chart); });
        connect(&target, &platform::Chart::mouseDown, this,
                [this, chart](Qt::MouseButton button, QPoint position) {
                    Chart2MouseDown(button, position, chart);
                });
    }
    series_[0].groups = &AddSeries(*ChartEBars, SeriesKind::Point, "Series8", "", false);
    series_[0].groups->setPointer(platform::PointerStyle::DownTriangle, 5);
    series_[0].groups->setMarksVisible(true);
    SetCharts(ChartEBars, Chart2);
}

// Later code reaches the label through labels_ by name; a second label of the same name replaces
// the first in the map.
QLabel* TSegStatForm::AddLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    labels_[name] = label;
    return label;
}

// The flag points into flags_, so its controls act on the window's own flags. An entry without a
// button gets an empty name, and one not kept in the common set gets slot -1.
DisplayFlag TSegStatForm::FlagOf(const SegShowEntry& entry) {
    return {entry.button ? entry.button : "", entry.menuItem, entry.inCommonSet ? entry.slot : -1,
            &flags_[static_cast<std::size_t>(entry.flag)]};
}

// Buttons exist only for entries that name one, but every entry is bound. Grid goes through
// Grid1Click, which stores the grid setting before redrawing; all other entries just redraw.
void TSegStatForm::BuildToolButtons() {
    for (const SegShowEntry& entry : kSegShowEntries)
        if (entry.button) AddToggleButton(entry.button, entry.buttonHint, ShowFlagIcon(entry.flag));
    for (const SegShowEntry& entry : kSegShowEntries)
        BindDisplayFlag(FlagOf(entry), entry.flag == SegShow::Grid
                                           ? std::function<void()>([this] { Grid1Click(); })
                                           : std::function<void()>([this] { NarisiGraf(); }));
    connect(
        AddToggleButton("sbValues", "Measurement ON/OFF", SegStatIcon(SegStatGlyph::Measurement)),
        &QAbstractButton::clicked, this, platform::Guarded(this, &TSegStatForm::sbValuesClick));
    connect(AddToggleButton("sbtTest", "t-test ON/OFF", SegStatIcon(SegStatGlyph::TTest)),
            &QAbstractButton::clicked, this, platform::Guarded(this, &TSegStatForm::sbtTestClick));
}

// A separator goes before the Grid item. Items get no handler here; BuildToolButtons binds them
// afterwards.
void TSegStatForm::BuildShowMenu() {
    QMenu& show = *AddDisplayMenu("&Show", "Show1");
    for (const SegShowEntry& entry : kSegShowEntries) {
        if (entry.flag == SegShow::Grid) show.addSeparator();
        AddMenuItem(show, entry.menuItem, entry.menuCaption, {}, nullptr);
    }
}

// Resets both pick modes, hides the readouts and Panel13, and computes the statistics.
// drawingEnabled_ is set last: NarisiGraf returns at once until then, so nothing is drawn before
// the statistics exist.
void TSegStatForm::CreationSteps() {
    const platform::BusyCursor busy;
    measurementMode_ = tTestMode_ = false;
    ShowReadoutLabels(false);
    labels_["Labelnear"]->clear();
    labels_["LabelTime"]->clear();
    Panel13->hide();
    // The statistics come first, so the first drawing shows this range.
    outcomes_ = RecomputeSegmentedStatistics();
    ShowOnlyMatchingTest(SegTTest, CurrentTTestContext(Var));
    drawingEnabled_ = true;
}

DisplaySet& TSegStatForm::ActiveSetForWriting() {
    const int set = Var.ActiveDisplaySet;
    return Var.DisplaySets[static_cast<std::size_t>(set >= 1 && set <= 3 ? set : 1)];
}

// Every x value goes through this, so series, marks and the bottom range share one time scale.
double TSegStatForm::X(double seconds) const {
    return TimeAxisValue(seconds, Var.HmsAxis != 0);
}

// Takes a 1-based graph, unlike the 0-based chart of ApplyAxes and DrawChart, so graph 1 picks the
// names of entry 0. The grid and the axis share kAxisColourSlot, and only the four segment series
// widen.
std::optional<ChartStyleSlots> TSegStatForm::StyleSlots(int graph) const {
    ChartStyleSlots style;
    style.background = kPanelSlot;
    style.gradientVisible = kGradientVisibleSlot;
    style.gradientStart = kGradientStartSlot;
    style.gradientDirection = kGradientDirectionSlot;
    style.backWall = kBackWallSlot;
    style.backWallTransparent = kBackWallTransparentSlot;
    style.grid = kAxisColourSlot;
    style.axis = kAxisColourSlot;
    style.axisLine = kAxisLineColourSlot;
    style.title = kTitleColourSlot;
    style.widerLine = kWiderLinesSlot;
    // The segment series widen; the source and the marks keep their width.
    const SeriesNames& names = kSeriesNames[graph == 1 ? 0 : 1];
    style.widenedSeries = {names.meanPlusSD, names.meanPlusMinusSD, names.mean, names.sd};
    return style;
}

// Reads the show flags from the active set and the common set and sets each control from them,
// before the looks, the auto-scale box and the axes are applied.
void TSegStatForm::ApplyOwnSettings() {
    const SegShowFlags flags = ReadSegShowFlags(ActiveSet(), Var.CommonSet);
    for (const SegShowEntry& entry : kSegShowEntries)
        ShowDisplayFlag(FlagOf(entry), Shown(flags, entry.flag));
    ApplySeriesLooks();
    // Unticking acts like a click: YAutoScale becomes 0 and the charts are redrawn.
    AutoScaleBox()->setChecked(Var.YAutoScale == 1);
    for (int chart = 0; chart < 2; ++chart) ApplyAxes(chart);
}

// The axes are set again first, because ApplyAxes passes the new YAutoScale to the left axis
// before the redraw.
void TSegStatForm::AutoScaleChanged(bool) {
    for (int chart = 0; chart < 2; ++chart) ApplyAxes(chart);
    NarisiGraf();
}

// Picks take the mean colour, so the pick points look like the mean line; each error series uses
// one slot for both its line and its error colour.
void TSegStatForm::ApplySeriesLooks() {
    for (ChartSeriesSet& set : series_) {
        set.source->setColor(SetColour(kSourceColourSlot));
        set.source->setPointerColors(SetColour(kSourceColourSlot), SetColour(kSourceColourSlot));
        set.meanPlusSD->setColor(SetColour(kMeanPlusSDColourSlot));
        set.meanPlusSD->setErrorColor(SetColour(kMeanPlusSDColourSlot));
        set.meanPlusMinusSD->setColor(SetColour(kMeanPlusMinusSDColourSlot));
        set.meanPlusMinusSD->setErrorColor(SetColour(kMeanPlusMinusSDColourSlot));
        set.mean->setColor(SetColour(kMeanColourSlot));
        set.sd->setColor(SetColour(kSDColourSlot));
        set.marks->setColor(SetColour(kMarksColourSlot));
        set.picks->setColor(SetColour(kMeanColourSlot));
    }
}

// chart is 0-based, while ApplyValueAxis gets the 1-based graph chart + 1. The bottom axis format
// follows HmsAxis, but its title follows the common set's kHmsTitleSlot, so these are two separate
// settings.
void TSegStatForm::ApplyAxes(int chart) {
    platform::Chart& target = *ChartOf(chart);
    const bool hms = Var.HmsAxis != 0;
    platform::ChartAxis& bottom = target.bottomAxis();
    ApplyTimeAxis(bottom, hms);
    bottom.setTitle(TimeAxisTitle(Var.CommonSet[kHmsTitleSlot] != 0));
    bottom.setRange(X(Var.RangeStart), X(Var.RangeEnd));
    platform::ChartAxis& left = target.leftAxis();
    ApplyValueAxis(left, chart + 1, ChannelOf(chart), Var.YAutoScale == 1, 0, 0);
    left.setLabelsSize(40);
    left.setTitleSize(10);
    target.setTitle(ToQ(AnalysisTitleLine(Var.RangeStart, Var.RangeEnd, TitleStyle::EndUnitOnly)));
}

// The grid flag is stored as 1 or 0 in the active display set before the redraw.
void TSegStatForm::Grid1Click() {
    ActiveSetForWriting()[kGridSlot] = Shown(flags_, SegShow::Grid) ? 1 : 0;
    NarisiGraf();
}

// The t-test is reset only when ResetForChannels reports a channel change, which drops its texts
// and the group marks. Data are collected before the redraw, because DrawChart and FillPickPoints
// read data_.
void TSegStatForm::NarisiClick() {
    for (int chart = 0; chart < 2; ++chart) ApplyAxes(chart);
    if (ResetForChannels(SegTTest, Var.Channel1, Var.Channel2)) {
        ResetTTestTexts();
        series_[0].groups->clear();
    }
    IzracunajGraf();
    NarisiGraf();
}

// Collects data_ from outcomes_, which were computed at creation, then sets the index texts and
// fills both charts' series.
void TSegStatForm::IzracunajGraf() {
    data_ = CollectSegmentedStatistics(Var, outcomes_);
    ShowIndexTexts();
    for (int chart = 0; chart < 2; ++chart) FillSeries(chart);
}

void TSegStatForm::FillSeries(int chart) {
    ChartSeriesSet& set = series_[static_cast<std::size_t>(chart)];
    const std::span<const float> source = ResampledRow(ChannelOf(chart));
    std::vector<double> x(source.size()), y(source.size());
    for (std::size_t k = 0; k < source.size(); ++k) {
        x[k] = X(static_cast<double>(k + 1) * Var.SampleStep);
        y[k] = source[k];
    }
    set.source->setData(x, y);
    set.source->setPointerVisible((Var.RangeEnd - Var.RangeStart) / Var.SampleStep <=
                                  kDottedSamples);

    const SegmentedChannel& channel = data_.channels[static_cast<std::size_t>(chart)];
    std::vector<double> middles, low, high, upper;
    if (channel.computed)
        for (int32_t segment = 0; segment < data_.SegmentCount(); ++segment) {
            const auto s = static_cast<std::size_t>(segment);
            middles.push_back(X(data_.Middle(segment)));
            low.push_back(channel.mean[s] - channel.sd[s]);
            high.push_back(channel.mean[s] + channel.sd[s]);
        }
    const double from = X(Var.RangeStart), to = X(Var.RangeEnd);
    std::vector<double> columnX, barTop, barError, whiskerMiddle, whiskerError;
    // Segments are grouped into at most kChartColumns columns over the range. Each bar stands at
    // lowMax with an error of highMax minus lowMax, so it reaches highMax: 820 and 860 give a bar
    // at 820 with error 40.
    for (const SegmentColumn& column :
         SegmentColumns(middles, channel.mean, high, from, to, kChartColumns)) {
        columnX.push_back(column.x);
        barTop.push_back(column.lowMax);
        barError.push_back(column.highMax - column.lowMax);
    }
    set.meanPlusSD->setData(columnX, barTop, barError);
    columnX.clear();
    // Each whisker is centred between lowMin and highMax with half their distance as its error, so
    // it spans both: 750 and 860 give centre 805 and error 55.
    for (const SegmentColumn& column :
         SegmentColumns(middles, low, high, from, to, kChartColumns)) {
        columnX.push_back(column.x);
        whiskerMiddle.push_back((column.lowMin + column.highMax) / 2);
        whiskerError.push_back((column.highMax - column.lowMin) / 2);
    }
    set.meanPlusMinusSD->setData(columnX, whiskerMiddle, whiskerError);
    set.mean->setData(middles, channel.mean);
    set.sd->setData(middles, channel.sd);
    // Pointers on the mean, SD and pick series show only up to 500 segments.
    const bool pointed = data_.SegmentCount() <= kPointedSegments;
    for (ChartSeries* series : {set.mean, set.sd, set.picks}) series->setPointerVisible(pointed);
}

// Picks hold the segment means only in measurement or t-test mode and only for a computed channel;
// otherwise they are cleared. Leaving both modes also resets nearest_ to -1.
void TSegStatForm::FillPickPoints() {
    const bool filled = measurementMode_ || tTestMode_;
    for (int chart = 0; chart < 2; ++chart) {
        ChartSeries& picks = *series_[static_cast<std::size_t>(chart)].picks;
        const SegmentedChannel& channel = data_.channels[static_cast<std::size_t>(chart)];
        if (!filled || !channel.computed) {
            picks.clear();
            continue;
        }
        std::vector<double> middles;
        for (int32_t segment = 0; segment < data_.SegmentCount(); ++segment)
            middles.push_back(X(data_.Middle(segment)));
        picks.setData(middles, channel.mean);
    }
    if (!filled) nearest_ = -1;
}

// Does nothing until CreationSteps enables drawing. The show flags are written back to the active
// set and the common set on every redraw. Picks are refilled before ShowNearestCircles, which runs
// after nearest_ may have been reset.
void TSegStatForm::NarisiGraf() {
    if (!drawingEnabled_) return;
    const platform::BusyCursor busy;
    StoreSegShowFlags(flags_, ActiveSetForWriting(), Var.CommonSet);
    FillPickPoints();
    for (int chart = 0; chart < 2; ++chart) DrawChart(chart);
    // One time axis over the other, whatever the widths of the value labels.
    const std::array<platform::Chart*, 2> charts = {ChartEBars, Chart2};
    platform::AlignPlotAreas(charts);
    ShowTTestValues();
    ShowNearestCircles();
}

// The left axis becomes automatic when YAutoScale is 1, takes the fixed scale when there is one,
// and otherwise keeps what ApplyAxes set. Without a value range the marks are cleared and nothing
// more is drawn. On chart 0 with the test shown, group marks sit a twentieth below the top: a
// range of 600..1000 gives 980.
void TSegStatForm::DrawChart(int chart) {
    platform::Chart& target = *ChartOf(chart);
    ChartSeriesSet& set = series_[static_cast<std::size_t>(chart)];
    const bool grid = Shown(flags_, SegShow::Grid);
    target.leftAxis().setGridVisible(grid);
    target.bottomAxis().setGridVisible(grid);
    set.source->setActive(Shown(flags_, SegShow::Source));
    set.meanPlusSD->setActive(Shown(flags_, SegShow::MeanPlusSD));
    set.meanPlusMinusSD->setActive(Shown(flags_, SegShow::MeanPlusMinusSD));
    set.mean->setActive(Shown(flags_, SegShow::Mean));
    set.sd->setActive(Shown(flags_, SegShow::SD));
    set.marks->setActive(Shown(flags_, SegShow::SegmentMarks));

    const SegmentedChannel& channel = data_.channels[static_cast<std::size_t>(chart)];
    const bool automatic = Var.YAutoScale == 1;
    const std::optional<AxisRange> fixed =
        FixedParameterScale(Var, Var.InputFormat, ChannelOf(chart));
    const std::optional<ValueRange> range = SegmentValueRange(
        SegmentChartExtents(ResampledRow(ChannelOf(chart)), channel.mean, channel.sd), flags_,
        automatic, fixed ? fixed->minimum : 0, fixed ? fixed->maximum : 0);
    platform::ChartAxis& left = target.leftAxis();
    if (automatic)
        left.setAutomatic(true);
    else if (fixed)
        left.setRange(fixed->minimum, fixed->maximum);
    if (!range) {
        set.marks->clear();
        return;
    }
    const AutomaticAxisStep step = AutomaticStep(range->bottom, range->top);
    left.setIncrement(step.increment);
    left.setValueFormat(step.labelFormat);
    DrawSegmentMarks(chart, range->top);
    if (chart == 0 && SegTTest.TTestShown == 1)
        DrawGroupMarks(range->top - (range->top - range->bottom) / 20);
}

// Marks fall every grid step from 0 through RecordDuration: a 300 s step over 1,000 s gives 0,
// 300, 600 and 900, and a step of 0 or less gives none. All marks stand at the top of the range.
void TSegStatForm::DrawSegmentMarks(int chart, double top) {
    std::vector<double> x;
    const int32_t step = data_.grid.step;
    if (step > 0)
        for (double t = 0; t <= Var.RecordDuration; t += step) x.push_back(X(t));
    x = MarkColumns(x, X(Var.RangeStart), X(Var.RangeEnd), kChartColumns);
    series_[static_cast<std::size_t>(chart)].marks->setData(x, std::vector<double>(x.size(), top));
}

// The series is cleared first so an old group never stays; a group index outside 0..SegmentCount-1
// draws no triangle.
void TSegStatForm::DrawGroupMarks(double y) {
    ChartSeries& groups = *series_[0].groups;
    groups.clear();
    groups.setActive(true);
    const int32_t count = data_.SegmentCount();
    if (SegTTest.TTestGroup1 >= 0 && SegTTest.TTestGroup1 < count)
        groups.addPoint(X(data_.Middle(SegTTest.TTestGroup1)), y, "Group 1");
    if (SegTTest.TTestGroup2 >= 0 && SegTTest.TTestGroup2 < count)
        groups.addPoint(X(data_.Middle(SegTTest.TTestGroup2)), y, "Group 2");
}

// Row 0 of names fills chart 0's labels and row 1 the labels ending in 2; the columns are fitted
// after the texts change.
void TSegStatForm::ShowIndexTexts() {
    labels_["LabelNo"]->setText(ToQ(SegmentCountText(data_)));
    const char* names[2][3] = {{"LabelSD", "LabelIndex", "LabelSDA"},
                               {"LabelSD2", "LabelIndex2", "LabelSDA2"}};
    for (int chart = 0; chart < 2; ++chart) {
        const SegmentIndexTexts texts = IndexTexts(data_, chart);
        labels_[names[chart][0]]->setText(ToQ(texts.sdann));
        labels_[names[chart][1]]->setText(ToQ(texts.sdnnIndex));
        labels_[names[chart][2]]->setText(ToQ(texts.sdasd));
    }
    FitValueColumns();
}

std::optional<TextExportFormat> TSegStatForm::ExportFormat() const {
    return TextExportFormat{kSegmentedExportFilter, kSegmentedExportExtension};
}

// Asks both charts to repaint, then writes data_ and the t-test state to the file.
void TSegStatForm::WriteTextExport(const std::string& path, int) {
    ChartEBars->update();
    Chart2->update();
    WriteSegmentedStatisticsExport(path, data_, SegTTest);
}

void TSegStatForm::FillReport(int report, platform::ReportLayout& layout) {
    if (report == 0)
        FillSegmentedGraphsReport(layout, data_, SegTTest, Var);
    else
        FillSegmentTableReport(layout, data_, Var);
}

// The flag is cleared after every leave, so a later exit by any other road drops the test again.
void TSegStatForm::BeforeLeaving() {
    // Close keeps a shown test for the next window; every other road out drops it.
    if (!closingWithClose_) LeaveSegmentedWindow(SegTTest);
    closingWithClose_ = false;
}

}  // namespace zelt
