// Sizes that show every text of a grid or a value panel whole: a number is never cut on the
// screen. A grid column is as wide as its widest cell text, its designed width as the least; a
// panel of value labels is as wide as its layout needs for every label, its designed width as
// the least.
#pragma once

class QString;
class QTableWidget;
class QWidget;

namespace zelt::platform {

// The room an item view keeps beside a cell's text, both sides together (the application's
// style when `view` is null).
int ItemTextMargins(const QWidget* view);

// Width a cell of `grid` needs for `text`: the text in the grid's font, the item view's text
// margins and `padding` more pixels (a delegate's own room beside the text).
int CellWidthFor(const QTableWidget& grid, const QString& text, int padding = 0);

// Sets `column` of `grid` to the width its widest cell text needs, at least `designedWidth`;
// returns the width.
int FitColumnToText(QTableWidget& grid, int column, int designedWidth, int padding = 0);

// Fits every column of `grid` so, all with the same least width; returns their total width.
int FitColumnsToText(QTableWidget& grid, int designedWidth, int padding = 0);

// Width `panel` needs to show each of its laid-out labels whole, at least `designedWidth`.
int WidthShowingAll(const QWidget& panel, int designedWidth);

// For a panel whose labels stand in columns placed by hand: widens each column to its widest
// label text and moves the columns right of it along, always from the places the labels had at
// the first call (so the panel narrows again for narrower texts). A label spanning several
// columns widens with them. Returns the panel's width: `designedWidth` and what was added.
int SpreadPlacedColumns(QWidget& panel, int designedWidth);

}  // namespace zelt::platform
