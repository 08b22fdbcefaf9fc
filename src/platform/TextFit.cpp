/*
 * Computes widths that show texts whole. A grid column is sized by the grid font's advance of each
 * cell text plus style margins and padding. A panel is sized by its layout's minimum size hint.
 * For hand-placed label columns, SpreadPlacedColumns stores each label's first geometry in a
 * dynamic property and always recomputes from it, so repeated calls do not pile up shifts.
 */
#include "platform/TextFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <map>

namespace zelt::platform {

int ItemTextMargins(const QWidget* view) {
    // The margin item views keep on either side of a cell's text.
    const QStyle* style = view ? view->style() : QApplication::style();
    // One focus-frame margin plus one pixel on each side. A margin of 2 gives 6.
    return 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

int CellWidthFor(const QTableWidget& grid, const QString& text, int padding) {
    return grid.fontMetrics().horizontalAdvance(text) + ItemTextMargins(&grid) + padding;
}

int FitColumnToText(QTableWidget& grid, int column, int designedWidth, int padding) {
    int width = designedWidth;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (const QTableWidgetItem* item = grid.item(row, column))
            width = std::max(width, CellWidthFor(grid, item->text(), padding));
    grid.setColumnWidth(column, width);
    return width;
}

int FitColumnsToText(QTableWidget& grid, int designedWidth, int padding) {
    int total = 0;
    for (int column = 0; column < grid.columnCount(); ++column)
        total += FitColumnToText(grid, column, designedWidth, padding);
    return total;
}

int WidthShowingAll(const QWidget& panel, int designedWidth) {
    return std::max(designedWidth, panel.minimumSizeHint().width());
}

namespace {

constexpr const char* kPlacedGeometry = "placedGeometry";

// The label's place as first laid out by hand.
QRect PlacedGeometry(QLabel& label) {
    const QVariant stored = label.property(kPlacedGeometry);
    if (stored.isValid()) return stored.toRect();
    // On the first call the current geometry is stored; later calls read it back.
    label.setProperty(kPlacedGeometry, label.geometry());
    return label.geometry();
}

}  // namespace

int SpreadPlacedColumns(QWidget& panel, int designedWidth) {
    const QList<QLabel*> labels = panel.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Extra width each column needs, by its left edge.
    std::map<int, int> extra;
    for (QLabel* label : labels) {
        const QRect placed = PlacedGeometry(*label);
        // operator[] creates the column at 0 even for labels skipped below, so every placed left
        // edge counts as a column.
        int& added = extra[placed.left()];
        if (label->wordWrap() || !label->isVisibleTo(&panel) || label->text().isEmpty()) continue;
        // The result is negative when the label is already wide enough, and max with 0 ignores
        // that.
        added = std::max(added, label->sizeHint().width() - placed.width());
    }
    for (QLabel* label : labels) {
        const QRect placed = PlacedGeometry(*label);
        int shift = 0, grow = 0;
        // Columns left of the label move it right; columns starting inside its span, its own
        // included, widen it. For example, with columns at 10 (+20) and 100 (+5), a label at 100
        // that is 50 wide moves to 120 and becomes 55 wide.
        for (const auto& [left, added] : extra) {
            if (left < placed.left())
                shift += added;
            else if (left <= placed.right())
                grow += added;
        }
        label->setGeometry(placed.left() + shift, placed.top(), placed.width() + grow,
                           placed.height());
    }
    int total = 0;
    // The panel grows by the sum of every column's extra width.
    for (const auto& [left, added] : extra) total += added;
    return designedWidth + total;
}

}  // namespace zelt::platform
