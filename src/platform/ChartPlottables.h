// The QCustomPlot plottables under the chart layer's series, where QCustomPlot's own drawing
// needs a change. Internal to the chart layer.
#pragma once

#include <qcustomplot.h>

namespace zelt::platform {

// A graph whose line is drawn segment by segment on every device. Qt strokes one long wide
// polyline very slowly (seconds for a few thousand points two pixels wide), and QCustomPlot
// falls back to such polylines for every output but its own screen buffer.
class ChartGraph : public QCPGraph {
  public:
    ChartGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis) {}

  protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;
};

// Bars that can be filled with a gradient of their own colour, one gradient per bar (a brush
// gradient of the plot would run across all bars at once).
class ChartBars : public QCPBars {
  public:
    ChartBars(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPBars(keyAxis, valueAxis) {}

    void setGradient(bool gradient) { gradient_ = gradient; }
    bool gradient() const { return gradient_; }

  protected:
    void draw(QCPPainter* painter) override;

  private:
    bool gradient_ = false;
};

}  // namespace zelt::platform
