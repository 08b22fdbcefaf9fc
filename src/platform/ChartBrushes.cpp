/*
 * Maps the chart's enum settings to QBrushes. LineOf gives a linear gradient's start and end
 * points in the unit square. PanelBrush places them in ObjectBoundingMode, so the gradient
 * stretches over whatever shape it fills; FromCenter uses a radial gradient instead. The index
 * converters turn stored integers into enums, and out-of-range values give the first listed
 * default.
 */
#include "platform/ChartBrushes.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace zelt::platform {
namespace {

// Start and end points of a linear gradient in the unit square of the filled box.
struct GradientLine {
    QPointF start;
    QPointF end;
};

// TopBottom and FromCenter share the default top-to-bottom line. PanelBrush handles FromCenter
// before calling here. In y-down coordinates, FromBottomLeft (0,1)->(1,0) runs from the
// bottom-left corner to the top-right one.
GradientLine LineOf(GradientDirection direction) {
    switch (direction) {
        case GradientDirection::BottomTop:
            return {{0, 1}, {0, 0}};
        case GradientDirection::LeftRight:
            return {{0, 0}, {1, 0}};
        case GradientDirection::RightLeft:
            return {{1, 0}, {0, 0}};
        case GradientDirection::FromTopLeft:
            return {{0, 0}, {1, 1}};
        case GradientDirection::FromBottomLeft:
            return {{0, 1}, {1, 0}};
        case GradientDirection::TopBottom:
        case GradientDirection::FromCenter:
            break;
    }
    return {{0, 0}, {0, 1}};
}

}  // namespace

GradientDirection GradientDirectionFromIndex(int index) {
    // Indices below 0 or beyond FromBottomLeft give TopBottom, so a bad stored value still yields
    // a drawable direction.
    if (index < 0 || index > static_cast<int>(GradientDirection::FromBottomLeft)) {
        return GradientDirection::TopBottom;
    }
    return static_cast<GradientDirection>(index);
}

BrushPattern BrushPatternFromIndex(int index) {
    if (index < 0 || index > static_cast<int>(BrushPattern::DiagonalCross)) {
        return BrushPattern::Solid;
    }
    return static_cast<BrushPattern>(index);
}

QBrush PanelBrush(const QColor& panel, const PanelGradient& gradient) {
    if (!gradient.visible) return QBrush(panel);
    if (gradient.direction == GradientDirection::FromCenter) {
        // Centred in the box with radius 0.5: gradient.start at the centre fades to the panel
        // colour at the box edge. The corners, which lie outside that radius, are padded with the
        // panel colour.
        QRadialGradient radial(0.5, 0.5, 0.5);
        radial.setCoordinateMode(QGradient::ObjectBoundingMode);
        radial.setColorAt(0, gradient.start);
        radial.setColorAt(1, panel);
        return QBrush(radial);
    }
    const GradientLine line = LineOf(gradient.direction);
    QLinearGradient linear(line.start, line.end);
    linear.setCoordinateMode(QGradient::ObjectBoundingMode);
    // Stop 0 is the gradient's own colour and stop 1 the panel colour, so the gradient runs from
    // gradient.start to the panel colour.
    linear.setColorAt(0, gradient.start);
    linear.setColorAt(1, panel);
    return QBrush(linear);
}

QBrush PatternBrush(const QColor& color, BrushPattern pattern) {
    switch (pattern) {
        case BrushPattern::Solid:
            return QBrush(color, Qt::SolidPattern);
        case BrushPattern::None:
            return QBrush(Qt::NoBrush);
        case BrushPattern::Horizontal:
            return QBrush(color, Qt::HorPattern);
        case BrushPattern::Vertical:
            return QBrush(color, Qt::VerPattern);
        case BrushPattern::Diagonal:
            return QBrush(color, Qt::FDiagPattern);
        case BrushPattern::BackDiagonal:
            return QBrush(color, Qt::BDiagPattern);
        case BrushPattern::Cross:
            return QBrush(color, Qt::CrossPattern);
        case BrushPattern::DiagonalCross:
            return QBrush(color, Qt::DiagCrossPattern);
    }
    // Reached only for a value outside the listed enumerators; QBrush(color) is a solid brush.
    return QBrush(color);
}

}  // namespace zelt::platform
