/*
 * Paints a push button by hand. The face is filled with its own colour, lightened when disabled,
 * and framed by a two-ring bevel whose light and dark edges swap while the button is marked or
 * pressed. An optional icon and an elided caption sit on top, shifted one pixel when down. The
 * setters repaint only when the value changes.
 */
#include "platform/ColorButton.h"

#include <QPainter>

namespace zelt::platform {
namespace {

// sizeHint and paintEvent use this same gap, so the measured width matches the drawn layout.
constexpr int kIconGap = 4;

// A frame of one pixel: `topLeft` along the top and left edges, `bottomRight` along the others.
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

ColorButton::ColorButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void ColorButton::setFaceColor(const QColor& color) {
    // An unchanged colour skips the repaint.
    if (face_ == color) return;
    face_ = color;
    update();
}

void ColorButton::setSunken(bool sunken) {
    if (sunken_ == sunken) return;
    sunken_ = sunken;
    update();
}

QSize ColorButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    int width = metrics.horizontalAdvance(text()) + 12;
    if (!icon().isNull()) width += iconSize().width() + kIconGap;
    return {width, std::max(metrics.height(), iconSize().height()) + 6};
}

void ColorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& palette = this->palette();
    // A marked button and a pressed one are drawn the same way.
    const bool down = sunken_ || isDown();
    QColor face = face_;
    if (!isEnabled()) face = face.lighter(108);
    painter.fillRect(rect(), face);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor dark = palette.color(QPalette::Shadow);
    if (down) {
        // Dark goes top-left and light bottom-right, and the inner ring fades into the face, so
        // the bevel reads as pressed in.
        DrawFrame(painter, outer, dark, light);
        DrawFrame(painter, outer.adjusted(1, 1, -1, -1), shadow, face);
    } else {
        DrawFrame(painter, outer, light, dark);
        DrawFrame(painter, outer.adjusted(1, 1, -1, -1), face.lighter(115), shadow);
    }

    QRect content = rect().adjusted(3, 2, -3, -2);
    // The content moves one pixel right and down while down, following the sunken bevel.
    if (down) content.translate(1, 1);
    const QColor textColor = isEnabled() ? palette.color(QPalette::ButtonText)
                                         : palette.color(QPalette::Disabled, QPalette::ButtonText);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // An icon without a caption is centred in the whole content area instead of sitting at its
    // left.
    if (text().isEmpty() && !icon().isNull()) {
        icon().paint(&painter, content, Qt::AlignCenter, mode);
        return;
    }
    if (!icon().isNull()) {
        const QRect iconRect(content.left(), content.center().y() - iconSize().height() / 2,
                             iconSize().width(), iconSize().height());
        icon().paint(&painter, iconRect, Qt::AlignCenter, mode);
        // The caption takes what is left after the icon and the gap; elidedText then cuts it to
        // that width with an ellipsis.
        content.setLeft(iconRect.right() + kIconGap);
    }
    painter.setPen(textColor);
    painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, content.width()));
}

}  // namespace zelt::platform
