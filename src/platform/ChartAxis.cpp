/*
 * Holds one axis's settings and pushes them onto a plot axis and the frame side across from it.
 * Each setter stores its value in settings_ and calls apply(), which rewrites the ticker, fonts,
 * pens and grid and then runs the changed callback. The minimum, the maximum and the pixel
 * conversions run the prepare callback before they read the plot axis, so they see the range as it
 * stands after pending changes. The chart calls showScale with the data span to pick the range
 * that is drawn.
 */
#include "platform/ChartAxis.h"

#include <qcustomplot.h>
#include <cmath>

#include "platform/AxisTitleFit.h"

namespace zelt::platform {
namespace {

constexpr int kTickLength = 4;
constexpr int kMinorTickLength = 2;

// A span of one value gets room around it, so the points show inside the axis.
QCPRange Widened(QCPRange range) {
    // A proper range passes unchanged; otherwise it is padded by a tenth of the lower bound on
    // each side, or by 1 at zero: 5..5 gives 4.5..5.5, -20..-20 gives -22..-18, and 0..0 gives
    // -1..1.
    if (range.lower < range.upper) return range;
    const double pad = range.lower == 0.0 ? 1.0 : std::fabs(range.lower) * 0.1;
    return QCPRange(range.lower - pad, range.upper + pad);
}

}  // namespace

// The ticker is shared with the plot axis through the QSharedPointer. apply() at the end pushes
// the default settings and already runs `changed` once, so both callbacks must be callable while
// the chart is still constructing its axes.
ChartAxis::ChartAxis(QCPAxis& axis, QCPAxis& frameSide, std::function<void()> changed,
                     std::function<void()> prepare)
    : axis_(axis),
      frameSide_(frameSide),
      ticker_(new ChartTicker(axis)),
      changed_(std::move(changed)),
      prepare_(std::move(prepare)) {
    axis_.setTicker(ticker_);
    axis_.setTickLength(0, kTickLength);
    axis_.setSubTickLength(0, kMinorTickLength);
    // The sub-grid is hidden and the zero line gets no pen of its own, so the line at 0 looks like
    // any other grid line.
    axis_.grid()->setSubGridVisible(false);
    axis_.grid()->setZeroLinePen(Qt::NoPen);
    // The frame side shows only its line, in the axis line's pen (set in apply), with no ticks or
    // labels.
    frameSide_.setVisible(true);
    frameSide_.setTicks(false);
    frameSide_.setTickLabels(false);
    apply();
}

void ChartAxis::apply() {
    ticker_->setFormat(settings_.labels);
    ticker_->setIncrement(settings_.scale.increment);
    axis_.setVisible(settings_.visible);
    axis_.setLabel(settings_.title);
    const QFont base = axis_.parentPlot()->font();
    axis_.setLabelFont(SizedFont(base, settings_.titleFontSize));
    axis_.setTickLabelFont(SizedFont(base, settings_.labelFontSize));
    // Width 0 gives cosmetic hairline pens, one device pixel wide at any zoom.
    const QPen pen(settings_.color, 0);
    // Without a lineColor of its own, the axis line takes color.
    const QPen linePen(settings_.lineColor.value_or(settings_.color), 0);
    axis_.setBasePen(linePen);
    axis_.setTickPen(pen);
    axis_.setSubTickPen(pen);
    axis_.setTickLabelColor(settings_.color);
    axis_.setLabelColor(settings_.color);
    frameSide_.setBasePen(linePen);
    axis_.grid()->setVisible(settings_.gridVisible);
    axis_.grid()->setPen(QPen(settings_.gridColor, 0, Qt::DotLine));
    // Runs last, after every property of the plot axis has been set.
    changed_();
}

void ChartAxis::setAutomatic(bool automatic) {
    settings_.scale.automatic = automatic;
    apply();
}

void ChartAxis::setRange(double minimum, double maximum) {
    // The axis becomes manual even for an empty range. setMinimum(5) over a maximum of 1 stores
    // 5..1, which showScale treats as not fixed, so it shows the data span.
    settings_.scale.automatic = false;
    settings_.scale.minimum = minimum;
    settings_.scale.maximum = maximum;
    apply();
}

void ChartAxis::setMinimum(double minimum) {
    setRange(minimum, settings_.scale.maximum);
}
void ChartAxis::setMaximum(double maximum) {
    setRange(settings_.scale.minimum, maximum);
}

void ChartAxis::setIncrement(double increment) {
    // A NaN, infinite, zero or negative increment is stored as 0, so the spacing is chosen from
    // the axis length.
    settings_.scale.increment = std::isfinite(increment) && increment > 0 ? increment : 0.0;
    apply();
}

double ChartAxis::minimum() const {
    // The plot axis range can lag behind the settings and data until prepare runs.
    prepare_();
    return axis_.range().lower;
}

double ChartAxis::maximum() const {
    prepare_();
    return axis_.range().upper;
}

void ChartAxis::setValueFormat(const QString& picture) {
    settings_.labels.picture = picture;
    apply();
}

void ChartAxis::setTimeOfDayLabels(double secondsPerUnit) {
    settings_.labels.timeOfDay = true;
    settings_.labels.secondsPerUnit = secondsPerUnit;
    apply();
}

void ChartAxis::setNumberLabels() {
    settings_.labels.timeOfDay = false;
    apply();
}

QString ChartAxis::labelText(double value) const {
    return AxisLabelText(settings_.labels, value);
}

void ChartAxis::setTitle(const QString& title) {
    settings_.title = title;
    apply();
}

void ChartAxis::setTitleFontSize(int points) {
    settings_.titleFontSize = points;
    apply();
}

void ChartAxis::setLabelFontSize(int points) {
    settings_.labelFontSize = points;
    apply();
}

void ChartAxis::setColor(const QColor& color) {
    settings_.color = color;
    apply();
}

void ChartAxis::setLineColor(const QColor& color) {
    settings_.lineColor = color;
    apply();
}

void ChartAxis::setGridVisible(bool visible) {
    settings_.gridVisible = visible;
    apply();
}

void ChartAxis::setGridColor(const QColor& color) {
    settings_.gridColor = color;
    apply();
}

void ChartAxis::setLabelsSize(int pixels) {
    settings_.labelsSize = pixels;
    apply();
}

void ChartAxis::setTitleSize(int pixels) {
    settings_.titleSize = pixels;
    apply();
}

void ChartAxis::setVisible(bool visible) {
    settings_.visible = visible;
    apply();
}

double ChartAxis::valueToPixel(double value) const {
    prepare_();
    return axis_.coordToPixel(value);
}

double ChartAxis::pixelToValue(double pixel) const {
    prepare_();
    return axis_.pixelToCoord(pixel);
}

void ChartAxis::setScale(const AxisScale& scale) {
    settings_.scale = scale;
    apply();
}

void ChartAxis::setSettings(const AxisSettings& settings) {
    settings_ = settings;
    apply();
}

void ChartAxis::showScale(const std::optional<QCPRange>& dataRange) {
    const AxisScale& scale = settings_.scale;
    // The stored range is used only when it is manual, finite and increasing. A manual 10..10
    // falls through to the data span; without data the plot axis keeps its current range.
    const bool fixed = !scale.automatic && std::isfinite(scale.minimum) &&
                       std::isfinite(scale.maximum) && scale.minimum < scale.maximum;
    if (fixed) {
        axis_.setRange(scale.minimum, scale.maximum);
    } else if (dataRange) {
        axis_.setRange(Widened(*dataRange));
    }
}

}  // namespace zelt::platform
