#include "statistics/ui/TrendLooks.h"

#include <QPainter>
#include <QPixmap>

#include "platform/ToolGlyphs.h"

namespace zelt {

const ChartStyleSlots kTrendChartStyleSlots = {
    .background = 117,
    .gradientVisible = 129,
    .gradientStart = 118,
    .gradientDirection = 127,
    .backWall = 116,
    .backWallTransparent = 128,
    .legend = 116,
    .grid = 124,
    .axis = 125,
    .title = 126,
};

int TrendFitLineWidth(const DisplaySet& set) {
    return set[static_cast<std::size_t>(kTrendColourSlots.widerLine)] == 1 ? 2 : 1;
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
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A sloped trend line with a circled mark on it, as the read-out shows.
    p.setPen(RoundPen(kInk, 1.6));
    p.drawLine(QPointF(3, 18), QPointF(21, 8));
    p.setPen(RoundPen(kMarkRed, 1.6));
    p.drawEllipse(QPointF(12, 13), 5.5, 5.5);
    p.setBrush(kMarkRed);
    p.drawEllipse(QPointF(12, 13), 1.6, 1.6);
    return QIcon(pixmap);
}

QIcon TableReportIcon(bool preview) {
    QPixmap pixmap =
        ToolIcon(preview ? ToolGlyph::Preview : ToolGlyph::Print).pixmap(kGlyphSize, kGlyphSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF table(12, 12, 11, 11);
    p.setPen(RoundPen(kInk, 1.0));
    p.setBrush(QColor(0xfd, 0xfd, 0xfb));
    p.drawRect(table);
    for (double y : {15.5, 19.0}) p.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
    p.drawLine(QPointF(16, table.top()), QPointF(16, table.bottom()));
    return QIcon(pixmap);
}

}  // namespace zelt
