// The Poincare plot window: its components, commands, layout, export and report.
#include "statistics/ui/ScatForm.h"

#include <qcustomplot.h>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <algorithm>

#include "platform/Chart.h"
#include "platform/PanelScrollArea.h"
#include "platform/QtText.h"
#include "platform/WrappingLabel.h"
#include "statistics/PoincareLayout.h"
#include "statistics/PoincareReport.h"
#include "statistics/ui/ScatReportLayout.h"
#include "statistics/ui/ScatToolIcons.h"

namespace zelt {

using platform::ChartSeries;
using platform::SeriesKind;
using platform::ToQ;

namespace {

constexpr const char* kScatFormCaption = "Poincare Plot";
constexpr int kValueRowHeight = 19;
// Three columns of six rows: the spreads, the ranges, the ratios with the cursor read-out.
constexpr int kValueRows = 6;
constexpr int kValueColumns = 3;
constexpr int kValuePanelHeight = kValueRows * kValueRowHeight + 8;
// The values below the charts take at most this part of the button column's height (or their
// designed height, if more); taller values scroll, so the charts keep the rest.
constexpr int kValuePanelShare = 3;

AnalysisWindowTraits ScatTraits() {
    AnalysisWindowTraits traits;
    traits.kind = Launcher::Scatterogram;
    traits.formName = "ScatForm";
    traits.caption = kScatFormCaption;
    traits.settingsPage = kPoincareSettingsPage;
    traits.chartCount = 2;
    traits.reports = {GraphsReport(kScatReportTitle, ScatReportLayouts())};
    AutoScaleBoxSpec autoScale;
    autoScale.name = "CheckSGAuto";
    autoScale.caption = "AutoScale";
    traits.autoScaleBox = autoScale;
    return traits;
}

// Series names of each graph, in the order they are added (later ones drawn on top).
struct SeriesNames {
    const char* points;
    const char* identity;
    const char* cross;
    const char* sd1;
    const char* sd2;
    std::array<const char*, 4> ellipse;
};
constexpr std::array<SeriesNames, 2> kSeriesNames = {{
    {"Series1",
     "Series2",
     "Series10",
     "Series3",
     "Series4",
     {"Series8", "Series5", "Series7", "Series9"}},
    {"PointSeries1",
     "Series12",
     "LineSeries8",
     "LineSeries2",
     "LineSeries3",
     {"LineSeries6", "LineSeries4", "LineSeries5", "LineSeries7"}},
}};

// A value label of the panel: the caption's objectName (empty for a fixed caption, which is
// named after the value with "Z" appended), its fixed text, and the value label's index.
struct ValueCell {
    const char* caption;
    const char* text;
    PoincareIndex index;
};
// Column by column; the captions that name the parameter are filled by NarisiGraf. The last
// column ends with the cursor read-out.
constexpr std::array<ValueCell, kPoincareIndexCount> kValueCells = {{
    {"LabelAAZ", "", PoincareIndex::SD1},
    {"LabelBBz", "", PoincareIndex::SD2},
    {"", "SD1 (n.u.)", PoincareIndex::SD1nu},
    {"", "SD2 (n.u.)", PoincareIndex::SD2nu},
    {"", "SD1/SD2", PoincareIndex::SD1SD2},
    {"", "Centroid", PoincareIndex::Centroid},
    {"LabelRRTL", "", PoincareIndex::dRRt},
    {"LabelRRRL", "", PoincareIndex::dRRr},
    {"LabelRRTnuL", "", PoincareIndex::dRRtnu},
    {"LabelRRRnuL", "", PoincareIndex::dRRrnu},
    {"LabelDRL", "", PoincareIndex::dRRtdRRr},
    {"", "Ellipse Area", PoincareIndex::EllipseArea},
    {"", "CSI", PoincareIndex::CSI},
    {"", "CVI", PoincareIndex::CVI},
    // The raised 2 as a character of its own: it stands within the line, whole, as text does.
    {"", "R\u00b2", PoincareIndex::RSquared},
    {"", "SEE", PoincareIndex::SEE},
}};

QString Suffixed(const QString& name, int graph) {
    return graph == 2 ? name + "2" : name;
}

QLabel* AddLabel(QGridLayout& grid, QWidget& parent, const QString& name, const QString& text,
                 int row, int column, Qt::Alignment align) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    label->setAlignment(align | Qt::AlignVCenter);
    grid.addWidget(label, row, column);
    return label;
}

// A value: always whole on one line; the panel widens for a long one and scrolls sideways.
QLabel* AddValue(QGridLayout& grid, QWidget& parent, const QString& name, const QString& text,
                 int row, int column) {
    auto* label = new platform::WrappingLabel(&parent);
    label->setText(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid.addWidget(label, row, column);
    return label;
}

}  // namespace

TScatForm::TScatForm(QWidget* parent) : TAnalysisFrame(ScatTraits(), parent) {
    BuildCharts();
    BuildValuePanels();
    BuildToolControls();
    BuildShowMenu();
    BindShowFlags();
    AdoptButtonPanelNames();
}

void TScatForm::BuildCharts() {
    Panel4 = new QFrame(Client());
    Panel4->setObjectName("Panel4");
    Panel4->setAutoFillBackground(true);
    for (int graph : {1, 2}) {
        auto* chart = new platform::Chart(Panel4);
        chart->setObjectName(graph == 1 ? "ChartScat" : "Chart2");
        // A whole record puts up to 187,200 points on the screen; drawn without antialiasing
        // they cost a fraction of the time and look the same at these sizes. Report copies keep
        // their antialiasing.
        if (auto* plot = chart->findChild<QCustomPlot*>())
            plot->setNotAntialiasedElements(QCP::aeScatters);
        chart->setLegendVisible(false);
        const SeriesNames& names = kSeriesNames[static_cast<std::size_t>(graph - 1)];
        GraphSeries& series = series_[static_cast<std::size_t>(graph - 1)];
        // The points go first, so the lines and the ellipse are drawn over a dense cloud.
        series.points = &chart->addSeries(SeriesKind::Point, names.points);
        series.points->setPointer(platform::PointerStyle::Circle, pointSize_);
        series.identity = &chart->addSeries(SeriesKind::Line, names.identity);
        series.cross = &chart->addSeries(SeriesKind::Line, names.cross);
        series.sd1 = &chart->addSeries(SeriesKind::Line, names.sd1);
        series.sd2 = &chart->addSeries(SeriesKind::Line, names.sd2);
        for (std::size_t k = 0; k < series.ellipse.size(); ++k)
            series.ellipse[k] = &chart->addSeries(SeriesKind::Line, names.ellipse[k]);
        // Nothing is drawn before the first computation.
        for (int index = 0; index < chart->seriesCount(); ++index)
            chart->series(index).setActive(false);
        connect(chart, &platform::Chart::mouseMoved, this,
                [this, graph](QPoint position) { ChartMouseMove(graph, position); });
        connect(chart, &platform::Chart::mouseLeft, this,
                [this, graph] { ChartMouseMove(graph, QPoint(-1, -1)); });
        (graph == 1 ? ChartScat : Chart2) = chart;
    }
    SetCharts(ChartScat, Chart2);
}

void TScatForm::BuildValuePanels() {
    PanelScat = new QFrame(Client());
    PanelScat->setObjectName("PanelScat");
    PanelScat->setAutoFillBackground(true);
    valueArea_ = new platform::PanelScrollArea(*PanelScat, Client());
    valueArea_->setObjectName("PanelScatArea");
    for (int graph : {1, 2}) {
        auto* panel = new QFrame(PanelScat);
        panel->setObjectName(graph == 1 ? "PanelValues" : "Panel5");
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setHorizontalSpacing(3);
        grid->setVerticalSpacing(0);
        for (std::size_t k = 0; k < kValueCells.size(); ++k) {
            const ValueCell& cell = kValueCells[k];
            const int row = static_cast<int>(k) % kValueRows;
            const int column = static_cast<int>(k) / kValueRows * 2;
            const QString value = ToQ(PoincareValueLabelName(cell.index, graph));
            const QString caption = *cell.caption ? Suffixed(cell.caption, graph) : value + "Z";
            AddLabel(*grid, *panel, caption, cell.text, row, column, Qt::AlignRight);
            AddValue(*grid, *panel, value, {}, row, column + 1);
        }
        Label(Suffixed("LabelCSI", graph))->setToolTip("Cardiac Sympathetic Index");
        Label(Suffixed("LabelCVI", graph))->setToolTip("Cardiac Vagal Index");
        // The cursor read-out below the last column's four indices.
        const int xRow = kValueRows - 2, yRow = kValueRows - 1, last = 4;
        AddLabel(*grid, *panel, graph == 1 ? "Label6" : "Label25", {}, xRow, last, Qt::AlignRight);
        AddValue(*grid, *panel, Suffixed("Labelx", graph), kPoincareCursorOutside, xRow, last + 1);
        AddLabel(*grid, *panel, graph == 1 ? "Label3" : "Label26", {}, yRow, last, Qt::AlignRight);
        AddValue(*grid, *panel, Suffixed("Labely", graph), kPoincareCursorOutside, yRow, last + 1);
        valuePanels_[static_cast<std::size_t>(graph - 1)] = panel;
    }
}

void TScatForm::AdoptButtonPanelNames() {
    // This window's names of the parameter-button panels.
    const std::pair<const char*, const char*> names[] = {
        {"Panel15", "Panel23"}, {"Panel20", "Panel24"}, {"Panel21", "Panel25"}};
    for (const auto& [frameName, ownName] : names)
        if (auto* panel = findChild<QWidget*>(frameName)) panel->setObjectName(ownName);
}

void TScatForm::BuildShowMenu() {
    QMenu* show = AddDisplayMenu("&Show", "Show1");
    for (const auto& [name, caption] :
         {std::pair{"PikaPlot", "Points"}, std::pair{"CrtaPlot", "Slope"}, std::pair{"SDA", "SD"},
          std::pair{"Ellipse", "Ellipse"}})
        AddMenuItem(*show, name, caption, {}, nullptr);
    show->addSeparator();
    AddMenuItem(*show, "Grid1", "Grid", {}, nullptr);
}

std::vector<DisplayFlag> TScatForm::ShowFlagCommands() {
    return {
        {"sbPikaPlot", "PikaPlot", kPoincarePointsSlot, &flags_.points},
        {"sbLinePlot", "CrtaPlot", kPoincareSlopeSlot, &flags_.slope},
        {"sbSDA", "SDA", kPoincareSDSlot, &flags_.sd},
        {"sbEll", "Ellipse", kPoincareEllipseSlot, &flags_.ellipse},
        {"", "Grid1", kPoincareGridSlot, &flags_.grid},
        // The horizontal line of the cross cursor has no command of its own.
        {"", "", kPoincareCursorLineSlot, &flags_.cursorLine},
    };
}

void TScatForm::BindShowFlags() {
    // A button sets its flag to its own state, an item toggles it; either redraws.
    for (const DisplayFlag& flag : ShowFlagCommands())
        if (*flag.button || *flag.menuItem) BindDisplayFlag(flag, [this] { NarisiGraf(); });
}

void TScatForm::LayOut() {
    QWidget* column = findChild<QWidget*>("Panel23");
    if (!column || !Panel4) return;
    PoincareLayoutInput input;
    input.buttonColumn = {column->x(), column->y(), column->width(), column->height()};
    input.valuePanelHeight = kValuePanelHeight;
    input.mainFormWidth = MainFormWidth();
    input.toolbarHeight = ToolbarBottom() - 1;
    PoincareLayout layout = LayOutPoincare(input);
    ValuePlaces values = PlaceValues(layout, layout.valuePanel.width);
    // The values take the height they need up to their share of the column, and scroll beyond;
    // the scroll bar then takes its width from the values.
    const int most = std::max(kValuePanelHeight, input.buttonColumn.height / kValuePanelShare);
    const int bar = valueArea_->ScrollBarExtent();
    const bool upright = values.Height() > most;
    if (upright) values = PlaceValues(layout, layout.valuePanel.width - bar);
    const bool sideways = values.Width() > layout.valuePanel.width - (upright ? bar : 0);
    input.valuePanelHeight = std::min(values.Height() + (sideways ? bar : 0), most);
    if (input.valuePanelHeight != kValuePanelHeight) layout = LayOutPoincare(input);
    const auto place = [](QWidget* widget, const LayoutRect& rect) {
        widget->setGeometry(rect.left, rect.top, std::max(rect.width, 0), std::max(rect.height, 0));
    };
    place(valueArea_, layout.valuePanel);
    valueArea_->Place(valueArea_->geometry(), {values.Width(), values.Height()});
    place(Panel4, layout.chartPanel);
    for (platform::Chart* chart : {ChartScat, Chart2}) {
        for (platform::ChartAxis* axis : {&chart->leftAxis(), &chart->bottomAxis()}) {
            axis->setLabelsSize(25);
            axis->setTitleSize(5);
        }
    }
    place(ChartScat, layout.chart1);
    place(Chart2, layout.chart2);
    if (QWidget* buttons = findChild<QWidget*>("Panel25"))
        buttons->move(0, layout.graph2ButtonsTop);
    valuePanels_[0]->setGeometry(layout.chart1.left, 0, values.widths[0], values.heights[0]);
    valuePanels_[1]->setGeometry(values.graph2Left, 0, values.widths[1], values.heights[1]);
}

TScatForm::ValuePlaces TScatForm::PlaceValues(const PoincareLayout& layout, int width) {
    // Each graph's values take its half of the panel, wider only where a caption or a long value
    // needs it (the panel then scrolls sideways).
    ValuePlaces places;
    const int left = layout.chart1.left;
    places.graph2Left = std::max(layout.graph2ValuesLeft,
                                 left + FitValueColumns(0, layout.graph2ValuesLeft - left));
    places.widths = {places.graph2Left - left, FitValueColumns(1, width - layout.graph2ValuesLeft)};
    places.heights = {ValuePanelHeight(0, places.widths[0]), ValuePanelHeight(1, places.widths[1])};
    return places;
}

int TScatForm::ValuePanelHeight(std::size_t panel, int width) const {
    const QLayout* grid = valuePanels_[panel]->layout();
    if (!grid || !grid->hasHeightForWidth()) return kValuePanelHeight;
    return std::max(kValuePanelHeight, grid->totalHeightForWidth(width));
}

void TScatForm::FitValuePanels(bool shrink) {
    for (std::size_t k = 0; k < valuePanels_.size(); ++k) {
        const QWidget& panel = *valuePanels_[k];
        const int height = ValuePanelHeight(k, panel.width());
        const int now = panel.height();
        // A caption's new text may need more than the panel's width.
        const bool narrow = panel.layout()->totalMinimumSize().width() > panel.width();
        if (height > now || (shrink && height < now) || narrow || ValueColumnsChanged(k, shrink)) {
            LayOut();
            return;
        }
    }
}

QList<platform::WrappingLabel*> TScatForm::Values(std::size_t panel) const {
    return valuePanels_[panel]->findChildren<platform::WrappingLabel*>();
}

bool TScatForm::ValueColumnsChanged(std::size_t panel, bool shrink) const {
    for (const platform::WrappingLabel* value : Values(panel)) {
        const int needed = std::max(valueWidths_[panel], value->minimumSizeHint().width());
        if (needed > value->minimumWidth() || (shrink && needed < value->minimumWidth()))
            return true;
    }
    return false;
}

int TScatForm::FitValueColumns(std::size_t panel, int width) {
    const QList<platform::WrappingLabel*> values = Values(panel);
    QLayout& grid = *valuePanels_[panel]->layout();
    const QFontMetrics metrics = valuePanels_[panel]->fontMetrics();
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    // Every caption whole, every value one digit wide.
    for (platform::WrappingLabel* value : values) value->setMinimumWidth(digit);
    const int least = grid.totalMinimumSize().width();
    // Room for a value such as 5160.336, so the columns do not move as values change, where the
    // width allows, and no more: the captions need the rest. A longer value takes the width it
    // needs on one line, and the panel scrolls sideways for it.
    const int designed = metrics.horizontalAdvance("00000.000");
    valueWidths_[panel] = std::clamp(digit + (width - least) / kValueColumns, digit, designed);
    for (platform::WrappingLabel* value : values)
        value->setMinimumWidth(std::max(valueWidths_[panel], value->minimumSizeHint().width()));
    return std::max(width, grid.totalMinimumSize().width());
}

std::optional<ChartStyleSlots> TScatForm::StyleSlots(int) const {
    ChartStyleSlots style;
    style.background = kPoincarePanelSlot;
    style.gradientVisible = kPoincareGradientVisibleSlot;
    style.gradientStart = kPoincareGradientStartSlot;
    style.gradientDirection = kPoincareGradientDirectionSlot;
    style.backWall = kPoincarePlotBackSlot;
    style.backWallTransparent = kPoincareNoBackSlot;
    style.legend = kPoincarePlotBackSlot;
    style.grid = kPoincareGridColourSlot;
    style.axis = kPoincareAxisSlot;
    return style;
}

std::optional<TextExportFormat> TScatForm::ExportFormat() const {
    std::string filter;
    for (const char* description : kPoincareExportFilters)
        filter += std::string(filter.empty() ? "" : "|") + description + "|*.txt";
    return TextExportFormat{filter, kPoincareExportExtension, kPoincareExportSlot};
}

void TScatForm::WriteTextExport(const std::string& path, int filterIndex) {
    WritePoincareExport(path, PoincareExportDataOf(Var, analysis_),
                        PoincareExportLayoutOf(filterIndex));
}

void TScatForm::FillReport(int, platform::ReportLayout& layout) {
    FillScatReport(
        layout, {PoincareGraphTextsOf(Var, analysis_, 1), PoincareGraphTextsOf(Var, analysis_, 2)});
}

platform::Chart* TScatForm::ChartOf(int graph) const {
    return graph == 2 ? Chart2 : ChartScat;
}

QLabel* TScatForm::Label(const QString& name) const {
    return findChild<QLabel*>(name);
}

}  // namespace zelt
