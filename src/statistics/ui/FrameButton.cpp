/*
 * The button paints itself completely: the face colour, then two nested one-pixel frames, then
 * either the icon (when there is no caption) or the centred caption. The light and dark frame
 * edges swap while the button is marked sunken or held down. Both setters repaint only when the
 * value actually changes.
 */
#include "statistics/ui/FrameButton.h"

#include <QPainter>

namespace zelt {

namespace {

// A one-pixel frame: `topLeft` along the top and left edges, `bottomRight` along the others.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

FrameButton::FrameButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void FrameButton::setFaceColor(const QColor& color) {
    if (face_ == color) return;
    face_ = color;
    update();
}

void FrameButton::setSunken(bool sunken) {
    if (sunken_ == sunken) return;
    sunken_ = sunken;
    update();
}

// An icon-only button asks for its icon plus 4 px on each side. A captioned one asks for the text
// advance + 12 by the font height + 6.
QSize FrameButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    if (text().isEmpty()) return iconSize() + QSize(8, 8);
    return {metrics.horizontalAdvance(text()) + 12, metrics.height() + 6};
}

void FrameButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& palette = this->palette();
    // A button marked sunken and a button pressed with the mouse are drawn the same way.
    const bool down = sunken_ || isDown();
    // A disabled button shows a face 6% lighter.
    const QColor face = isEnabled() ? face_ : face_.lighter(106);
    painter.fillRect(rect(), face);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor dark = palette.color(QPalette::Shadow);
    if (down) {
        // Dark on the top-left edges and light on the bottom-right makes the face look pressed in.
        // The raised branch reverses these colours.
        DrawFrame(painter, outer, dark, light);
        DrawFrame(painter, outer.adjusted(1, 1, -1, -1), shadow, face);
    } else {
        DrawFrame(painter, outer, light, dark);
        DrawFrame(painter, outer.adjusted(1, 1, -1, -1), face.lighter(112), shadow);
    }

    // Content is inset 3 px left and right and 2 px top and bottom, and shifts one pixel
    // down-right when pressed so the caption or picture moves with the frame.
    QRect content = rect().adjusted(3, 2, -3, -2);
    if (down) content.translate(1, 1);
    if (text().isEmpty()) {
        icon().paint(&painter, content, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        return;
    }
    painter.setPen(isEnabled() ? palette.color(QPalette::ButtonText)
                               : palette.color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace zelt
