// Checks that the labels of a panel show their texts whole: a label that wraps is tall enough
// for its lines, any other one wide enough for its text, and each lies inside the panel with
// `margin` pixels to spare at the right (so that no text touches the panel's edge). Also that
// every cell of a grid is wide enough for its text.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include "model/Variable.h"
#include "platform/TextFit.h"
#include "platform/WrappingLabel.h"

namespace zelt::testing {

inline void ExpectLabelsWhole(const QWidget& panel, int margin) {
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&panel) || label->text().isEmpty()) continue;
        SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + '"');
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            // The lines the label has room for hold the text (less a blank at each break).
            const QFontMetrics metrics = label->fontMetrics();
            const QRect room = label->contentsRect();
            const int lines = room.height() / metrics.height();
            EXPECT_GE(lines * (room.width() + metrics.horizontalAdvance(' ')),
                      metrics.horizontalAdvance(label->text()));
        } else
            EXPECT_GE(label->width(), label->sizeHint().width());
        const int right = label->mapTo(&panel, QPoint(label->width() - 1, 0)).x();
        EXPECT_LE(right, panel.width() - 1 - margin);
    }
}

// No number or word of the label's text is broken across lines or cut: the label is as wide
// as its widest word, and where it breaks its text onto lines (a WrappingLabel), every line it
// shows is whole words of the text, read back in order.
inline void ExpectWordsWhole(const QLabel& label) {
    SCOPED_TRACE(label.objectName().toStdString() + " \"" + label.text().toStdString() + '"');
    const QStringList words = label.text().split(' ', Qt::SkipEmptyParts);
    const QFontMetrics metrics = label.fontMetrics();
    const int room = label.contentsRect().width();
    for (const QString& word : words)
        EXPECT_GE(room, metrics.horizontalAdvance(word)) << "cut: " << word.toStdString();
    const auto* wrapping = qobject_cast<const platform::WrappingLabel*>(&label);
    if (!wrapping) return;
    QStringList shown;
    for (const QString& line : wrapping->Lines(room)) shown += line.split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(shown, words);
}

// Each cell's text, in the grid's font and with the item view's margins, fits its column.
inline void ExpectCellsWhole(const QTableWidget& grid) {
    const QFontMetrics metrics(grid.font());
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (const QTableWidgetItem* item = grid.item(row, column))
                EXPECT_LE(
                    metrics.horizontalAdvance(item->text()) + platform::ItemTextMargins(&grid),
                    grid.columnWidth(column))
                    << grid.objectName().toStdString() << " cell " << row << ", " << column << " \""
                    << item->text().toStdString() << '"';
}

// A recording as loaded, or with a systolic value (slot 3, beat 1) of 1E30, which makes the
// values of its pressure some 20 digits long or longer.
struct SystolicCase {
    const char* name;
    float systolic;  // 0: as loaded
    int longest;     // characters a value of the pressure has, at least
};
inline constexpr SystolicCase kSystolicCases[] = {{"ordinary", 0, 4},
                                                  {"a systolic 1E30", 1e30f, 20}};

inline void ApplySystolic(const SystolicCase& c) {
    if (c.systolic != 0) Var.BeatSeries[3][1] = Var.ResampledSeries[3][1] = c.systolic;
}

}  // namespace zelt::testing
