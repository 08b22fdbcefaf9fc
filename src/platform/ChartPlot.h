// The QCustomPlot under a Chart. Internal to the chart layer: windows use Chart.
#pragma once

#include <qcustomplot.h>

namespace zelt::platform {

class ChartPlot : public QCustomPlot {
  public:
    explicit ChartPlot(QWidget* parent = nullptr);

    // Lays the plot out for its current viewport without drawing. Ticks are placed from the
    // axis lengths of the layout before, so a second pass settles them at a new size.
    void relayout() {
        updateLayout();
        updateLayout();
    }
    // Nothing can be drawn at an empty size; the next resize to a real size draws.
    bool drawable() const { return width() > 0 && height() > 0; }

    // Draws again at the next paint. The changes and resizes of a window being built or laid
    // out cost one drawing, not one each: a plot of many points takes tens of milliseconds.
    void requestReplot();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool replotRequested_ = false;
};

}  // namespace zelt::platform
