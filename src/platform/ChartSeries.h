// One series of a chart: its kind, name, legend title, looks and points. Points are kept in
// ascending x order: points added out of order are sorted in at the next read or drawing, and
// among equal x the one added later comes last. The chart owns its series; a ChartSeries reference
// stays valid until the series is removed or the chart destroyed.
#pragma once

#include <QColor>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>
#include <span>

#include "platform/ChartTypes.h"

class QCustomPlot;
class QCPAxis;
class QCPGraph;
class QCPErrorBars;
class QCPItemText;
class QCPAbstractPlottable;
class QCPRange;

namespace zelt::platform {

class ChartBars;

// Looks of a series. Each kind uses the entries that apply to it.
struct SeriesStyle {
    QColor color = Qt::red;  // line, stick, bar and area colour
    int lineWidth = 1;       // pixels
    Qt::PenStyle lineStyle = Qt::SolidLine;
    LineStep step = LineStep::Straight;         // Line and Area
    PointerStyle pointer = PointerStyle::None;  // Line and Point (Point defaults to Rectangle)
    int pointerSize = 3;  // half size in pixels: a pointer is 2 * size + 1 wide
    bool pointerVisible = true;
    QColor pointerFill;  // invalid: the series colour
    QColor pointerBorder = Qt::black;
    BrushPattern pattern = BrushPattern::Solid;  // Area and bars
    double barWidth = 0.0;                       // in x units; 0: barWidthPercent applies
    int barWidthPercent = 70;                    // of the plot width shared out among the points
    bool barGradient = false;
    QColor errorColor = Qt::black;  // whiskers of ErrorBar and Error
    bool marksVisible = false;      // each point's label in a box above it
    QColor marksBackColor = QColor(0xFF, 0xFF, 0xE1);
};

class ChartSeries {
  public:
    ChartSeries(QCustomPlot& plot, QCPAxis& xAxis, QCPAxis& yAxis, SeriesKind kind,
                const QString& name, std::function<void()> changed);
    ~ChartSeries();
    ChartSeries(const ChartSeries&) = delete;
    ChartSeries& operator=(const ChartSeries&) = delete;

    SeriesKind kind() const { return kind_; }
    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    // The text of the series in the legend.
    QString title() const { return title_; }
    void setTitle(const QString& title);
    // An inactive series is neither drawn nor counted by automatic axes.
    bool active() const { return active_; }
    void setActive(bool active);
    bool showInLegend() const { return showInLegend_; }
    void setShowInLegend(bool show);

    const SeriesStyle& style() const { return style_; }
    void setStyle(const SeriesStyle& style);
    QColor color() const { return style_.color; }
    void setColor(const QColor& color);
    void setLineWidth(int pixels);
    void setLineStep(LineStep step);
    void setPointer(PointerStyle pointer, int halfSize);
    void setPointerVisible(bool visible);
    void setPointerColors(const QColor& fill, const QColor& border);
    void setPattern(BrushPattern pattern);
    void setBarWidth(double xUnits);
    void setBarWidthPercent(int percent);
    void setBarGradient(bool gradient);
    void setErrorColor(const QColor& color);
    void setMarksVisible(bool visible);
    void setMarksBackColor(const QColor& color);

    void clear();
    // Replaces all points; x and y have the same length (the shorter length counts).
    void setData(std::span<const double> x, std::span<const double> y);
    // The same for a line, except that a point whose value is NaN is kept as a break: the line
    // stops before it and starts again after it, and no pointer is drawn there.
    void setDataWithGaps(std::span<const double> x, std::span<const double> y);
    // The same with an error per point (ErrorBar and Error).
    void setData(std::span<const double> x, std::span<const double> y,
                 std::span<const double> errors);
    void addPoint(double x, double y);
    // A point with a label (shown as its mark).
    void addPoint(double x, double y, const QString& label);
    void addErrorPoint(double x, double y, double error);

    int count() const;
    double x(int index) const;
    double y(int index) const;
    double error(int index) const;
    QString label(int index) const;
    double minX() const;
    double maxX() const;
    double minY() const;
    double maxY() const;

    // Copies everything but the name from a series of the same kind.
    void assign(const ChartSeries& source);

  private:
    friend class Chart;

    struct Point {
        double x;
        double y;
        double error;
        QString label;
    };

    QCPAbstractPlottable& plottable() const;
    QCPAbstractPlottable& legendPlottable() const;
    void insertPoint(const Point& point);
    void appendPoint(const Point& point) const;
    void settle() const;
    void rebuild(const QVector<Point>& points) const;
    // The stored points, without those still to be sorted in.
    QVector<Point> points() const;
    void applyStyle();
    void applyBarWidth();
    void changed();
    void dataChanged();

    // For the chart: the extent of what is drawn (bars from zero, whiskers, bar widths).
    std::optional<QCPRange> xExtent() const;
    std::optional<QCPRange> yExtent() const;
    void refreshMarks();
    void removeMarks();

    QCustomPlot& plot_;
    SeriesKind kind_;
    QString name_;
    QString title_;
    bool active_ = true;
    bool showInLegend_ = true;
    SeriesStyle style_;
    QCPGraph* graph_ = nullptr;
    ChartBars* bars_ = nullptr;
    QCPErrorBars* whiskers_ = nullptr;
    mutable QVector<QString> labels_;  // empty, or one per stored point
    mutable QVector<Point> pending_;   // added out of x order, not yet sorted in
    QVector<QCPItemText*> marks_;
    mutable std::optional<std::pair<double, double>> yMinMax_;
    mutable bool yAllBreaks_ = false;  // every value a break: no extent
    bool marksDirty_ = false;
    std::function<void()> changed_;
};

}  // namespace zelt::platform
