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

    // Every point's mark, but one mark per pixel: the last point that falls on each pixel (a
    // mark drawn there covers the earlier ones). On raster outputs the marks sit on whole
    // pixels, copies of one image of the mark put together into one picture of the plot; on
    // vector outputs (printer, PDF, SVG) and scaled images they are shapes at the points' own
    // places. For scatter plots of many points, whose adaptive sampling would leave points out.
    void setMarksPerPixel(bool on);

  protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;
    void drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                         const QCPScatterStyle& style) const override;
    // With marks per pixel, also every point beyond the key range whose mark reaches into the
    // plot: QCustomPlot passes on only the nearest point beyond each end.
    void getOptimizedScatterData(QVector<QCPGraphData>* scatterData,
                                 QCPGraphDataContainer::const_iterator begin,
                                 QCPGraphDataContainer::const_iterator end) const override;

  private:
    bool marksPerPixel_ = false;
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
