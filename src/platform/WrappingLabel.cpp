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
    for (const QChar character : text()) {
        if (!line.isEmpty() && metrics.horizontalAdvance(line + character) > width) {
            lines << line;
            line.clear();
        }
        line += character;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

QSize WrappingLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + MarginsWidth(),
            fontMetrics().height() + MarginsHeight()};
}

QSize WrappingLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QLatin1Char('0')) + MarginsWidth(),
            fontMetrics().height() + MarginsHeight()};
}

int WrappingLabel::heightForWidth(int width) const {
    const auto lines = static_cast<int>(Lines(std::max(1, width - MarginsWidth())).size());
    return lines * fontMetrics().height() + MarginsHeight();
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const int lineHeight = fontMetrics().height();
    const QStringList lines = Lines(std::max(1, area.width()));
    // The lines stand together, placed in the label as its vertical alignment says.
    const int block = static_cast<int>(lines.size()) * lineHeight;
    int top = area.top();
    if (alignment() & Qt::AlignVCenter) top += std::max(0, (area.height() - block) / 2);
    if (alignment() & Qt::AlignBottom) top += std::max(0, area.height() - block);
    QRect line(area.left(), top, area.width(), lineHeight);
    painter.setPen(palette().color(foregroundRole()));
    for (const QString& text : lines) {
        painter.drawText(
            line, static_cast<int>(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
            text);
        line.translate(0, lineHeight);
    }
}

}  // namespace zelt::platform
