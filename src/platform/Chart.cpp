#include "platform/Chart.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/AxisTitleFit.h"
#include "platform/ChartBrushes.h"
#include "platform/ChartPlot.h"
#include "platform/CommandGuard.h"

namespace zelt::platform {
namespace {

// Room beside the plot for the half of an end label that reaches past the axis ends.
constexpr int kEndLabelPad = 4;
// Pixels between the labels and the title of an axis, and the tick length outside the plot.
constexpr int kAxisInnerRoom = 12;
// Room kept under a legend below the plot, so that its frame shows whole where a chart's last
// pixel rows lie under a neighbouring chart or beyond the window's edge.
constexpr int kLegendBottomRoom = 4;

double Hypot(QPointF d) {
    return std::sqrt(d.x() * d.x() + d.y() * d.y());
}

}  // namespace

Chart::Chart(QWidget* parent) : QWidget(parent), plot_(new ChartPlot(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);
    plot_->setMouseTracking(true);
    plot_->installEventFilter(this);
    plot_->setAutoAddPlottableToLegend(false);
    plot_->setPlottingHint(QCP::phFastPolylines, true);
    plot_->setPlottingHint(QCP::phCacheLabels, true);

    plot_->addLayer(QStringLiteral("chartOverlay"), plot_->layer(QStringLiteral("legend")));
    overlay_ = plot_->layer(QStringLiteral("chartOverlay"));
    overlay_->setMode(QCPLayer::lmBuffered);

    plot_->axisRect()->insetLayout()->take(plot_->legend);
    plot_->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot_->legend->setWrap(0);
    titleElement_ = new QCPTextElement(plot_, QString());
    footElement_ = new QCPTextElement(plot_, QString());

    auto onChange = [this] { changed(); };
    auto onRead = [this] { prepare(); };
    left_ = std::make_unique<ChartAxis>(*plot_->yAxis, *plot_->yAxis2, onChange, onRead);
    bottom_ = std::make_unique<ChartAxis>(*plot_->xAxis, *plot_->xAxis2, onChange, onRead);

    // The chart's mouse signals are commands of the windows: each runs through the guard.
    connect(plot_, &QCustomPlot::beforeReplot, this, Guarded([this] { prepare(); }));
    // The second press of a double click arrives as a double click; it is a press all the same.
    const auto press = Guarded([this](QMouseEvent* event) {
        emit mouseDown(event->button(), event->position().toPoint());
    });
    connect(plot_, &QCustomPlot::mousePress, this, press);
    connect(plot_, &QCustomPlot::mouseDoubleClick, this, press);
    connect(plot_, &QCustomPlot::mouseMove, this,
            Guarded([this](QMouseEvent* event) { emit mouseMoved(event->position().toPoint()); }));
    applyLook();
}

Chart::~Chart() {
    // Series remove their plottables from the plot, which must still exist.
    series_.clear();
}

bool Chart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_ && event->type() == QEvent::Leave)
        RunGuarded([this] { emit mouseLeft(); });
    return QWidget::eventFilter(watched, event);
}

void Chart::changed() {
    dirty_ = true;
    if (plot_->drawable()) plot_->requestReplot();
}

ChartSeries& Chart::addSeries(SeriesKind kind, const QString& name) {
    series_.push_back(std::make_unique<ChartSeries>(*plot_, *plot_->xAxis, *plot_->yAxis, kind,
                                                    name, [this] { changed(); }));
    changed();
    return *series_.back();
}

ChartSeries* Chart::findSeries(const QString& name) const {
    const auto found = std::find_if(series_.cbegin(), series_.cend(),
                                    [&](const auto& series) { return series->name() == name; });
    return found == series_.cend() ? nullptr : found->get();
}

void Chart::removeSeries(const ChartSeries& series) {
    std::erase_if(series_, [&](const auto& owned) { return owned.get() == &series; });
    changed();
}

void Chart::clearSeries() {
    series_.clear();
    changed();
}

std::optional<QCPRange> Chart::dataRange(bool horizontal) const {
    std::optional<QCPRange> range;
    for (const auto& series : series_) {
        if (!series->active()) continue;
        const std::optional<QCPRange> extent = horizontal ? series->xExtent() : series->yExtent();
        if (!extent) continue;
        if (range) {
            range->expand(*extent);
        } else {
            range = extent;
        }
    }
    return range;
}

void Chart::prepare() const {
    // A hidden chart gets no resize events, so its plot may not know the chart's size yet.
    if (plot_->viewport() != rect()) {
        plot_->setViewport(rect());
        dirty_ = true;
    }
    // Tick steps follow the axis lengths, so a new size needs the two-pass layout too (a
    // resize's own replot would place the ticks for the size before).
    if (plot_->viewport().size() != laidOutSize_) dirty_ = true;
    if (!dirty_) return;
    dirty_ = false;
    for (const auto& series : series_) series->settle();
    left_->showScale(dataRange(false));
    bottom_->showScale(dataRange(true));
    for (const auto& series : series_) {
        if (series->marksDirty_) series->refreshMarks();
    }
    rebuildLegend();
    applyMargins();
    plot_->relayout();
    // The last label the layout placed can be longer than those of the range's ends (a fine
    // step gives exponent labels more places): a second layout gives it its room, as the chart
    // hides a label that the border would cut.
    const QMargins assumed = plot_->axisRect()->minimumMargins();
    applyMargins();
    if (plot_->axisRect()->minimumMargins() != assumed) plot_->relayout();
    FitAxisTitles(*plot_, left_->settings(), bottom_->settings());
    laidOutSize_ = plot_->viewport().size();
}

void Chart::rebuildLegend() const {
    QCPLegend* legend = plot_->legend;
    legend->clearItems();
    for (const auto& series : series_) {
        if (series->active() && series->showInLegend()) {
            legend->addItem(new QCPPlottableLegendItem(legend, &series->legendPlottable()));
        }
    }
    const bool shown = look_.legendVisible && legend->itemCount() > 0;
    legend->setVisible(shown);
    // A legend without entries must leave the layout: it would still narrow the plot's column.
    if (shown != (legend->layout() == plot_->plotLayout())) arrangeLayout();
}

void Chart::applyMargins() const {
    // The least room for the left axis labels and title, as set on the axis; the ends of the
    // bottom axis need room for half a label.
    const AxisSettings& left = left_->settings();
    int leftRoom = 0;
    if (left.labelsSize > 0 || left.titleSize > 0) {
        leftRoom = left.labelsSize + left.titleSize + kAxisInnerRoom;
    }
    const QFontMetrics bottomMetrics(plot_->xAxis->tickLabelFont());
    const QCPRange shown = plot_->xAxis->range();
    int endLabel = std::max(bottomMetrics.horizontalAdvance(bottom_->labelText(shown.lower)),
                            bottomMetrics.horizontalAdvance(bottom_->labelText(shown.upper)));
    const QVector<QString> drawn = plot_->xAxis->tickVectorLabels();
    if (!drawn.isEmpty())
        endLabel = std::max(endLabel, bottomMetrics.horizontalAdvance(drawn.back()));
    const int rightRoom = endLabel / 2 + kEndLabelPad;
    const int topRoom = QFontMetrics(plot_->yAxis->tickLabelFont()).height() / 2 + kEndLabelPad;
    plot_->axisRect()->setMinimumMargins(QMargins(std::max(leftRoom, alignedMargins_.left()),
                                                  topRoom,
                                                  std::max(rightRoom, alignedMargins_.right()), 0));
}

void AlignPlotAreas(std::span<Chart* const> charts) {
    int left = 0;
    int right = 0;
    for (Chart* chart : charts) {
        chart->alignedMargins_ = QMargins();
        chart->dirty_ = true;
        chart->prepare();
        const QMargins margins = chart->plot_->axisRect()->margins();
        left = std::max(left, margins.left());
        right = std::max(right, margins.right());
    }
    for (Chart* chart : charts) {
        chart->alignedMargins_ = QMargins(left, 0, right, 0);
        chart->changed();
        chart->prepare();
    }
}

void Chart::setLook(const ChartLook& look) {
    look_ = look;
    applyLook();
}

void Chart::applyLook() {
    plot_->setBackground(PanelBrush(look_.panelColor, look_.gradient));
    plot_->axisRect()->setBackground(look_.backWallTransparent ? QBrush(Qt::NoBrush)
                                                               : QBrush(look_.backWallColor));
    QFont titleFont = font();
    titleFont.setPointSize(look_.titleFontSize);
    titleFont.setBold(true);
    titleElement_->setText(look_.title);
    titleElement_->setFont(titleFont);
    titleElement_->setTextColor(look_.titleColor);
    QFont footFont = font();
    footFont.setPointSize(8);
    footElement_->setText(look_.foot);
    footElement_->setFont(footFont);
    footElement_->setTextColor(look_.footColor);
    QFont legendFont = font();
    legendFont.setPointSize(8);
    plot_->legend->setFont(legendFont);
    plot_->legend->setBrush(look_.legendColor);
    // The entries' text stays readable on a dark legend colour.
    plot_->legend->setTextColor(look_.legendColor.lightness() < 128 ? Qt::white : Qt::black);
    arrangeLayout();
    changed();
}

void Chart::arrangeLayout() const {
    QCPLayoutGrid* grid = plot_->plotLayout();
    for (QCPLayoutElement* element : {static_cast<QCPLayoutElement*>(titleElement_),
                                      static_cast<QCPLayoutElement*>(plot_->legend),
                                      static_cast<QCPLayoutElement*>(footElement_)}) {
        if (element->layout() == grid) grid->take(element);
    }
    grid->simplify();
    const bool hasTitle = !look_.title.isEmpty();
    const bool hasFoot = !look_.foot.isEmpty();
    titleElement_->setVisible(hasTitle);
    footElement_->setVisible(hasFoot);
    if (hasTitle) {
        grid->insertRow(0);
        grid->addElement(0, 0, titleElement_);
    }
    const bool legendShown = look_.legendVisible && plot_->legend->itemCount() > 0;
    if (legendShown) grid->addElement(grid->rowCount(), 0, plot_->legend);
    grid->setMargins(QMargins(0, 0, 0, legendShown ? kLegendBottomRoom : 0));
    if (hasFoot) grid->addElement(grid->rowCount(), 0, footElement_);
    for (int row = 0; row < grid->rowCount(); ++row) {
        grid->setRowStretchFactor(row, grid->element(row, 0) == plot_->axisRect() ? 1.0 : 0.001);
    }
}

void Chart::setTitle(const QString& title) {
    look_.title = title;
    applyLook();
}

void Chart::setTitleColor(const QColor& color) {
    look_.titleColor = color;
    applyLook();
}

void Chart::setFoot(const QString& foot) {
    look_.foot = foot;
    applyLook();
}

void Chart::setFootColor(const QColor& color) {
    look_.footColor = color;
    applyLook();
}

void Chart::setPanelColor(const QColor& color) {
    look_.panelColor = color;
    applyLook();
}

void Chart::setPanelGradient(const PanelGradient& gradient) {
    look_.gradient = gradient;
    applyLook();
}

void Chart::setBackWallColor(const QColor& color) {
    look_.backWallColor = color;
    applyLook();
}

void Chart::setBackWallTransparent(bool transparent) {
    look_.backWallTransparent = transparent;
    applyLook();
}

void Chart::setLegendVisible(bool visible) {
    look_.legendVisible = visible;
    applyLook();
}

void Chart::setLegendColor(const QColor& color) {
    look_.legendColor = color;
    applyLook();
}

void Chart::assignSettings(const Chart& source) {
    left_->setSettings(source.left_->settings());
    bottom_->setSettings(source.bottom_->settings());
    setLook(source.look_);
}

void Chart::zoomX(double from, double to) {
    if (!std::isfinite(from) || !std::isfinite(to) || from == to) return;
    prepare();
    if (!beforeZoom_) beforeZoom_ = std::make_pair(left_->scale(), bottom_->scale());
    const QCPRange shown = plot_->yAxis->range();
    left_->setRange(shown.lower, shown.upper);
    bottom_->setRange(std::min(from, to), std::max(from, to));
}

void Chart::undoZoom() {
    if (!beforeZoom_) return;
    left_->setScale(beforeZoom_->first);
    bottom_->setScale(beforeZoom_->second);
    beforeZoom_.reset();
}

QRect Chart::plotRect() const {
    prepare();
    return plot_->axisRect()->rect();
}

QPointF Chart::valueToPixel(QPointF value) const {
    return {bottom_->valueToPixel(value.x()), left_->valueToPixel(value.y())};
}

QPointF Chart::pixelToValue(QPointF pixel) const {
    return {bottom_->pixelToValue(pixel.x()), left_->pixelToValue(pixel.y())};
}

int Chart::nearestPointIndex(const ChartSeries& series, QPointF pixel) const {
    int nearest = -1;
    double best = 10000;
    for (int i = 0; i < series.count(); ++i) {
        const QPointF offset = valueToPixel({series.x(i), series.y(i)}) - pixel;
        const double distance = std::nearbyint(Hypot(offset));
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void Chart::replot() {
    prepare();
    if (plot_->drawable()) plot_->replot(QCustomPlot::rpQueuedRefresh);
}

}  // namespace zelt::platform
