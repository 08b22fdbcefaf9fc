/*
 * Provides the trend charts' style-setting slot numbers and draws the measurement button's icon.
 */
#include "statistics/ui/TrendLooks.h"

#include <QPainter>
#include <QPixmap>

namespace zelt {

// Both graphs use the same slot numbers, and the legend shares slot 116 with the back wall. Only
// the widened series names differ by graph.
ChartStyleSlots TrendChartStyleSlots(int graph) {
    const TrendSeriesNames& names = kTrendSeriesNames[graph == 2 ? 1 : 0];
    ChartStyleSlots style;
    style.background = 117;
    style.gradientVisible = 129;
    style.gradientStart = 118;
    style.gradientDirection = 127;
    style.backWall = 116;
    style.backWallTransparent = 128;
    style.legend = 116;
    style.grid = 124;
    style.axis = 125;
    style.title = 126;
    style.widerLine = 130;
    style.widenedSeries = {names.whole, names.range, names.segments};
    return style;
}

namespace {

constexpr int kGlyphSize = 24;
const QColor kInk(0x33, 0x3d, 0x4a);
const QColor kMarkRed(0xc0, 0x39, 0x2b);

QPen RoundPen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QIcon MeasurementIcon() {
    // Draws a 24-pixel icon on a transparent background.
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A sloped trend line with a circled mark on it, as the read-out shows.
    p.setPen(RoundPen(kInk, 1.6));
    p.drawLine(QPointF(3, 18), QPointF(21, 8));
    p.setPen(RoundPen(kMarkRed, 1.6));
    // The ring is drawn before a brush is set, so it stays hollow. Only the small centre dot is
    // filled red.
    p.drawEllipse(QPointF(12, 13), 5.5, 5.5);
    p.setBrush(kMarkRed);
    p.drawEllipse(QPointF(12, 13), 1.6, 1.6);
    return QIcon(pixmap);
}

}  // namespace zelt
