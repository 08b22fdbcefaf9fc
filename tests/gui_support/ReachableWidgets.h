// Checks that a widget can be seen in its window: each part of it lies inside every widget
// around it up to the window, or inside what a scroll area scrolls (the area then lies inside
// the widgets around it, and its scroll bars reach the whole of what it scrolls).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <string>

namespace zelt::testing {

inline std::string NameOf(const QWidget& widget) {
    const QString name = widget.objectName();
    return (name.isEmpty() ? QString(widget.metaObject()->className()) : name).toStdString();
}

// The whole of `area`'s scrolled widget can be brought into view with its scroll bars.
inline void ExpectScrollsOverAll(const QScrollArea& area) {
    const QWidget* content = area.widget();
    if (!content) return;
    const QSize view = area.viewport()->size();
    EXPECT_GE(area.verticalScrollBar()->maximum(), content->height() - view.height())
        << NameOf(area);
    EXPECT_GE(area.horizontalScrollBar()->maximum(), content->width() - view.width())
        << NameOf(area);
}

inline void ExpectReachable(const QWidget& widget, const QWidget& window) {
    const QWidget* child = &widget;
    QRect rect = widget.rect();  // in `child`'s coordinates
    while (child != &window) {
        const QWidget* parent = child->parentWidget();
        ASSERT_NE(parent, nullptr) << NameOf(widget) << " is not in " << NameOf(window);
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent) {
            // `child` is what the area scrolls: every part of it can be scrolled into view.
            if (const auto* scroll = qobject_cast<const QScrollArea*>(area))
                ExpectScrollsOverAll(*scroll);
            child = area;
            rect = area->rect();
            continue;
        }
        rect.translate(child->pos());
        if (!parent->rect().contains(rect)) {
            ADD_FAILURE() << NameOf(widget) << " at " << rect.x() << "," << rect.y() << " "
                          << rect.width() << "x" << rect.height() << " lies outside "
                          << NameOf(*parent) << " of " << parent->width() << "x"
                          << parent->height();
            return;
        }
        child = parent;
    }
}

// A label shows its whole text: as wide and as high as it asks to be, or, when it wraps, as
// high as its lines need at its width.
inline void ExpectWhole(const QLabel& label) {
    SCOPED_TRACE(NameOf(label) + " \"" + label.text().toStdString() + '"');
    if (label.wordWrap()) {
        EXPECT_GE(label.height(), label.heightForWidth(label.width()));
        return;
    }
    EXPECT_GE(label.width(), label.sizeHint().width());
    EXPECT_GE(label.height(), label.sizeHint().height());
}

// Rows from the first to the last that hold a dark pixel (0 for none).
inline int InkHeight(const QImage& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// No glyph of the label's text is cut (a raised "2" clipped at its top, for instance): painted
// black on white, the label's text is at least as high as the same text painted free.
inline void ExpectTextNotClipped(QLabel& label) {
    SCOPED_TRACE(NameOf(label) + " \"" + label.text().toStdString() + '"');
    const QPalette palette = label.palette();
    const bool filled = label.autoFillBackground();
    QPalette plain = palette;
    plain.setColor(label.backgroundRole(), Qt::white);
    plain.setColor(label.foregroundRole(), Qt::black);
    label.setPalette(plain);
    label.setAutoFillBackground(true);
    QImage shown = label.grab(label.contentsRect()).toImage();
    label.setPalette(palette);
    label.setAutoFillBackground(filled);

    QTextDocument text;
    text.setDefaultFont(label.font());
    if (Qt::mightBeRichText(label.text()) && label.textFormat() != Qt::PlainText)
        text.setHtml(label.text());
    else
        text.setPlainText(label.text());
    QImage free((text.size() + QSizeF(40, 40)).toSize(), QImage::Format_RGB32);
    free.fill(Qt::white);
    QPainter painter(&free);
    painter.translate(20, 20);
    text.drawContents(&painter);
    painter.end();
    EXPECT_GE(InkHeight(shown), InkHeight(free));
}

}  // namespace zelt::testing
