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
};

}  // namespace zelt::platform
