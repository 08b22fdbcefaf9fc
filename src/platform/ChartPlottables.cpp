#include "platform/ChartPlottables.h"

#include <cmath>

namespace zelt::platform {
namespace {

bool Finite(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

}  // namespace

void ChartGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const {
    if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0) return;
    applyDefaultAntialiasingHint(painter);
    // One-pixel lines drawn cosmetic look the same on raster devices and draw much faster.
    if (!painter->modes().testFlag(QCPPainter::pmVectorized) && painter->pen().widthF() == 1.0) {
        QPen pen = painter->pen();
        pen.setWidth(0);
        painter->setPen(pen);
    }
    // A point that is not a number leaves a gap.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (Finite(lines.at(i - 1)) && Finite(lines.at(i)))
            painter->drawLine(lines.at(i - 1), lines.at(i));
    }
}

void ChartBars::draw(QCPPainter* painter) {
    if (!gradient_ || mKeyAxis.isNull() || mValueAxis.isNull() || mDataContainer->isEmpty()) {
        QCPBars::draw(painter);
        return;
    }
    QCPBarsDataContainer::const_iterator visibleBegin;
    QCPBarsDataContainer::const_iterator visibleEnd;
    getVisibleDataBounds(visibleBegin, visibleEnd);
    const QColor base = mBrush.color();
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    for (auto it = visibleBegin; it != visibleEnd; ++it) {
        const QRectF bar = getBarRect(it->key, it->value);
        // Light at the top of the bar, its own colour at the base.
        QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
        gradient.setColorAt(0, base.lighter(170));
        gradient.setColorAt(1, base);
        painter->setBrush(gradient);
        painter->drawRect(bar);
    }
}

}  // namespace zelt::platform
