#include "platform/ChartPlottables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "common/PixelMarks.h"

namespace zelt::platform {
namespace {

bool Finite(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// The pixel a point falls on; a point beyond the range of int lies on no pixel of any device.
PixelPosition PixelOf(const QPointF& point) {
    constexpr double limit = std::numeric_limits<int>::max() / 2;
    if (!Finite(point) || std::abs(point.x()) > limit || std::abs(point.y()) > limit)
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

// The marks' pixels: the clip of the plot widened by the mark's reach, so that a mark centred
// just outside still shows its edge.
PixelArea MarkArea(const QCPPainter& painter, int reach) {
    const QRect area =
        painter.clipBoundingRect().toAlignedRect().adjusted(-reach, -reach, reach, reach);
    return {area.left(), area.top(), area.width(), area.height()};
}

// How far a mark of `style` reaches from its centre, pen included, in whole pixels.
int MarkReach(const QCPScatterStyle& style, const QPen& pen) {
    const double penWidth = std::max((style.isPenDefined() ? style.pen() : pen).widthF(), 1.0);
    return static_cast<int>(std::ceil(style.size() / 2 + penWidth)) + 1;
}

// One image of the mark, as a painter draws it centred on the middle of a pixel, for copying
// onto every pixel that has a point. The copies go into one picture of the plot, which the
// target then draws at once: a painter call per mark would cost more than the copying.
class MarkStamp {
  public:
    MarkStamp(const QCPPainter& target, const QCPScatterStyle& style, const QPen& pen, int reach)
        : reach_(reach) {
        const qreal ratio = target.device()->devicePixelRatioF();
        // Copies fall on whole device pixels only where a pixel of the plot is whole ones.
        scale_ = static_cast<int>(ratio);
        if (scale_ < 1 || scale_ != ratio) return;
        const int side = (2 * reach + 1) * scale_;
        image_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::transparent);
        QCPPainter painter(&image_);
        painter.setModes(target.modes());
        // Antialiased drawing shifts by half a pixel; what the target's shift adds beyond the
        // image's must be whole pixels, for the copies to fall on the target's pixels.
        painter.setAntialiasing(target.antialiasing());
        const QTransform& shift = target.transform();
        offset_ =
            QPointF(shift.dx() - painter.transform().dx(), shift.dy() - painter.transform().dy());
        usable_ = shift.type() <= QTransform::TxTranslate &&
                  offset_.x() == std::floor(offset_.x()) && offset_.y() == std::floor(offset_.y());
        style.applyTo(&painter, pen);
        style.drawShape(&painter, reach + 0.5, reach + 0.5);
    }

    // The target draws on whole pixels, with no scaling and no part of a pixel left over.
    bool usable() const { return usable_; }

    // The mark at each of `pixels`, in their order, over what the target holds in its clip.
    void draw(QCPPainter& target, std::span<const PixelPosition> pixels) const {
        const QRect clip = target.clipBoundingRect().toAlignedRect();
        QImage picture(clip.size() * scale_, QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull()) return;
        picture.setDevicePixelRatio(scale_);
        picture.fill(Qt::transparent);
        std::vector<PixelPosition> corners(pixels.size());
        std::transform(pixels.begin(), pixels.end(), corners.begin(), [&](PixelPosition pixel) {
            return PixelPosition{(pixel.x - reach_ - clip.left()) * scale_,
                                 (pixel.y - reach_ - clip.top()) * scale_};
        });
        // Rows of 32-bit pixels follow each other without a gap.
        const auto* mark = reinterpret_cast<const std::uint32_t*>(image_.constBits());
        auto* bits = reinterpret_cast<std::uint32_t*>(picture.bits());
        StampMarks({std::span(bits, static_cast<std::size_t>(picture.width()) * picture.height()),
                    picture.width(), picture.height()},
                   {std::span(mark, static_cast<std::size_t>(image_.width()) * image_.height()),
                    image_.width()},
                   corners);
        target.save();
        target.resetTransform();
        target.drawImage(QPointF(clip.left() + offset_.x(), clip.top() + offset_.y()), picture);
        target.restore();
    }

  private:
    int reach_;
    int scale_ = 1;
    QImage image_;
    QPointF offset_;
    bool usable_ = false;
};

}  // namespace

void ChartGraph::setMarksPerPixel(bool on) {
    marksPerPixel_ = on;
    // QCustomPlot's sampling of dense scatters keeps a few points per pixel column and leaves
    // the others out, outliers among them; one mark per pixel needs every point.
    setAdaptiveSampling(!on);
}

void ChartGraph::drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                                 const QCPScatterStyle& style) const {
    // A pixmap or a custom shape has a size of its own. The plot clips every plottable to its
    // axis rectangle; without a clip there is no area of pixels to keep the marks in.
    const bool plainShape = !style.isNone() && style.shape() != QCPScatterStyle::ssPixmap &&
                            style.shape() != QCPScatterStyle::ssCustom;
    if (!marksPerPixel_ || !plainShape || !painter->hasClipping()) {
        QCPGraph::drawScatterPlot(painter, scatters, style);
        return;
    }
    applyScattersAntialiasingHint(painter);
    const int reach = MarkReach(style, mPen);
    std::vector<PixelPosition> pixels(static_cast<std::size_t>(scatters.size()));
    std::transform(scatters.cbegin(), scatters.cend(), pixels.begin(), PixelOf);
    const std::vector<std::size_t> drawn = LastMarkPerPixel(pixels, MarkArea(*painter, reach));
    if (!painter->modes().testFlag(QCPPainter::pmVectorized)) {
        const MarkStamp stamp(*painter, style, mPen, reach);
        if (stamp.usable()) {
            std::vector<PixelPosition> marks(drawn.size());
            std::transform(drawn.begin(), drawn.end(), marks.begin(),
                           [&](std::size_t k) { return pixels[k]; });
            stamp.draw(*painter, marks);
            return;
        }
    }
    style.applyTo(painter, mPen);
    for (std::size_t k : drawn) style.drawShape(painter, scatters.at(static_cast<qsizetype>(k)));
}

void ChartGraph::getOptimizedScatterData(QVector<QCPGraphData>* scatterData,
                                         QCPGraphDataContainer::const_iterator begin,
                                         QCPGraphDataContainer::const_iterator end) const {
    const QCPAxis* keys = mKeyAxis.data();
    // A selection draws its parts one by one, each from its own bounds.
    if (marksPerPixel_ && keys != nullptr && selection().isEmpty() && begin != end) {
        const int reach = MarkReach(mScatterStyle, mPen);
        const double first = keys->coordToPixel(keys->range().lower);
        const double last = keys->coordToPixel(keys->range().upper);
        const double a = keys->pixelToCoord(std::min(first, last) - reach);
        const double b = keys->pixelToCoord(std::max(first, last) + reach);
        const auto from = mDataContainer->findBegin(std::min(a, b));
        const auto to = mDataContainer->findEnd(std::max(a, b));
        if (from < begin) begin = from;
        if (to > end) end = to;
    }
    QCPGraph::getOptimizedScatterData(scatterData, begin, end);
}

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
