// The overlays of a chart: cross cursor, marker lines and the selection circle. They live on a
// layer of their own with its own buffer, so moving one repaints that layer alone and never
// the series below.
#include <cmath>

#include "platform/Chart.h"
#include "platform/ChartPlot.h"

namespace zelt::platform {

// Creates a line on the overlay layer, clipped to the plot rectangle and tied to the plot's x and
// y axes. Callers set each end's coordinate types. The plot owns the item, and removeItem deletes
// it.
QCPItemLine* Chart::overlayLine() {
    auto* line = new QCPItemLine(plot_);
    line->setLayer(overlay_);
    line->setClipToAxisRect(true);
    line->setSelectable(false);
    for (QCPItemPosition* end : {line->start, line->end}) {
        end->setAxes(plot_->xAxis, plot_->yAxis);
        end->setAxisRect(plot_->axisRect());
    }
    return line;
}

void Chart::replotOverlay() {
    // The overlay is not repainted while the plot cannot draw. prepare runs first, so plot
    // coordinates map through the current ranges and layout.
    if (!plot_->drawable()) return;
    prepare();
    overlay_->replot();
}

void Chart::showCrossCursor(QPoint pixel, const QPen& pen, bool horizontalLine) {
    // Both cursor lines are created together, so cursorHorizontal_ is set whenever cursorVertical_
    // is. The vertical line has x in axis values and y as a 0..1 ratio of the plot rectangle, so
    // it spans the full height whatever the y range; the horizontal line is the mirror image.
    if (cursorVertical_ == nullptr) {
        cursorVertical_ = overlayLine();
        cursorHorizontal_ = overlayLine();
        for (QCPItemPosition* end : {cursorVertical_->start, cursorVertical_->end}) {
            end->setTypeX(QCPItemPosition::ptPlotCoords);
            end->setTypeY(QCPItemPosition::ptAxisRectRatio);
        }
        for (QCPItemPosition* end : {cursorHorizontal_->start, cursorHorizontal_->end}) {
            end->setTypeX(QCPItemPosition::ptAxisRectRatio);
            end->setTypeY(QCPItemPosition::ptPlotCoords);
        }
    }
    // The lines hold the axis values under the pixel, so a new size or axis range moves them
    // with the values the window read out there.
    const QPointF value = pixelToValue(pixel);
    cursorVertical_->start->setCoords(value.x(), 0);
    cursorVertical_->end->setCoords(value.x(), 1);
    cursorVertical_->setPen(pen);
    cursorVertical_->setVisible(true);
    cursorHorizontal_->start->setCoords(0, value.y());
    cursorHorizontal_->end->setCoords(1, value.y());
    cursorHorizontal_->setPen(pen);
    // The horizontal line's position is updated even when it stays hidden.
    cursorHorizontal_->setVisible(horizontalLine);
    replotOverlay();
}

void Chart::hideCrossCursor() {
    // Only the vertical line's visibility is checked, since both lines are shown and hidden
    // together here. Returning early avoids an overlay repaint when nothing is showing.
    if (cursorVertical_ == nullptr || !cursorVertical_->visible()) return;
    cursorVertical_->setVisible(false);
    cursorHorizontal_->setVisible(false);
    replotOverlay();
}

void Chart::setMarkerLine(int id, double x, const QPen& pen) {
    // A non-finite x is ignored and leaves any existing line with that id unchanged.
    if (!std::isfinite(x)) return;
    // operator[] inserts a null entry for a new id. The reference lets the line created below land
    // in the map.
    QCPItemLine*& line = markers_[id];
    if (line == nullptr) {
        line = overlayLine();
        for (QCPItemPosition* end : {line->start, line->end}) {
            end->setTypeX(QCPItemPosition::ptPlotCoords);
            end->setTypeY(QCPItemPosition::ptAxisRectRatio);
        }
    }
    line->start->setCoords(x, 0);
    line->end->setCoords(x, 1);
    line->setPen(pen);
    replotOverlay();
}

void Chart::removeMarkerLine(int id) {
    const auto found = markers_.find(id);
    if (found == markers_.end()) return;
    // removeItem deletes the line, so only the map entry remains to be erased.
    plot_->removeItem(found->second);
    markers_.erase(found);
    replotOverlay();
}

void Chart::clearMarkerLines() {
    if (markers_.empty()) return;
    for (const auto& [id, line] : markers_) plot_->removeItem(line);
    markers_.clear();
    replotOverlay();
}

void Chart::showCircle(double x, double y, int radiusPixels, const QPen& pen) {
    // A non-finite centre is ignored and the circle keeps its previous state.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The tracer (style tsNone, so never drawn itself) is an anchor at the axis point. The ellipse
    // corners hang from it, so their coordinates are pixel offsets: radius 6 puts them at (-6,-6)
    // and (6,6), a circle 12 pixels across at any zoom.
    if (circle_ == nullptr) {
        circleCentre_ = new QCPItemTracer(plot_);
        circleCentre_->setLayer(overlay_);
        circleCentre_->setStyle(QCPItemTracer::tsNone);
        circleCentre_->position->setType(QCPItemPosition::ptPlotCoords);
        circleCentre_->position->setAxes(plot_->xAxis, plot_->yAxis);
        circle_ = new QCPItemEllipse(plot_);
        circle_->setLayer(overlay_);
        circle_->setBrush(Qt::NoBrush);
        circle_->topLeft->setParentAnchor(circleCentre_->position);
        circle_->bottomRight->setParentAnchor(circleCentre_->position);
    }
    circleCentre_->position->setCoords(x, y);
    circle_->topLeft->setCoords(-radiusPixels, -radiusPixels);
    circle_->bottomRight->setCoords(radiusPixels, radiusPixels);
    circle_->setPen(pen);
    circle_->setVisible(true);
    replotOverlay();
}

void Chart::hideCircle() {
    // Returns early when there is no circle or it is already hidden, avoiding a needless overlay
    // repaint.
    if (circle_ == nullptr || !circle_->visible()) return;
    circle_->setVisible(false);
    replotOverlay();
}

}  // namespace zelt::platform
