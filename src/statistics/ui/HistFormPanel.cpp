// The histogram window's components beside the charts: its tool buttons and bar-width spin
// edit, the value panel with the cursor read-out, the class tables over the charts, and the
// layout of them all.
#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

#include "model/ParameterCatalogue.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/CommandGuard.h"
#include "platform/PanelScrollArea.h"
#include "platform/QtText.h"
#include "platform/TextFit.h"
#include "platform/ToolGlyphs.h"
#include "platform/WrappingLabel.h"
#include "statistics/HistogramTexts.h"
#include "statistics/ui/HistForm.h"

namespace zelt {

namespace {

// Lower bound of the value panel's width; PanelWidth can only start from this value.
constexpr int kPanelWidth = 236;  // Panel3, at least
// SGrid1 and SGrid2 start this far from the top and the right of their chart.
constexpr int kTableTop = 30;
constexpr int kTableRight = 30;
// Extra pixels on each side of a class-table cell's text.
constexpr int kCellPadding = 6;  // pixels beside a cell's text, past the item view's margins

// The rows of a graph's value group: caption, then the name of the value label of Graph1
// (Graph2 adds "2"); a row without a label is a heading.
struct PanelRow {
    const char* caption;
    const char* label;
};
// The order of this table is the order of the grid rows in each value group; "Cursor Position" has
// no label, so it becomes a bold heading over the two read-out rows.
constexpr PanelRow kPanelRows[] = {
    {"Mean", "LabelMean"},           {"Stdandard Deviation (STD)", "LabelSigma"},
    {"Dispersion", "LabelX1"},       {"Skeweness", "LabelSkew"},
    {"Kurtosis", "LabelKurt"},       {"Variability Index", "LabelIndex"},
    {"Mode", "LabelMode"},           {"Median", "LabelMedian"},
    {"Class Interval", "LabelFreq"}, {"Cursor Position", nullptr},
    {"Mid-value", "LabelX2"},        {"Quantity", "LabelY"},
};

// The name of Graph2's label is Graph1's name with "2" added, so "LabelMean" becomes "LabelMean2";
// any graph other than 1 gets the suffix.
QString LabelName(const char* label, int graph) {
    return graph == 1 ? QString(label) : QString(label) + "2";
}

// Lets the user drag a widget around inside its parent by any point of `handle`.
class DragMover : public QObject {
  public:
    // The mover is a child of the moved widget and is deleted with it; the filter sits on the
    // handle, which for the class tables is their viewport.
    DragMover(QWidget& moved, QWidget& handle) : QObject(&moved), moved_(moved) {
        handle.installEventFilter(this);
    }

  protected:
    // A right-button press stores the offset between the global cursor position and the widget's
    // position; every following move keeps that offset. For example, a table at (100, 40) grabbed
    // at (500, 300) and dragged to (510, 305) moves to (110, 45). Events are consumed only while
    // dragging, so left clicks and scrolling pass through.
    bool eventFilter(QObject*, QEvent* event) override {
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse) return false;
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
            grab_ = mouse->globalPosition().toPoint() - moved_.pos();
            dragging_ = true;
            return true;
        }
        if (event->type() == QEvent::MouseMove && dragging_) {
            moved_.move(mouse->globalPosition().toPoint() - grab_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && dragging_) {
            dragging_ = false;
            return true;
        }
        return false;
    }

  private:
    QWidget& moved_;
    QPoint grab_;
    bool dragging_ = false;
};

}  // namespace

// Five buttons toggle a display flag; "sbTseg" is a plain button that opens the class-interval
// dialog. Every handler runs through platform::Guarded.
void THistForm::BuildToolButtons() {
    struct ToolSpec {
        const char* name;
        const char* hint;
        ToolGlyph glyph;
        void (THistForm::*handler)();
        bool toggle;
    };
    const ToolSpec tools[] = {
        {"sbBarPlot", "Bar Plot", ToolGlyph::BarPlot, &THistForm::sbBarPlotClick, true},
        {"sbLinePlot", "Line Plot", ToolGlyph::LinePlot, &THistForm::sbLinePlotClick, true},
        {"sbGaussPlot", "Gauss Fit", ToolGlyph::GaussFit, &THistForm::sbGaussPlotClick, true},
        {"sbStatPlot", "Show Statistics", ToolGlyph::StatisticsMarks, &THistForm::sbStatPlotClick,
         true},
        {"sbTable", "Show Table", ToolGlyph::ClassTable, &THistForm::sbTableClick, true},
        {"sbTseg", "Set Class Interval", ToolGlyph::ClassInterval, &THistForm::SetBarWidth1Click,
         false},
    };
    for (const ToolSpec& tool : tools) {
        QAbstractButton* button = tool.toggle
                                      ? AddToggleButton(tool.name, tool.hint, ToolIcon(tool.glyph))
                                      : AddToolButton(tool.name, tool.hint, ToolIcon(tool.glyph));
        connect(button, &QAbstractButton::clicked, this, platform::Guarded(this, tool.handler));
    }
    AddToolLabel("Label4", "% Bar Width");
    SpinEdit1 = AddToolSpinEdit("SpinEdit1", "Bar Width", 25, 100, 25, 100);
    connect(SpinEdit1, &QSpinBox::valueChanged, this,
            platform::Guarded(this, &THistForm::SpinEdit1Change));
}

// Each graph gets a framed group with a caption/value grid; the values are found later by object
// name through ValueLabel. The stretch after the last row keeps the rows at the top when LayOut
// makes the group taller.
void THistForm::BuildValuePanel() {
    Panel3 = new QFrame(Client());
    Panel3->setObjectName("Panel3");
    Panel3->resize(kPanelWidth, 400);
    for (int graph : {1, 2}) {
        auto* group = new QFrame(Panel3);
        group->setObjectName(graph == 1 ? "PanelValues1" : "PanelValues2");
        group->setFrameShape(QFrame::StyledPanel);
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(6, 4, 6, 4);
        grid->setVerticalSpacing(2);
        int row = 0;
        for (const PanelRow& entry : kPanelRows) {
            if (!entry.label) {
                auto* heading = new QLabel(entry.caption, group);
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
                grid->addWidget(heading, row++, 0, 1, 2);
                continue;
            }
            // A wide value wraps the caption between its words rather than cutting it.
            auto* caption = new platform::WrappingLabel(group);
            caption->setText(entry.caption);
            auto* value = new QLabel(group);
            value->setObjectName(LabelName(entry.label, graph));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(caption, row, 0);
            grid->addWidget(value, row++, 1);
        }
        grid->setRowStretch(row, 1);
    }
}

// The tables are children of their charts, so they float over the plot area; they are read-only,
// without headers or selection, and can be moved with the right mouse button through their
// viewport.
void THistForm::BuildClassTables() {
    for (int graph : {1, 2}) {
        auto* table = new QTableWidget(0, 2, ChartOf(graph));
        table->setObjectName(graph == 1 ? "SGrid1" : "SGrid2");
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->verticalHeader()->setDefaultSectionSize(18);
        table->setToolTip("Drag with the right mouse button");
        new DragMover(*table, *table->viewport());
        (graph == 1 ? SGrid1 : SGrid2) = table;
    }
}

QTableWidget* THistForm::TableOf(int graph) const {
    return graph == 2 ? SGrid2 : SGrid1;
}

// findChild searches recursively, so labels inside PanelValues1 and PanelValues2 are found; an
// unknown name yields nullptr.
QLabel* THistForm::ValueLabel(const QString& name) const {
    return Panel3 ? Panel3->findChild<QLabel*>(name) : nullptr;
}

// Each group in turn is passed the width reached so far, starting from kPanelWidth.
int THistForm::PanelWidth() const {
    int width = kPanelWidth;
    for (const char* group : {"PanelValues1", "PanelValues2"})
        width = platform::WidthShowingAll(*Panel3->findChild<QFrame*>(group), width);
    return width;
}

// The window is laid out again only when the values need more width than the panel has, so cursor
// moves that change no widths do not relayout the window.
void THistForm::WidenPanelToValues() {
    if (PanelWidth() > Panel3->width()) LayOut();
}

// Each chart gets half of the room plus one pixel, and Graph2 starts one pixel above Graph1's
// bottom so their borders overlap: with a room of 600, both charts are 301 high and Graph2 starts
// at top + 300. The value groups overlap by one pixel in the same way.
void THistForm::LayOut() {
    const int top = ToolbarBottom();
    const int left = ParameterPanelWidth() + 1;
    const int room = std::max(0, Client()->height() - top);
    const int height = room / 2 + 1;
    // Each graph's values stand beside its chart, taller where they need it; the panel grows for
    // values wider than it, so every digit shows, and scrolls what the window cannot show.
    const int panelWidth = PanelWidth();
    int groupTop = 0;
    for (const char* name : {"PanelValues1", "PanelValues2"}) {
        auto* group = Panel3->findChild<QFrame*>(name);
        group->resize(panelWidth, group->height());
        const int groupHeight = std::max(height, platform::ContentHeight(*group));
        group->setGeometry(0, groupTop, panelWidth, groupHeight);
        groupTop += groupHeight - 1;
    }
    Panel3->resize(panelWidth, groupTop + 1);
    // The chart width is what remains of the main form after the value area, the parameter panel
    // and 10 pixels, and never less than 0.
    const int areaWidth = PlaceValuePanel(top, room);
    const int width = std::max(0, MainFormWidth() - 10 - areaWidth - ParameterPanelWidth());
    ChartHist->setGeometry(left, top, width, height);
    Chart2->setGeometry(left, top + height - 1, width, height);
    // The Graph2 parameter column starts beside its chart.
    if (auto* column = findChild<QFrame*>("Panel21")) column->move(0, Chart2->y() - top);
    for (int graph : {1, 2}) FitClassTable(graph);
}

int THistForm::ValuePanelContentHeight() const {
    return Panel3->height();
}

// The columns are sized to their texts, with "0000.000" as the sample cell text. With 10 rows of
// 18 pixels and a 1-pixel frame, the table wants 182 pixels; if the room down to the plot bottom
// (at least 60) is smaller, it is clipped and widened by a scroll bar. It sits 30 pixels from the
// chart's right edge, or at x = 0 when it is too wide.
void THistForm::FitClassTable(int graph) {
    QTableWidget* table = TableOf(graph);
    const int columnsWidth = platform::FitColumnsToText(
        *table, platform::CellWidthFor(*table, "0000.000", kCellPadding), kCellPadding);
    const int frame = 2 * table->frameWidth();
    const int rowsHeight = table->rowCount() * table->verticalHeader()->defaultSectionSize();
    // Down to the bottom of the plot; a longer table scrolls.
    const platform::Chart& chart = *ChartOf(graph);
    const int room = std::max(60, chart.plotRect().bottom() - kTableTop);
    const int height = std::min(rowsHeight + frame, room);
    const int scrollBar =
        rowsHeight + frame > room ? table->verticalScrollBar()->sizeHint().width() : 0;
    const int width = columnsWidth + frame + scrollBar;
    table->setGeometry(std::max(0, chart.width() - width - kTableRight), kTableTop, width, height);
}

// The slot is the channel Graph1 or Graph2 shows; labels that cannot be found are skipped. LayOut
// follows because a longer value can widen the panel.
void THistForm::FillLabels(int graph) {
    const HistogramSlot& slot = Hist.slotResults[static_cast<std::size_t>(HistogramChannel(graph))];
    const HistogramLabels texts = HistogramLabelTexts(slot, Var.Decimals1, Var.Decimals2);
    const std::pair<const char*, const std::string*> values[] = {
        {"LabelMean", &texts.mean},          {"LabelSigma", &texts.sigma},
        {"LabelX1", &texts.dispersion},      {"LabelSkew", &texts.skewness},
        {"LabelKurt", &texts.kurtosis},      {"LabelIndex", &texts.variabilityIndex},
        {"LabelMode", &texts.mode},          {"LabelMedian", &texts.median},
        {"LabelFreq", &texts.classInterval},
    };
    for (const auto& [name, text] : values)
        if (QLabel* label = ValueLabel(LabelName(name, graph)))
            label->setText(platform::ToQ(*text));
    LayOut();
}

// An abbreviation is only passed for input formats 1 and 2. setRowCount drops any surplus rows,
// and setItem replaces the items that were there.
void THistForm::FillClassTable(int graph, int slot) {
    QTableWidget* table = TableOf(graph);
    const std::string abbreviation =
        Var.InputFormat == 1 || Var.InputFormat == 2 ? ParamAbbrevs[Var.InputFormat][slot] : "";
    const std::vector<ClassTableRow> rows =
        ClassTableRows(Hist.slotResults[static_cast<std::size_t>(slot)].graph, abbreviation);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column : {0, 1}) {
            auto* item = new QTableWidgetItem(platform::ToQ(
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    FitClassTable(graph);
}

void THistForm::ChartMouseMove(QPoint position) {
    // The plot rectangle of Graph1 serves both charts; they are laid out alike.
    if (!ChartHist->plotRect().contains(position)) {
        ClearReadout();
        return;
    }
    const QPen pen(platform::ColorFromDisplaySet(HistogramCursorColor(ActiveSet())), 1);
    for (platform::Chart* chart : {ChartHist, Chart2})
        chart->showCrossCursor(position, pen, Hist.flags.horizontalCursor);
    Var.CursorX = position.x();
    Var.CursorY = position.y();
    for (int graph : {1, 2}) {
        const double x = ChartOf(graph)->pixelToValue(position).x();
        const HistogramSlot& slot =
            Hist.slotResults[static_cast<std::size_t>(HistogramChannel(graph))];
        const HistogramCursorTexts texts = CursorTexts(slot.graph, x, Var.Decimals1);
        ValueLabel(LabelName("LabelX2", graph))->setText(platform::ToQ(texts.midValue));
        ValueLabel(LabelName("LabelY", graph))->setText(platform::ToQ(texts.quantity));
    }
    WidenPanelToValues();
}

// CursorX is reset to -1 while CursorY keeps its last value; only the mid-value and quantity
// labels are cleared.
void THistForm::ClearReadout() {
    for (platform::Chart* chart : {ChartHist, Chart2}) chart->hideCrossCursor();
    Var.CursorX = -1;
    for (int graph : {1, 2})
        for (const char* name : {"LabelX2", "LabelY"}) ValueLabel(LabelName(name, graph))->clear();
}

}  // namespace zelt
