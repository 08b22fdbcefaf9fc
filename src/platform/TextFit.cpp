#include "platform/TextFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace zelt::platform {

int ItemTextMargins(const QWidget* view) {
    // The margin item views keep on either side of a cell's text.
    const QStyle* style = view ? view->style() : QApplication::style();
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

}  // namespace zelt::platform
