#include "platform/WrappingLabel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace zelt::platform {

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
    // Marks the label as one that wraps, so layouts ask it for its height at a width.
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

int WrappingLabel::MarginsWidth() const {
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right();
}

int WrappingLabel::MarginsHeight() const {
    const QMargins margins = contentsMargins();
    return margins.top() + margins.bottom();
}

QStringList WrappingLabel::Lines(int width) const {
    const QFontMetrics metrics = fontMetrics();
    QStringList lines;
    QString line;
    bool started = false;
    for (const QString& word : text().split(QLatin1Char(' '))) {
        const QString longer = started ? line + QLatin1Char(' ') + word : word;
        // An empty word is a second space in a row: it stays within its line.
        if (started && !word.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else
            line = longer;
        started = true;
    }
    lines << line;
    return lines;
}

QSize WrappingLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + MarginsWidth(),
            fontMetrics().height() + MarginsHeight()};
}

QSize WrappingLabel::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& word : text().split(QLatin1Char(' ')))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return {widest + MarginsWidth(), metrics.height() + MarginsHeight()};
}

int WrappingLabel::heightForWidth(int width) const {
    const auto lines = static_cast<int>(Lines(std::max(1, width - MarginsWidth())).size());
    return lines * fontMetrics().height() + MarginsHeight();
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.height();
    const QStringList lines = Lines(std::max(1, area.width()));
    // The lines stand together, placed in the label as its vertical alignment says.
    const int block = static_cast<int>(lines.size()) * lineHeight;
    int top = area.top();
    if (alignment() & Qt::AlignVCenter) top += std::max(0, (area.height() - block) / 2);
    if (alignment() & Qt::AlignBottom) top += std::max(0, area.height() - block);
    QRect line(area.left(), top, area.width(), lineHeight);
    painter.setPen(palette().color(foregroundRole()));
    for (const QString& text : lines) {
        // A word wider than the label shows its start, where a number's leading digits are.
        const int horizontal = metrics.horizontalAdvance(text) > area.width()
                                   ? Qt::AlignLeft
                                   : static_cast<int>(alignment() & Qt::AlignHorizontal_Mask);
        painter.drawText(line, horizontal | Qt::AlignVCenter, text);
        line.translate(0, lineHeight);
    }
}

}  // namespace zelt::platform
