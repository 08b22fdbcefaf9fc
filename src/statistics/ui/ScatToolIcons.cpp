/*
 * Draws each tool glyph onto a transparent 24-pixel square with antialiasing and wraps the pixmap
 * in an icon. DrawGlyph picks the shapes: a scatter of dots, one diagonal line, two strokes
 * leaving the centre in opposite directions, or an ellipse tilted along that diagonal.
 */
#include "statistics/ui/ScatToolIcons.h"

#include <QPainter>
#include <QPixmap>

namespace zelt {

namespace {

constexpr int kSide = 24;

void DrawGlyph(QPainter& painter, ScatGlyph glyph) {
    const QColor dark(0x30, 0x30, 0x30);
    switch (glyph) {
        case ScatGlyph::Points:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x3C, 0x78, 0xB4));
            for (const QPoint& p : {QPoint(6, 17), QPoint(9, 12), QPoint(12, 14), QPoint(14, 9),
                                    QPoint(17, 11), QPoint(18, 6), QPoint(11, 18)})
                painter.drawEllipse(p, 2, 2);
            break;
        case ScatGlyph::Slope:
            painter.setPen(QPen(QColor(0x3B, 0x4A, 0x5A), 2));
            painter.drawLine(3, 21, 21, 3);
            break;
        case ScatGlyph::SD:
            painter.setPen(QPen(QColor(0xFD, 0xD0, 0xA2).darker(150), 2));
            painter.drawLine(12, 12, 6, 6);
            painter.setPen(QPen(QColor(0xC7, 0xE8, 0xC0).darker(170), 2));
            painter.drawLine(12, 12, 19, 19);
            painter.setPen(QPen(dark, 1));
            painter.drawPoint(12, 12);
            break;
        case ScatGlyph::Ellipse:
            painter.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 2));
            painter.setBrush(Qt::NoBrush);
            // Moving the origin to the centre and turning by -45 degrees lays the ellipse's
            // 10-pixel half-axis along the up-right diagonal, the same direction as the slope
            // line.
            painter.translate(12, 12);
            painter.rotate(-45);
            painter.drawEllipse(QPointF(0, 0), 10, 5);
            break;
    }
}

}  // namespace

QIcon ScatToolIcon(ScatGlyph glyph) {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawGlyph(painter, glyph);
    // Ends painting before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace zelt
