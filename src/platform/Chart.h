// The chart of every window: a QWidget that draws series over a left and a bottom axis on a
// panel with an optional gradient, a back wall, a title, a foot and a legend. Overlays (cross
// cursor, marker lines, a selection circle) are drawn over the finished chart and are redrawn
// alone when they move. The chart renders itself into any painter rectangle, an image, a BMP
// file or the clipboard.
//
// Changes take effect at the next repaint (the chart queues one); replot() draws at once.
// Give each chart an objectName ("Chart1"), and each series a name ("Series1").
#pragma once

#include <QImage>
#include <QPen>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/ChartAxis.h"
#include "platform/ChartSeries.h"
#include "platform/ChartTypes.h"

class QMimeData;
class QCPTextElement;
class QCPLayer;
class QCPItemLine;
class QCPItemEllipse;
class QCPItemTracer;
class QCPPainter;

namespace zelt::platform {

class ChartPlot;

// Chart-wide looks, copied as a whole by assignSettings.
struct ChartLook {
    QString title;  // lines separated by '\n'; empty: no title
    QColor titleColor = Qt::black;
    int titleFontSize = 9;
    QString foot;  // empty: no foot
    QColor footColor = Qt::black;
    QColor panelColor = QColor(0xF0, 0xF0, 0xF0);
    PanelGradient gradient;
    QColor backWallColor = Qt::white;
    bool backWallTransparent = false;
    bool legendVisible = false;  // below the plot, one entry per active series in the legend
    QColor legendColor = Qt::white;
};

class Chart : public QWidget {
    Q_OBJECT
  public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // Series, drawn in the order they were added (later ones on top).
    ChartSeries& addSeries(SeriesKind kind, const QString& name = {});
    int seriesCount() const { return static_cast<int>(series_.size()); }
    ChartSeries& series(int index) { return *series_.at(static_cast<std::size_t>(index)); }
    const ChartSeries& series(int index) const {
        return *series_.at(static_cast<std::size_t>(index));
    }
    ChartSeries* findSeries(const QString& name) const;
    void removeSeries(const ChartSeries& series);
    void clearSeries();

    ChartAxis& leftAxis() { return *left_; }
    const ChartAxis& leftAxis() const { return *left_; }
    ChartAxis& bottomAxis() { return *bottom_; }
    const ChartAxis& bottomAxis() const { return *bottom_; }

    const ChartLook& look() const { return look_; }
    void setLook(const ChartLook& look);
    void setTitle(const QString& title);
    QString title() const { return look_.title; }
    void setTitleColor(const QColor& color);
    void setFoot(const QString& foot);
    void setFootColor(const QColor& color);
    void setPanelColor(const QColor& color);
    void setPanelGradient(const PanelGradient& gradient);
    void setBackWallColor(const QColor& color);
    void setBackWallTransparent(bool transparent);
    void setLegendVisible(bool visible);
    void setLegendColor(const QColor& color);
    // Takes the looks and both axes of `source`, not its series.
    void assignSettings(const Chart& source);

    // Zoom to x = from .. to; the left axis keeps the range it shows now. undoZoom restores
    // both axes as they were before the first zoom.
    void zoomX(double from, double to);
    void undoZoom();
    bool zoomed() const { return beforeZoom_.has_value(); }

    // The plot rectangle (inside the axes) in widget pixels.
    QRect plotRect() const;
    // Between axis values (x on the bottom axis, y on the left) and widget pixels.
    QPointF valueToPixel(QPointF value) const;
    QPointF pixelToValue(QPointF pixel) const;
    // The point of `series` nearest to `pixel` on the screen: distances are rounded to whole
    // pixels, only distances below 10000 count and the first of equal ones wins; -1 when the
    // series has no points.
    int nearestPointIndex(const ChartSeries& series, QPointF pixel) const;

    // A vertical line at pixel column pixel.x() over the plot height (and a horizontal one at
    // pixel.y() when asked). The lines keep the axis values of that pixel: after a change of
    // size or axis range they stand where those values are now.
    void showCrossCursor(QPoint pixel, const QPen& pen, bool horizontalLine = false);
    void hideCrossCursor();
    // Vertical lines at axis value x over the plot height, one per id.
    void setMarkerLine(int id, double x, const QPen& pen);
    void removeMarkerLine(int id);
    void clearMarkerLines();
    // A circle of a radius in pixels around the axis point (x, y).
    void showCircle(double x, double y, int radiusPixels, const QPen& pen);
    void hideCircle();

    void replot();
    // Draws the chart laid out for logicalSize (default: the target's size) into `target`,
    // scaled to fit. Vector devices (printer, PDF, SVG) receive vector drawing. The cross
    // cursor and the marker lines are not drawn into outputs.
    void render(QPainter& painter, const QRectF& target, QSize logicalSize = {}) const;
    // The chart drawn into an image of `size` (default: the widget's size).
    QImage toImage(QSize size = {}) const;
    // Writes the chart as a BMP file the way every file of the program is rewritten (see
    // WriteFileAtomic); throws EInOutError with the system's reason when it cannot.
    void saveBmp(const QString& path) const;
    // The chart as "image/svg+xml" and "image/png" (and as image data) in one QMimeData.
    std::unique_ptr<QMimeData> clipboardData() const;
    void copyToClipboard() const;

    QSize sizeHint() const override { return {400, 250}; }

  signals:
    void mouseDown(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);
    void mouseLeft();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void changed();
    void prepare() const;
    std::optional<QCPRange> dataRange(bool horizontal) const;
    void applyLook();
    void arrangeLayout() const;
    void rebuildLegend() const;
    void applyMargins() const;
    void replotOverlay();
    QSize outputSize(QSize requested) const;
    void drawInto(QCPPainter& painter, QSize size) const;
    QCPItemLine* overlayLine();

    friend void AlignPlotAreas(std::span<Chart* const> charts);

    ChartPlot* plot_ = nullptr;
    QCPLayer* overlay_ = nullptr;
    QCPTextElement* titleElement_ = nullptr;
    QCPTextElement* footElement_ = nullptr;
    std::unique_ptr<ChartAxis> left_;
    std::unique_ptr<ChartAxis> bottom_;
    std::vector<std::unique_ptr<ChartSeries>> series_;
    ChartLook look_;
    std::optional<std::pair<AxisScale, AxisScale>> beforeZoom_;  // left, bottom
    QMargins alignedMargins_;
    QCPItemLine* cursorVertical_ = nullptr;
    QCPItemLine* cursorHorizontal_ = nullptr;
    std::map<int, QCPItemLine*> markers_;
    QCPItemTracer* circleCentre_ = nullptr;
    QCPItemEllipse* circle_ = nullptr;
    mutable bool dirty_ = true;
    mutable QSize laidOutSize_;  // the plot's size at its last layout
};

// Gives the charts equal left and right plot margins, so their plot rectangles line up when
// the charts have equal widths (the two time diagrams share one cursor column). Call again
// after their axes change.
void AlignPlotAreas(std::span<Chart* const> charts);

// Clones every series of `source` into `target`, in order: same kind, looks and points, named
// after the source series with "copy" appended ("Series1" -> "Series1copy").
void CopySeriesTo(const Chart& source, Chart& target);

}  // namespace zelt::platform
