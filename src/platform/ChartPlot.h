// The QCustomPlot under a Chart. Internal to the chart layer: windows use Chart.
#pragma once

#include <qcustomplot.h>

namespace zelt::platform {

class ChartPlot : public QCustomPlot {
  public:
    using QCustomPlot::QCustomPlot;
    // Lays the plot out for its current viewport without drawing. Ticks are placed from the
    // axis lengths of the layout before, so a second pass settles them at a new size.
    void relayout() {
        updateLayout();
        updateLayout();
    }
    // Nothing can be drawn at an empty size; the next resize to a real size draws.
    bool drawable() const { return width() > 0 && height() > 0; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        if (event->size().isEmpty()) {
            setViewport(rect());
            return;
        }
        QCustomPlot::resizeEvent(event);
    }
};

}  // namespace zelt::platform
