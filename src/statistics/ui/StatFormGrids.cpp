// The summary statistics window's three grids: building, filling, colouring and layout.
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "model/ParameterCatalogue.h"
#include "platform/Colors.h"
#include "platform/QtText.h"
#include "platform/TextFit.h"
#include "statistics/SummaryStatisticsLayout.h"
#include "statistics/ui/StatForm.h"

namespace zelt {

namespace {

using platform::ColorFromDisplaySet;
using platform::ToQ;

constexpr int kFormMargin = 16;
constexpr int kLabelGridLeft = 4;
// The row-label grid spans from its own left edge to where the results and information grids
// start, so the two sit side by side.
constexpr int kLabelGridWidth = kStatResultsLeft - kLabelGridLeft;
constexpr int kInfoRowHeight = 22;
// Pixels kept clear on each side of a cell text: the delegate narrows the rect by this amount, and
// the width checks in GridFont and SizeGrids allow for twice it.
constexpr int kCellPadding = 3;
// Widths of the information cells: label, value, label, value, label, value.
constexpr std::array<int, kSummaryInfoCells> kInfoCellWidths = {112, 64, 76,
                                                                100, 92, kStatInfoLastCellWidth};
// The label cells of the information row.
constexpr std::array<int, 3> kInfoLabelCells = {0, 2, 4};

// Cell texts keep a little room from the grid lines.
class PaddedCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The background is filled over the full, unpadded rect; the base paint only gets the
        // narrowed rect, so without this fill the padding strips of a coloured cell would stay
        // uncoloured.
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>())
            painter->fillRect(option.rect, background.value<QBrush>());
        QStyleOptionViewItem padded(option);
        padded.rect = option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
        QStyledItemDelegate::paint(painter, padded, index);
    }
};

// The grid font: the largest size up to 12 pixels at which every cell text of either format
// fits a result column.
QFont GridFont() {
    // Samples of the widest number and time texts, joined below by every caption and unit of both
    // parameter formats (slots 1 to ParamCount), each led by a space.
    QStringList texts = {"  -99999.999", "  99 x 10000  s"};
    for (int format : {1, 2})
        for (int slot = 1; slot <= ParamCount; ++slot) {
            texts << QString(" ") + ParamCaptions[static_cast<std::size_t>(format)]
                                                 [static_cast<std::size_t>(slot)];
            texts
                << QString(" ") +
                       ParamUnits[static_cast<std::size_t>(format)][static_cast<std::size_t>(slot)];
        }
    QFont font("DejaVu Sans Condensed");
    // Tries 12, 11, 10 and 9 pixels. If none fits, the loop still ends with 9 pixels set, so the
    // smallest size is used rather than reporting a failure.
    for (int pixels = 12; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            // A text fits when its advance plus the item text margins is no wider than a result
            // column minus both paddings.
            return metrics.horizontalAdvance(text) + platform::ItemTextMargins(nullptr) <=
                   kStatColumnWidth - 2 * kCellPadding;
        });
        if (fits) break;
    }
    return font;
}

// Each grid is display only: no headers, selection, editing, focus, wrapping or eliding, and no
// scroll bars until LayOut turns the horizontal one on. A minimum section size of 1 lets rows and
// columns be set smaller than the style minimum.
QTableWidget* NewGrid(QWidget* parent, const char* name, int rows, int columns, int rowHeight) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The delegate is parented to the grid, so Qt deletes it together with the grid.
    grid->setItemDelegate(new PaddedCellDelegate(grid));
    grid->setFont(GridFont());
    return grid;
}

// Returns the item at a cell, creating a left-aligned one on first use, so callers can set text or
// colours without checking for null; the grid takes ownership of the new item.
QTableWidgetItem& Cell(QTableWidget& grid, int row, int column) {
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        grid.setItem(row, column, item);
    }
    return *item;
}

void SetGridColours(QTableWidget& grid, int32_t background, int32_t font) {
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, ColorFromDisplaySet(background));
    palette.setColor(QPalette::Window, ColorFromDisplaySet(background));
    palette.setColor(QPalette::Text, ColorFromDisplaySet(font));
    grid.setPalette(palette);
}

void SetTextColour(QWidget& widget, int32_t colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, ColorFromDisplaySet(colour));
    widget.setPalette(palette);
}

void SetBackground(QWidget& widget, int32_t colour) {
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ColorFromDisplaySet(colour));
    widget.setPalette(palette);
}

// The height of a grid that shows all its rows, with room for its horizontal scroll bar when
// it shows one.
int FullHeight(const QTableWidget& grid, int rowHeight) {
    // Uses the caller's row height, not the actual sections. For example, one row of 22 pixels
    // with a 1-pixel frame gives 24.
    int height = grid.rowCount() * rowHeight + 2 * grid.frameWidth();
    if (grid.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        height += grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    return height;
}

}  // namespace

// Only the title, info label and cell items are created here. SGrid2 starts with no columns;
// ColourGrids and SizeGrids set its count to statColumnCount_. The label and info cells get items
// now, so they can be coloured before NarisiStat gives them text.
void TStatForm::BuildGrids() {
    LabelTitle = new QLabel(Client());
    LabelTitle->setObjectName("LabelTitle");
    QFont title("Arial");
    title.setPointSize(14);
    title.setBold(true);
    LabelTitle->setFont(title);
    LabelInfo = new QLabel("File Info", Client());
    LabelInfo->setObjectName("LabelInfo");
    QFont info("Arial");
    info.setPointSize(9);
    info.setBold(true);
    LabelInfo->setFont(info);

    SGrid1 = NewGrid(Client(), "SGrid1", 1, kSummaryInfoCells, kInfoRowHeight);
    Sgrid3 = NewGrid(Client(), "Sgrid3", kSummaryGridRows, 1, kStatRowHeight);
    // The single column is the grid width minus the frame on both sides, so it fills the grid
    // exactly.
    Sgrid3->setColumnWidth(0, kLabelGridWidth - 2 * Sgrid3->frameWidth());
    SGrid2 = NewGrid(Client(), "SGrid2", kSummaryGridRows, 0, kStatRowHeight);
    for (int row = 0; row < kSummaryGridRows; ++row) Cell(*Sgrid3, row, 0);
    for (int column = 0; column < kSummaryInfoCells; ++column) Cell(*SGrid1, 0, column);
}

void TStatForm::NarisiStat() {
    for (int column = 0; column < kSummaryInfoCells; ++column)
        Cell(*SGrid1, 0, column).setText(ToQ(grid_.info[static_cast<std::size_t>(column)]));
    for (int row = 0; row < kSummaryGridRows; ++row)
        Cell(*Sgrid3, row, 0).setText(ToQ(grid_.rowLabels[static_cast<std::size_t>(row)]));
    // Fills only as many columns as both the widget and grid_ have. For example, 14 widget columns
    // and 12 data columns fill 12.
    const int columns = std::min<int>(SGrid2->columnCount(), grid_.columns.size());
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < kSummaryGridRows; ++row)
            Cell(*SGrid2, row, column)
                .setText(ToQ(grid_.columns[static_cast<std::size_t>(column)]
                                          [static_cast<std::size_t>(row)]));
    // Sizing runs after filling because column widths follow the texts; LayOut then places the
    // grids for those widths.
    SizeGrids();
    LayOut();
}

void TStatForm::ApplyOwnSettings() {
    ColourGrids();
    SizeGrids();
    Velikost();
}

void TStatForm::ColourGrids() {
    const StatColours colours = StatColoursOf(ActiveSet());
    // The panel colour is also the window's, so the title colours of every set stand out.
    SetBackground(*Client(), colours.panel);
    // Every client text takes the results colour; the title and info labels then override it with
    // the title colour.
    SetTextColour(*Client(), colours.results);
    SetTextColour(*LabelTitle, colours.title);
    SetTextColour(*LabelInfo, colours.title);
    SetGridColours(*SGrid1, colours.panel, colours.results);
    SetGridColours(*SGrid2, colours.panel, colours.results);
    SetGridColours(*Sgrid3, colours.subtitlesBack, colours.results);

    const QBrush labels(ColorFromDisplaySet(colours.subtitlesBack));
    // The subtitle background goes on the info label cells 0, 2 and 4, on every row label, and
    // below on the first two rows of every result column, which hold the column captions and
    // units.
    for (int column : kInfoLabelCells) Cell(*SGrid1, 0, column).setBackground(labels);
    for (int row = 0; row < kSummaryGridRows; ++row) Cell(*Sgrid3, row, 0).setBackground(labels);
    // The column count is set before the loops, so Cell finds or creates an item in every column.
    SGrid2->setColumnCount(statColumnCount_);
    for (int column = 0; column < statColumnCount_; ++column)
        for (int row : {0, 1}) Cell(*SGrid2, row, column).setBackground(labels);
    // The parameters chosen in the other windows, white with dark text whatever the results
    // colour (white in the Presentation set).
    const QBrush marked(ColorFromDisplaySet(kStatMarkedCellColor));
    // The first two rows of every column get their foreground reset, and their backgrounds were
    // reset just above, so a column that is no longer marked loses its white and black; an empty
    // brush falls back to the palette text colour.
    for (int column = 0; column < statColumnCount_; ++column)
        for (int row : {0, 1}) Cell(*SGrid2, row, column).setForeground(QBrush());
    for (int column : grid_.markedColumns)
        if (column < statColumnCount_)
            for (int row : {0, 1}) {
                Cell(*SGrid2, row, column).setBackground(marked);
                Cell(*SGrid2, row, column).setForeground(QBrush(Qt::black));
            }
}

void TStatForm::SizeGrids() {
    // Columns keep their designed widths unless a text needs more: a number is never cut.
    for (int column = 0; column < kSummaryInfoCells; ++column)
        platform::FitColumnToText(
            *SGrid1, column, kInfoCellWidths[static_cast<std::size_t>(column)], 2 * kCellPadding);
    // The column count is set again so that every result cell exists and is right-aligned before
    // the widths are fitted to the texts.
    SGrid2->setColumnCount(statColumnCount_);
    for (int column = 0; column < statColumnCount_; ++column)
        for (int row = 0; row < kSummaryGridRows; ++row)
            Cell(*SGrid2, row, column).setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
    platform::FitColumnsToText(*SGrid2, kStatColumnWidth, 2 * kCellPadding);
}

void TStatForm::LayOut() {
    // SGrid2 is the last widget BuildGrids creates, so while it is null nothing can be placed yet.
    if (!SGrid2) return;
    const int top = ToolbarBottom() + 12;
    LabelTitle->adjustSize();
    LabelTitle->move(kFormMargin, top);
    // The title is resized to its text first, so the information row starts 10 pixels below its
    // current height.
    const int infoTop = top + LabelTitle->height() + 10;
    int infoWidth = 2 * SGrid1->frameWidth();
    for (int column = 0; column < kSummaryInfoCells; ++column)
        infoWidth += SGrid1->columnWidth(column);
    // The width is the sum of the fitted column widths plus both frames, so the information row
    // shows in full without scrolling.
    SGrid1->setGeometry(kStatResultsLeft, infoTop, infoWidth, FullHeight(*SGrid1, kInfoRowHeight));
    LabelInfo->adjustSize();
    // LabelInfo sits at the left margin, centred vertically on the information row.
    LabelInfo->move(kFormMargin, infoTop + (SGrid1->height() - LabelInfo->height()) / 2);

    const int gridTop = infoTop + SGrid1->height() + 14;
    Sgrid3->setGeometry(kLabelGridLeft, gridTop, kLabelGridWidth,
                        FullHeight(*Sgrid3, kStatRowHeight));
    int columnsWidth = 0;
    for (int column = 0; column < SGrid2->columnCount(); ++column)
        columnsWidth += SGrid2->columnWidth(column);
    // The available width comes from the main form width, the label grid width and the total of
    // the columns, clamped at zero so setGeometry never gets a negative width.
    const int width =
        std::max(0, StatResultsGridWidth(MainFormWidth(), Sgrid3->width(), columnsWidth));
    // The scroll bar shows when the window clips the columns.
    SGrid2->setHorizontalScrollBarPolicy(columnsWidth + 2 * SGrid2->frameWidth() > width
                                             ? Qt::ScrollBarAlwaysOn
                                             : Qt::ScrollBarAlwaysOff);
    // The height is taken after the scroll bar policy is set, because FullHeight adds the bar's
    // extent only when the policy is always-on.
    SGrid2->setGeometry(kStatResultsLeft, gridTop, width, FullHeight(*SGrid2, kStatRowHeight));
}

}  // namespace zelt
