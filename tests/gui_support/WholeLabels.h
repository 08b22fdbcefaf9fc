// Checks that the labels of a panel show their texts whole: a label that wraps is tall enough
// for its lines, any other one wide enough for its text, and each lies inside the panel with
// `margin` pixels to spare at the right (so that no text touches the panel's edge).
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

namespace zelt::testing {

inline void ExpectLabelsWhole(const QWidget& panel, int margin) {
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&panel) || label->text().isEmpty()) continue;
        SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + '"');
        if (label->wordWrap())
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        else
            EXPECT_GE(label->width(), label->sizeHint().width());
        const int right = label->mapTo(&panel, QPoint(label->width() - 1, 0)).x();
        EXPECT_LE(right, panel.width() - 1 - margin);
    }
}

}  // namespace zelt::testing
