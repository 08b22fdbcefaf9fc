/*
 * Gives the spectrum windows their shared frame: two charts, each with band-area series under a
 * spectrum line and a band table; a value panel of ratio labels; and menu, tool-bar and dialog
 * commands. The window class, such as TFFTAnForm, supplies ShowState, ComputeGraph, FillSeries,
 * ShowTexts, GrafAxe, BandsOf and ShowReadout. Every command ends in RedrawBoth, which runs
 * NarisiFFT for graph 1 and then graph 2, taking each from state to computation, series, texts,
 * axes and tables. Graph and band numbers start at 1 and index the arrays directly. showingState_
 * stops control handlers from acting while the code sets the controls itself. Mouse moves draw a
 * cross cursor and read-out on both charts, and dragged band tables store their place in the
 * common set.
 */
#include "spectral/ui/SpectralWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/AnalysisAxisRules.h"
#include "platform/BusyCursor.h"
#include "platform/Chart.h"
#include "platform/ChartSeries.h"
#include "platform/Colors.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "platform/TextFit.h"
#include "spectral/FftExport.h"
#include "spectral/FftTexts.h"
#include "spectral/ui/AreaDlgForm.h"
#include "spectral/ui/SpectralDialogs.h"
#include "statistics/BeatStatistics.h"

namespace zelt {

namespace {

constexpr int kPanel3Width = 170;

// Turns an int graph or band number into an array index.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

TSpectralWindow::TSpectralWindow(const AnalysisWindowTraits& traits, SpectralWindowSpec spec,
                                 QWidget* parent)
    : TAnalysisFrame(traits, parent), spec_(std::move(spec)) {}

void TSpectralWindow::BuildCharts(const SpectrumSeriesMaker& addSpectrumSeries) {
    for (int g = 1; g <= 2; ++g) {
        auto* chart = new platform::Chart(Client());
        // The upper chart's name comes from the spec; the lower one is always "Chart2".
        chart->setObjectName(g == 1 ? spec_.chartName : "Chart2");
        GraphSeries& s = series_[At(g)];
        // The band areas lie under the spectrum.
        for (int b = 1; b <= BandCount; ++b)
            s.areas[At(b)] =
                &chart->addSeries(platform::SeriesKind::Area, spec_.areaNames[At(g)][At(b)]);
        // The caller's maker adds the spectrum series only after the areas, and it is kept as the
        // graph's line.
        s.line = addSpectrumSeries(g, *chart);
        chart->bottomAxis().setTitle(kFftFrequencyAxisTitle);
        connect(chart, &platform::Chart::mouseMoved, this,
                [this, chart](QPoint position) { ChartMouseMove(*chart, position); });
        connect(chart, &platform::Chart::mouseLeft, this, [this] {
            EraseCross();
            ClearReadout();
        });
        (g == 1 ? chart1_ : Chart2) = chart;
        grids[At(g)] = MakeBandGrid(chart, spec_.gridNames[At(g)], this);
    }
    // SetCharts runs only once both charts exist.
    SetCharts(chart1_, Chart2);
}

QVBoxLayout& TSpectralWindow::BuildValuePanel() {
    Panel3 = new QWidget(Client());
    Panel3->setObjectName("Panel3");
    // 170 is the minimum panel width; LayOut and FitValuePanel widen it when values need more.
    Panel3->resize(kPanel3Width, 400);
    auto* layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    return *layout;
}

void TSpectralWindow::AddRatioRows(QVBoxLayout& layout) {
    for (int g = 1; g <= 2; ++g)
        ratioLabels[At(g)] = AddRatioLabels(Panel3, layout, g, spec_.ratioCaptions);
    layout.addStretch();
}

QAction* TSpectralWindow::AddItem(QMenu& menu, const char* name, const QString& caption,
                                  bool checkable, std::function<void()> handler) {
    QAction* added = AddMenuItem(menu, name, caption, {}, std::move(handler));
    added->setCheckable(checkable);
    return added;
}

void TSpectralWindow::AddIndexEdit(const char* hint, int maximum) {
    SpinEdit1 = AddToolSpinEdit("SpinEdit1", hint, 1, maximum, 1, 10);
    // The guard keeps ShowIndex's own setValue from storing the index and redrawing.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, platform::Guarded([this](int value) {
                if (!showingState_) SpinEdit1Change(value);
            }));
}

void TSpectralWindow::OnClick(QAbstractButton* button, const std::function<void(bool)>& handler) {
    connect(button, &QAbstractButton::clicked, this, platform::Guarded(handler));
}

void TSpectralWindow::CreationSteps() {
    SpinEdit1->hide();
}

void TSpectralWindow::CreationFinished() {
    SpinEdit1->show();
}

std::optional<ChartStyleSlots> TSpectralWindow::StyleSlots(int) const {
    return spec_.style;
}

void TSpectralWindow::ApplyOwnSettings() {
    ReadCommonSet();
    const DisplaySet& set = ActiveSet();
    // The cursor colour is the XOR of the cursor slot and the back-wall slot. DrawCross works it
    // out again before each cross.
    Var.CursorPenColor = set[At(spec_.cursorColour)] ^ set[At(spec_.backWall)];
    ApplySeriesLooks();
    ColourValuePanel(platform::ColorFromDisplaySet(set[At(spec_.style.background)]));
    for (platform::Chart* chart : {chart1_, Chart2})
        chart->bottomAxis().setTitle(kFftFrequencyAxisTitle);
    // The index and the state are shown last, after the looks they depend on are in place.
    ShowIndex();
    ShowState();
}

void TSpectralWindow::ApplySeriesLooks() {
    const DisplaySet& set = ActiveSet();
    for (int g = 1; g <= 2; ++g) {
        GraphSeries& s = series_[At(g)];
        s.line->setColor(platform::ColorFromDisplaySet(set[At(spec_.lineColour)]));
        s.line->setLineWidth(set[At(spec_.wideLine)] == 1 ? 2 : 1);
        ApplyBandAreaLooks(s.areas, set, spec_.areaColours, spec_.areaBrushes);
    }
    ApplyOwnSeriesLooks(set);
}

// The value panel beside the charts takes their panel colour, its texts white on a dark one
// (the Presentation set's) and black on a light one.
void TSpectralWindow::ColourValuePanel(const QColor& colour) {
    QPalette palette = Panel3->palette();
    palette.setColor(QPalette::Window, colour);
    // A dark panel colour gets white text: black has lightness 0, which is below 128, so its text
    // is white.
    palette.setColor(QPalette::WindowText, colour.lightness() < 128 ? Qt::white : Qt::black);
    Panel3->setPalette(palette);
    // Without auto-fill the Window colour set in the palette would not be painted.
    Panel3->setAutoFillBackground(true);
}

void TSpectralWindow::ShowIndex() {
    // Raising the flag keeps SpinEdit1's change handler from storing and redrawing.
    showingState_ = true;
    SpinEdit1->setValue(IndexValue());
    showingState_ = false;
}

void TSpectralWindow::AfterDisplaySetChange() {
    RedrawBoth();
}

void TSpectralWindow::NarisiFFT(int graph) {
    // The busy cursor lasts until the function returns.
    const platform::BusyCursor busy;
    // ShowState runs first, so the controls and the common set match the state being drawn.
    ShowState();
    AnalysisBeatRange();
    ComputeGraph(graph);
    FillSeries(graph);
    ShowTexts();
    GrafAxe();
    ShowTables();
    const GraphBands shown = BandsOf(graph);
    ShowRatioTexts(ratioLabels[At(graph)], shown.ratios);
    // The panel may grow or shrink here, since the ratio texts just changed.
    FitValuePanel(true);
    ShowBandTable(graph, shown.bands, shown.absHeading);
    // Both charts are updated even though only one graph was recomputed.
    chart1_->update();
    Chart2->update();
}

void TSpectralWindow::RedrawBoth() {
    // The per-window steps, including ShowState and GrafAxe, run once for each graph.
    NarisiFFT(1);
    NarisiFFT(2);
}

void TSpectralWindow::LayOut() {
    // The value panel grows for values wider than it, so every digit shows.
    Panel3->resize(platform::WidthShowingAll(*Panel3, kPanel3Width), Panel3->height());
    TAnalysisFrame::LayOut();
    SizeSpectrumValueAxes({chart1_, Chart2});
    // Clearing the moved flags lets PlaceBandGrids put even tables the user pressed on back beside
    // their plots.
    gridMoved_ = {};
    AlignCharts();
}

// The cross and the read-out take one pixel for one frequency on both charts, so their plot
// areas line up whatever width their value labels need. The plot areas move with the labels,
// so the tables follow them.
void TSpectralWindow::AlignCharts() {
    platform::Chart* const charts[] = {chart1_, Chart2};
    platform::AlignPlotAreas(charts);
    PlaceBandGrids();
}

void TSpectralWindow::PlaceBandGrids() {
    for (int g = 1; g <= 2; ++g)
        if (!gridMoved_[At(g)]) PlaceBandGrid(*grids[At(g)], Graph(g)->plotRect());
}

std::optional<TextExportFormat> TSpectralWindow::ExportFormat() const {
    return TextExportFormat{spec_.exportFilter, kFftExportExtension, spec_.exportFilterSlot};
}

void TSpectralWindow::ShowViewState() {
    const SpectralViewState& view = View();
    // The view flags go into the common set before the controls change. std::exchange restores the
    // earlier flag, so a call from ShowState leaves it raised.
    Var.CommonSet[spectralslot::ShowAreas] = view.showAreas ? 1 : 0;
    Var.CommonSet[At(spec_.view.normalized)] = view.normalized ? 1 : 0;
    const bool wasShowing = std::exchange(showingState_, true);
    sbAreaPlot->setChecked(view.showAreas);
    SetChecked(MenuItem("View2"), view.showAreas);
    sbNU->setChecked(view.normalized);
    SetChecked(MenuItem("Units1"), view.normalized);
    resultsButton_->setChecked(view.showResults);
    SetChecked(MenuItem("Results1"), view.showResults);
    showingState_ = wasShowing;
}

platform::ChartSeries& TSpectralWindow::Line(int graph) const {
    return *series_[At(graph)].line;
}

void TSpectralWindow::ClearGraph(int graph) {
    GraphSeries& s = series_[At(graph)];
    s.line->clear();
    for (int b = 1; b <= BandCount; ++b) {
        platform::ChartSeries* area = s.areas[At(b)];
        area->clear();
        // The areas stay inactive until FillBandAreas turns them back on.
        area->setActive(false);
    }
}

void TSpectralWindow::FillBandAreas(
    int graph, const BandPowers& bands,
    const std::function<std::vector<std::pair<double, double>>(int)>& points) {
    for (int b = 1; b <= BandCount; ++b) {
        platform::ChartSeries* area = series_[At(graph)].areas[At(b)];
        for (const auto& [f, value] : points(b)) area->addPoint(f, value);
        // Points are added for every band. An area is shown only when areas are on and its band is
        // enabled.
        area->setActive(View().showAreas && bands.bands[At(b)].enabled);
    }
}

void TSpectralWindow::ShowChartTitles(int spectrumType, bool normalized, int32_t points) {
    const int format = Var.InputFormat;
    chart1_->leftAxis().setTitle(
        platform::ToQ(FftValueAxisTitle(format, Var.Channel1, spectrumType, normalized)));
    Chart2->leftAxis().setTitle(
        platform::ToQ(FftValueAxisTitle(format, Var.Channel2, spectrumType, normalized)));
    // Only the upper chart carries the overall title.
    chart1_->setTitle(platform::ToQ(FftChartTitle(Var.RangeStart, points, Var.SampleStep)));
}

void TSpectralWindow::SetAxes(double xMin, double xMax, const FormatParamTable& minTable,
                              const FormatParamTable& maxTable, bool valuesAutomatic, bool grid) {
    for (int g = 1; g <= 2; ++g) {
        platform::Chart* chart = g == 1 ? chart1_ : Chart2;
        platform::ChartAxis& bottom = chart->bottomAxis();
        // The tick step is a tenth of the span, so 0 to 0.5 Hz gives 0.05 Hz steps.
        bottom.setScale({false, xMin, xMax, (xMax - xMin) / 10});
        bottom.setValueFormat(AutomaticStep(xMin, xMax).labelFormat);
        const int slot = g == 1 ? Var.Channel1 : Var.Channel2;
        platform::ChartAxis& left = chart->leftAxis();
        // For a channel outside the catalogue, the left scale keeps whatever it had before.
        if (InCatalogue(Var.InputFormat, slot)) {
            const auto index = At(FormatIndex(Var.InputFormat, slot));
            const double minimum = minTable[index], maximum = maxTable[index];
            left.setScale({false, minimum, maximum, (maximum - minimum) / 10});
            left.setValueFormat(AutomaticStep(minimum, maximum).labelFormat);
        }
        // The automatic setting overrides the table limits just set, with no fixed increment and a
        // fixed label format.
        if (valuesAutomatic) {
            left.setAutomatic(true);
            left.setIncrement(0);
            left.setValueFormat("###0.###");
        }
        left.setGridVisible(grid);
        bottom.setGridVisible(grid);
    }
    SetChecked(MenuItem("Grid1"), grid);
    // Scales change the width of the value labels, so the plot areas are aligned again.
    AlignCharts();
}

void TSpectralWindow::ShowBandTable(int graph, const BandPowers& bands,
                                    const std::string& absHeading) {
    QTableWidget& grid = *grids[At(graph)];
    ShowBandGrid(grid, BandTableCells(bands, BandLimitsOf(Var), absHeading));
    // The grids are placed again because the table's size may have changed.
    PlaceBandGrids();
}

void TSpectralWindow::ShowTables() {
    const bool shown = View().showResults;
    // The flag is written to the common set as 1 or 0.
    Var.CommonSet[At(spec_.view.showResults)] = shown ? 1 : 0;
    for (int g = 1; g <= 2; ++g) grids[At(g)]->setVisible(shown);
}

void TSpectralWindow::SetNormalized(bool normalized) {
    View().normalized = normalized;
    RedrawBoth();
}

void TSpectralWindow::SetShowAreas(bool shown) {
    View().showAreas = shown;
    RedrawBoth();
}

void TSpectralWindow::Grid1Click() {
    // The value toggles between 0 and 1; any value other than 1 becomes 1.
    Var.SpectrumGridShown = Var.SpectrumGridShown == 1 ? 0 : 1;
    Var.CommonSet[spectralslot::Grid] = Var.SpectrumGridShown;
    RedrawBoth();
}

void TSpectralWindow::Results1Click() {
    View().showResults = !View().showResults;
    RedrawBoth();
}

void TSpectralWindow::ResultsButtonClick() {
    // The button shows or hides the tables only, with no recomputation.
    View().showResults = resultsButton_->isChecked();
    SetChecked(MenuItem("Results1"), View().showResults);
    ShowTables();
}

void TSpectralWindow::StoreIndex(int value) {
    IndexValue() = value;
    // The index is kept both in the window and in its common-set slot.
    Var.CommonSet[At(spec_.indexSlot)] = value;
}

void TSpectralWindow::SpinEdit1Change(int value) {
    StoreIndex(value);
    RedrawBoth();
}

void TSpectralWindow::SeyIndex1Click() {
    TSmDlgForm& dialog = SmoothIndexDialog(this);
    dialog.load(spec_.indexCaption, spec_.indexLabel, IndexValue());
    if (platform::Dialogs().exec(dialog) == QDialog::Accepted) {
        StoreIndex(dialog.value());
        ShowIndex();
    }
    // Both graphs are redrawn even when the dialog was cancelled.
    RedrawBoth();
}

void TSpectralWindow::AreaLimitsClick() {
    EditBandLimits(this, spec_.bandKind, View().nuLowLimit);
    RedrawBoth();
}

void TSpectralWindow::ChartMouseMove(const platform::Chart& chart, QPoint position) {
    EraseCross();
    // Each chart asks its own plot rectangle: the upper chart's title puts its plot lower in
    // the chart than the lower one's, whose foot ends it higher.
    if (!chart.plotRect().contains(position)) {
        ClearReadout();
        return;
    }
    DrawCross(chart, position);
    // The x value of the pixel is the frequency handed to the read-out.
    ShowReadout(chart.pixelToValue(QPointF(position)).x());
    // During mouse moves the panel may grow but never shrinks.
    FitValuePanel(false);
}

void TSpectralWindow::FitValuePanel(bool shrink) {
    // Laying out again puts the band tables back in place, so only a change of width does.
    const int width = platform::WidthShowingAll(*Panel3, kPanel3Width);
    // With the panel at 170 px and 185 needed, LayOut runs. With 160 needed, it runs only when
    // shrink is true.
    if (width > Panel3->width() || (shrink && width < Panel3->width())) LayOut();
}

void TSpectralWindow::ClearReadout() {
    for (QLabel* label : readouts_) label->clear();
}

void TSpectralWindow::DrawCross(const platform::Chart& under, QPoint position) {
    const DisplaySet& set = ActiveSet();
    Var.CursorPenColor = set[At(spec_.cursorColour)] ^ set[At(spec_.backWall)];
    const QPen pen(platform::ColorFromDisplaySet(Var.CursorPenColor), 1,
                   static_cast<Qt::PenStyle>(std::clamp(Var.CursorPenStyle, 0, 5) + 1));
    const bool horizontal = Var.CommonSet[spectralslot::CrossHorizontal] == 1;
    for (platform::Chart* chart : {chart1_, Chart2})
        chart->showCrossCursor(position, pen, horizontal && chart == &under);
    Var.CursorX = position.x();
    Var.CursorY = position.y();
}

void TSpectralWindow::EraseCross() {
    for (platform::Chart* chart : {chart1_, Chart2}) chart->hideCrossCursor();
    // A CursorX of -1 marks that no cross is shown.
    Var.CursorX = -1;
}

bool TSpectralWindow::eventFilter(QObject* watched, QEvent* event) {
    for (int g = 1; g <= 2; ++g)
        if (event->type() == QEvent::MouseButtonPress && grids[At(g)] &&
            watched == grids[At(g)]->viewport())
            gridMoved_[At(g)] = true;
    bool handled = false;
    platform::RunGuarded([&] {
        // The drag helper erases the cross as a table is dragged and stores the table's new place
        // in the common set.
        handled = drag_.handle(
            watched, event, {grids[1], grids[2]}, [this] { EraseCross(); },
            [this](QPoint place) {
                Var.CommonSet[At(spec_.tableLeft)] = place.x();
                Var.CommonSet[At(spec_.tableTop)] = place.y();
            });
    });
    // Events the drag helper leaves unhandled go on to the base frame's filter.
    return handled || TAnalysisFrame::eventFilter(watched, event);
}

}  // namespace zelt
