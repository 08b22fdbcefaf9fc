/*
 * Wraps one chart series as QCustomPlot plottables: a ChartGraph or a ChartBars, plus a
 * QCPErrorBars for the whisker kinds, which follows the data plottable point by point. Each style
 * setter changes one field of style_, and applyStyle pushes the whole style onto the plottables,
 * then calls the changed_ callback. Data arrives whole through setData, or point by point through
 * addPoint; points arriving out of x order wait in pending_ until settle() merges them in before
 * any read by index. labels_ runs parallel to the stored points, or stays empty while no point has
 * a label. dataChanged drops the cached y extremes and marks the text marks for rebuilding.
 */
#include "platform/ChartSeries.h"

#include <qcustomplot.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ChartBrushes.h"
#include "platform/ChartPlottables.h"

namespace zelt::platform {
namespace {

// The whisker's crossbar width in pixels; QCPErrorBars takes it in pixels.
constexpr double kWhiskerWidth = 8.0;  // pixels

// Error kinds draw whiskers over a graph with no line and no marks; ErrorBar kinds draw whiskers
// over bars.
bool HasWhiskers(SeriesKind kind) {
    return kind == SeriesKind::ErrorBar || kind == SeriesKind::Error;
}
bool HasBars(SeriesKind kind) {
    return kind == SeriesKind::Bar || kind == SeriesKind::ErrorBar;
}

// Any value outside the listed cases falls through to no mark.
QCPScatterStyle::ScatterShape ShapeOf(PointerStyle pointer) {
    switch (pointer) {
        case PointerStyle::None:
            return QCPScatterStyle::ssNone;
        case PointerStyle::Rectangle:
            return QCPScatterStyle::ssSquare;
        case PointerStyle::Circle:
            return QCPScatterStyle::ssCircle;
        case PointerStyle::Diamond:
            return QCPScatterStyle::ssDiamond;
        case PointerStyle::Triangle:
            return QCPScatterStyle::ssTriangle;
        case PointerStyle::DownTriangle:
            return QCPScatterStyle::ssTriangleInverted;
        case PointerStyle::Cross:
            return QCPScatterStyle::ssPlus;
        case PointerStyle::DiagonalCross:
            return QCPScatterStyle::ssCross;
        case PointerStyle::Star:
            return QCPScatterStyle::ssStar;
        case PointerStyle::SmallDot:
            return QCPScatterStyle::ssDisc;
    }
    return QCPScatterStyle::ssNone;
}

// An invalid pointer fill falls back to the series colour. SmallDot is a fixed 3-pixel disc that
// ignores pointerSize and pointerBorder.
QCPScatterStyle ScatterOf(const SeriesStyle& style) {
    if (!style.pointerVisible || style.pointer == PointerStyle::None) return QCPScatterStyle();
    const QColor fill = style.pointerFill.isValid() ? style.pointerFill : style.color;
    if (style.pointer == PointerStyle::SmallDot) {
        return QCPScatterStyle(QCPScatterStyle::ssDisc, QPen(fill, 1), QBrush(fill), 3);
    }
    // pointerSize is a half size: 4 gives 2*4+1 = 9 pixels across, and a negative size gives 1
    // pixel.
    const double size = 2.0 * std::max(style.pointerSize, 0) + 1.0;
    return QCPScatterStyle(ShapeOf(style.pointer), QPen(style.pointerBorder, 1), QBrush(fill),
                           size);
}

// Stairs apply only to Line and Area. lsImpulse draws each point as a line from the zero value up
// to the point.
QCPGraph::LineStyle LineStyleOf(SeriesKind kind, LineStep step) {
    switch (kind) {
        case SeriesKind::Point:
        case SeriesKind::Error:
            return QCPGraph::lsNone;
        case SeriesKind::Volume:
            return QCPGraph::lsImpulse;
        case SeriesKind::Line:
        case SeriesKind::Area:
            if (step == LineStep::Stairs) return QCPGraph::lsStepLeft;
            if (step == LineStep::InvertedStairs) return QCPGraph::lsStepRight;
            return QCPGraph::lsLine;
        // The other kinds, bar kinds among them (they never build a graph), get a plain line.
        default:
            return QCPGraph::lsLine;
    }
}

// Pairs the values up to the shorter span and drops any pair that is not finite. It then sorts
// only if needed, because callers pass the result to set() with alreadySorted true. Example: x {2,
// 1, NaN}, y {5, 6, 7} gives (1,6), (2,5).
template <class Data>
QVector<Data> ContainerOf(std::span<const double> x, std::span<const double> y) {
    const std::size_t n = std::min(x.size(), y.size());
    QVector<Data> data;
    data.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        if (std::isfinite(x[i]) && std::isfinite(y[i])) data.append(Data(x[i], y[i]));
    }
    if (!std::is_sorted(data.cbegin(), data.cend(), qcpLessThanSortKey<Data>)) {
        std::stable_sort(data.begin(), data.end(), qcpLessThanSortKey<Data>);
    }
    return data;
}

// A negative error counts by its size (-0.3 becomes 0.3); NaN and infinity become 0.
double FiniteError(double error) {
    return std::isfinite(error) ? std::fabs(error) : 0.0;
}

}  // namespace

// Exactly one of graph_ and bars_ is set, and it must exist before the whiskers are attached to
// plottable(). applyStyle at the end calls changed_, so the callback runs during construction.
ChartSeries::ChartSeries(QCustomPlot& plot, QCPAxis& xAxis, QCPAxis& yAxis, SeriesKind kind,
                         const QString& name, std::function<void()> changed)
    : plot_(plot), kind_(kind), name_(name), changed_(std::move(changed)) {
    if (HasBars(kind)) {
        bars_ = new ChartBars(&xAxis, &yAxis);
    } else {
        auto* graph = new ChartGraph(&xAxis, &yAxis);
        // Scatter plots of whole records (up to 187,200 points on one chart) draw one mark per
        // pixel; the other series keep the adaptive sampling of dense lines.
        graph->setMarksPerPixel(kind == SeriesKind::Point);
        graph_ = graph;
    }
    // Value errors give vertical whiskers; a symbol gap of 0 runs the whisker line through the
    // point itself.
    if (HasWhiskers(kind)) {
        whiskers_ = new QCPErrorBars(&xAxis, &yAxis);
        whiskers_->setDataPlottable(&plottable());
        whiskers_->setErrorType(QCPErrorBars::etValueError);
        whiskers_->setWhiskerWidth(kWhiskerWidth);
        whiskers_->setSymbolGap(0);
    }
    if (kind == SeriesKind::Point) style_.pointer = PointerStyle::Rectangle;
    applyStyle();
}

// Marks go first, and the whiskers go before the data plottable they were attached to.
ChartSeries::~ChartSeries() {
    removeMarks();
    if (whiskers_ != nullptr) plot_.removePlottable(whiskers_);
    plot_.removePlottable(&plottable());
}

// graph_ is null only for bar kinds, which always set bars_.
QCPAbstractPlottable& ChartSeries::plottable() const {
    if (graph_ != nullptr) return *graph_;
    return *bars_;
}

// Error kinds always have whiskers_, since HasWhiskers holds for them.
QCPAbstractPlottable& ChartSeries::legendPlottable() const {
    // Whiskers alone draw nothing at their points, so their legend entry shows a whisker.
    if (kind_ == SeriesKind::Error) return *whiskers_;
    return plottable();
}

void ChartSeries::changed() {
    changed_();
}

// Rebuilds every plottable property from style_, so each setter only changes its field and calls
// this. Negative line widths become 0, and the whisker pen is at least 1 pixel wide.
void ChartSeries::applyStyle() {
    const QPen pen(style_.color, std::max(style_.lineWidth, 0), style_.lineStyle);
    if (graph_ != nullptr) {
        graph_->setPen(pen);
        graph_->setLineStyle(LineStyleOf(kind_, style_.step));
        // Only Line and Point series show pointers; Area series show a pattern fill under the line
        // instead.
        const bool pointers = kind_ == SeriesKind::Line || kind_ == SeriesKind::Point;
        graph_->setScatterStyle(pointers ? ScatterOf(style_) : QCPScatterStyle());
        graph_->setBrush(kind_ == SeriesKind::Area ? PatternBrush(style_.color, style_.pattern)
                                                   : QBrush(Qt::NoBrush));
    }
    if (bars_ != nullptr) {
        bars_->setPen(QPen(style_.color.darker(150), 1));
        bars_->setBrush(PatternBrush(style_.color, style_.pattern));
        bars_->setGradient(style_.barGradient);
        applyBarWidth();
    }
    if (whiskers_ != nullptr) {
        whiskers_->setPen(QPen(style_.errorColor, std::max(style_.lineWidth, 1)));
        whiskers_->setVisible(active_);
        whiskers_->setName(title_);
    }
    plottable().setVisible(active_);
    plottable().setName(title_);
    // Marks depend on marksVisible, marksBackColor and active_, so they are rebuilt at the next
    // refreshMarks.
    marksDirty_ = true;
    changed();
}

void ChartSeries::setTitle(const QString& title) {
    title_ = title;
    applyStyle();
}

void ChartSeries::setActive(bool active) {
    active_ = active;
    applyStyle();
}

void ChartSeries::setShowInLegend(bool show) {
    showInLegend_ = show;
    changed();
}

void ChartSeries::setStyle(const SeriesStyle& style) {
    style_ = style;
    applyStyle();
}

void ChartSeries::setColor(const QColor& color) {
    style_.color = color;
    applyStyle();
}

void ChartSeries::setLineWidth(int pixels) {
    style_.lineWidth = pixels;
    applyStyle();
}

void ChartSeries::setLineStep(LineStep step) {
    style_.step = step;
    applyStyle();
}

void ChartSeries::setPointer(PointerStyle pointer, int halfSize) {
    style_.pointer = pointer;
    style_.pointerSize = halfSize;
    applyStyle();
}

void ChartSeries::setPointerVisible(bool visible) {
    style_.pointerVisible = visible;
    applyStyle();
}

void ChartSeries::setPointerColors(const QColor& fill, const QColor& border) {
    style_.pointerFill = fill;
    style_.pointerBorder = border;
    applyStyle();
}

void ChartSeries::setPattern(BrushPattern pattern) {
    style_.pattern = pattern;
    applyStyle();
}

// Zero, negative, NaN or infinite widths become 0, which tells applyBarWidth to use the percentage
// instead.
void ChartSeries::setBarWidth(double xUnits) {
    style_.barWidth = std::isfinite(xUnits) && xUnits > 0 ? xUnits : 0.0;
    applyStyle();
}

// Clears the absolute width, so the percentage takes effect.
void ChartSeries::setBarWidthPercent(int percent) {
    style_.barWidth = 0.0;
    style_.barWidthPercent = percent;
    applyStyle();
}

void ChartSeries::setBarGradient(bool gradient) {
    style_.barGradient = gradient;
    applyStyle();
}

void ChartSeries::setErrorColor(const QColor& color) {
    style_.errorColor = color;
    applyStyle();
}

void ChartSeries::setMarksVisible(bool visible) {
    style_.marksVisible = visible;
    applyStyle();
}

void ChartSeries::setMarksBackColor(const QColor& color) {
    style_.marksBackColor = color;
    applyStyle();
}

// The y extremes and, in percent mode, the bar width both depend on the data.
void ChartSeries::dataChanged() {
    yMinMax_.reset();
    marksDirty_ = true;
    applyBarWidth();
    changed();
}

// Example in percent mode: 80 percent over 4 points gives bars 0.8 / 4 = 0.2 of the axis rectangle
// each. With no points the divisor is 1, and the percentage is clamped to 0..100. count() includes
// pending points.
void ChartSeries::applyBarWidth() {
    if (bars_ == nullptr) return;
    if (style_.barWidth > 0) {
        bars_->setWidthType(QCPBars::wtPlotCoords);
        bars_->setWidth(style_.barWidth);
    } else {
        // A share of the plot width per point, so bars get narrower as points are added.
        bars_->setWidthType(QCPBars::wtAxisRectRatio);
        bars_->setWidth(std::clamp(style_.barWidthPercent, 0, 100) / 100.0 / std::max(count(), 1));
    }
}

void ChartSeries::clear() {
    if (graph_ != nullptr) graph_->data()->clear();
    if (bars_ != nullptr) bars_->data()->clear();
    if (whiskers_ != nullptr) whiskers_->data()->clear();
    labels_.clear();
    pending_.clear();
    dataChanged();
}

// With whiskers, goes through the error overload with no errors. Every point then gets error 0,
// and the whisker container stays the same length as the data.
void ChartSeries::setData(std::span<const double> x, std::span<const double> y) {
    if (whiskers_ != nullptr) {
        setData(x, y, {});
        return;
    }
    // set(..., true) takes the data as already sorted, which ContainerOf guarantees.
    if (graph_ != nullptr) graph_->data()->set(ContainerOf<QCPGraphData>(x, y), true);
    if (bars_ != nullptr) bars_->data()->set(ContainerOf<QCPBarsData>(x, y), true);
    labels_.clear();
    pending_.clear();
    dataChanged();
}

// Keeps points whose y is NaN, so drawLinePlot leaves a gap there; pairs with an infinite y or a
// non-finite x are dropped. Bar series go through setData, which drops NaN values.
void ChartSeries::setDataWithGaps(std::span<const double> x, std::span<const double> y) {
    if (graph_ == nullptr) {
        setData(x, y);
        return;
    }
    const std::size_t n = std::min(x.size(), y.size());
    QVector<QCPGraphData> data;
    data.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i)
        if (std::isfinite(x[i]) && (std::isfinite(y[i]) || std::isnan(y[i])))
            data.append(QCPGraphData(x[i], y[i]));
    std::stable_sort(data.begin(), data.end(), qcpLessThanSortKey<QCPGraphData>);
    graph_->data()->set(data, true);
    labels_.clear();
    pending_.clear();
    dataChanged();
}

// Errors past the end of `errors` are 0. The stable sort keeps points with equal x in their given
// order. rebuild then fills every container from the same list, keeping them in step.
void ChartSeries::setData(std::span<const double> x, std::span<const double> y,
                          std::span<const double> errors) {
    const std::size_t n = std::min(x.size(), y.size());
    QVector<Point> points;
    points.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) continue;
        points.append({x[i], y[i], i < errors.size() ? FiniteError(errors[i]) : 0.0, {}});
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const Point& a, const Point& b) { return a.x < b.x; });
    pending_.clear();
    rebuild(points);
    dataChanged();
}

void ChartSeries::addPoint(double x, double y) {
    addPoint(x, y, QString());
}

void ChartSeries::addPoint(double x, double y, const QString& label) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    insertPoint({x, y, 0.0, label});
}

void ChartSeries::addErrorPoint(double x, double y, double error) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    insertPoint({x, y, FiniteError(error), {}});
}

// Once anything is pending, every later point queues too, even one in order. This keeps arrival
// order among equal x: the merge in settle puts stored points first, so a later point appended
// directly would land before an earlier pending one. Example: with the last stored x at 5, adding
// 3 queues; adding 7 then queues as well.
void ChartSeries::insertPoint(const Point& point) {
    const QCPPlottableInterface1D* stored = plottable().interface1D();
    const int n = stored->dataCount();
    if (!pending_.isEmpty() || (n > 0 && point.x < stored->dataMainKey(n - 1))) {
        // Sorted in all at once at the next read or drawing: one by one, a long series
        // added in no order would move its points again for every new one.
        pending_.append(point);
    } else {
        appendPoint(point);
    }
    dataChanged();
}

// n is counted before the add, so resizing labels_ to n pads earlier unlabelled points with empty
// strings. labels_ stays empty until some point has a label. ErrorBar whiskers get no lower error,
// so they rise only above the bar.
void ChartSeries::appendPoint(const Point& point) const {
    const int n = plottable().interface1D()->dataCount();
    // A point at the last x is appended after it.
    if (graph_ != nullptr) graph_->addData(point.x, point.y);
    if (bars_ != nullptr) bars_->addData(point.x, point.y);
    if (whiskers_ != nullptr) {
        whiskers_->addData(kind_ == SeriesKind::ErrorBar ? 0.0 : point.error, point.error);
    }
    if (!labels_.isEmpty() || !point.label.isEmpty()) {
        labels_.resize(n);
        labels_.append(point.label);
    }
}

// Sorts the pending points, then merges them with the stored ones. pending_ is swapped out first,
// so points() returns only the stored points and each point appears once in the merge.
void ChartSeries::settle() const {
    if (pending_.isEmpty()) return;
    QVector<Point> added;
    added.swap(pending_);
    const auto byX = [](const Point& a, const Point& b) { return a.x < b.x; };
    std::stable_sort(added.begin(), added.end(), byX);
    const QVector<Point> stored = points();
    QVector<Point> merged(stored.size() + added.size());
    // Stable: of equal x, the points stored earlier come first.
    std::merge(stored.cbegin(), stored.cend(), added.cbegin(), added.cend(), merged.begin(), byX);
    rebuild(merged);
}

// Reads only stored points. The whisker error is taken by the same index, which relies on the
// whisker container matching the data point for point.
QVector<ChartSeries::Point> ChartSeries::points() const {
    const QCPPlottableInterface1D* stored = plottable().interface1D();
    const int n = stored->dataCount();
    QVector<Point> all;
    all.reserve(n + pending_.size());
    for (int i = 0; i < n; ++i) {
        all.append({stored->dataMainKey(i), stored->dataMainValue(i),
                    whiskers_ == nullptr ? 0.0 : whiskers_->data()->at(i).errorPlus,
                    i < labels_.size() ? labels_.at(i) : QString()});
    }
    return all;
}

// Replaces every container at once. labels_ is kept only if some point has a label, so an
// unlabelled series keeps labels_ empty.
void ChartSeries::rebuild(const QVector<Point>& points) const {
    if (graph_ != nullptr) {
        QVector<QCPGraphData> data;
        data.reserve(points.size());
        for (const Point& p : points) data.append(QCPGraphData(p.x, p.y));
        graph_->data()->set(data, true);
    }
    if (bars_ != nullptr) {
        QVector<QCPBarsData> data;
        data.reserve(points.size());
        for (const Point& p : points) data.append(QCPBarsData(p.x, p.y));
        bars_->data()->set(data, true);
    }
    if (whiskers_ != nullptr) {
        QCPErrorBarsDataContainer errors;
        errors.reserve(points.size());
        for (const Point& p : points) {
            errors.append(QCPErrorBarsData(kind_ == SeriesKind::ErrorBar ? 0.0 : p.error, p.error));
        }
        *whiskers_->data() = errors;
    }
    labels_.clear();
    const bool labelled = std::any_of(points.cbegin(), points.cend(),
                                      [](const Point& p) { return !p.label.isEmpty(); });
    if (labelled) {
        labels_.reserve(points.size());
        for (const Point& p : points) labels_.append(p.label);
    }
}

// Right without settling, since pending points are counted too; readers by index settle first so
// that indices follow x order.
int ChartSeries::count() const {
    return plottable().interface1D()->dataCount() + static_cast<int>(pending_.size());
}

// Out-of-range indices give 0.0, so minX and maxX give 0 on an empty series.
double ChartSeries::x(int index) const {
    settle();
    if (index < 0 || index >= count()) return 0.0;
    return plottable().interface1D()->dataMainKey(index);
}

double ChartSeries::y(int index) const {
    settle();
    if (index < 0 || index >= count()) return 0.0;
    return plottable().interface1D()->dataMainValue(index);
}

double ChartSeries::error(int index) const {
    settle();
    if (whiskers_ == nullptr || index < 0 || index >= whiskers_->data()->size()) return 0.0;
    return whiskers_->data()->at(index).errorPlus;
}

QString ChartSeries::label(int index) const {
    settle();
    if (index < 0 || index >= labels_.size()) return {};
    return labels_.at(index);
}

double ChartSeries::minX() const {
    return x(0);
}
double ChartSeries::maxX() const {
    return x(count() - 1);
}

// Caches both extremes, skipping NaN breaks. Example: {NaN, 3, -1} gives (-1, 3). If every value
// is NaN, yAllBreaks_ is set and (0, 0) is cached.
double ChartSeries::minY() const {
    settle();
    if (!yMinMax_) {
        const int n = count();
        if (n == 0) return 0.0;
        const QCPPlottableInterface1D* points = plottable().interface1D();
        // Breaks in a line (NaN values) do not count.
        std::optional<std::pair<double, double>> extremes;
        for (int i = 0; i < n; ++i) {
            const double value = points->dataMainValue(i);
            if (std::isnan(value)) continue;
            if (!extremes) extremes.emplace(value, value);
            extremes->first = std::min(extremes->first, value);
            extremes->second = std::max(extremes->second, value);
        }
        yAllBreaks_ = !extremes;
        yMinMax_ = extremes.value_or(std::make_pair(0.0, 0.0));
    }
    return yMinMax_->first;
}

// The count check must come first: minY returns early on an empty series without filling yMinMax_.
double ChartSeries::maxY() const {
    if (count() == 0) return 0.0;
    minY();
    return yMinMax_->second;
}

// In plot coordinates a half bar is half the width. As a share of the axis, with share 0.2 and
// data spanning 10, it is 10 * 0.2 / 0.8 / 2 = 1.25. The share is capped at 0.9 to keep the
// divisor at least 0.1.
std::optional<QCPRange> ChartSeries::xExtent() const {
    if (count() == 0) return std::nullopt;
    QCPRange range(minX(), maxX());
    if (bars_ == nullptr) return range;
    // Room for half a bar beyond the first and the last point.
    double halfBar = bars_->width() / 2;
    if (bars_->widthType() == QCPBars::wtAxisRectRatio) {
        // A share r of the axis: with the data spanning d, the axis spans d / (1 - r).
        const double share = std::min(bars_->width(), 0.9);
        halfBar = range.size() * share / (1 - share) / 2;
    }
    range.lower -= halfBar;
    range.upper += halfBar;
    return range;
}

// No extent when every y is a break. ErrorBar kinds reach up to y + error only, Error kinds both
// ways.
std::optional<QCPRange> ChartSeries::yExtent() const {
    if (count() == 0) return std::nullopt;
    QCPRange range(minY(), maxY());
    if (yAllBreaks_) return std::nullopt;
    if (whiskers_ != nullptr) {
        for (int i = 0; i < count(); ++i) {
            range.expand(y(i) + error(i));
            if (kind_ == SeriesKind::Error) range.expand(y(i) - error(i));
        }
    }
    // Bars stand on zero.
    if (bars_ != nullptr) range.expand(0.0);
    return range;
}

void ChartSeries::removeMarks() {
    for (QCPItemText* mark : marks_) plot_.removeItem(mark);
    marks_.clear();
}

// Settles first, so label indices match the sorted points, then recreates every mark. A mark's
// bottom centre sits on its point, so the text stands above it. Marks are not clipped, so text
// near an edge may spill past the axis rectangle.
void ChartSeries::refreshMarks() {
    settle();
    marksDirty_ = false;
    removeMarks();
    if (!style_.marksVisible || !active_) return;
    QFont font = plot_.font();
    font.setPointSize(8);
    for (int i = 0; i < labels_.size(); ++i) {
        if (labels_.at(i).isEmpty()) continue;
        auto* mark = new QCPItemText(&plot_);
        mark->setLayer(QStringLiteral("axes"));
        mark->setClipToAxisRect(false);
        mark->position->setAxes(plottable().keyAxis(), plottable().valueAxis());
        mark->position->setCoords(x(i), y(i));
        mark->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        mark->setText(labels_.at(i));
        mark->setFont(font);
        mark->setColor(Qt::black);
        mark->setBrush(style_.marksBackColor);
        mark->setPen(QPen(Qt::gray));
        mark->setPadding(QMargins(3, 1, 3, 1));
        marks_.append(mark);
    }
}

// Kinds must match because each kind owns a different set of containers; a mismatch throws
// std::logic_error. The source is settled first so that its containers hold its pending points
// too.
void ChartSeries::assign(const ChartSeries& source) {
    if (source.kind_ != kind_) throw std::logic_error("ChartSeries::assign: kinds differ");
    source.settle();
    pending_.clear();
    title_ = source.title_;
    active_ = source.active_;
    showInLegend_ = source.showInLegend_;
    style_ = source.style_;
    if (graph_ != nullptr) *graph_->data() = *source.graph_->data();
    if (bars_ != nullptr) *bars_->data() = *source.bars_->data();
    if (whiskers_ != nullptr) *whiskers_->data() = *source.whiskers_->data();
    labels_ = source.labels_;
    applyStyle();
    dataChanged();
}

}  // namespace zelt::platform
