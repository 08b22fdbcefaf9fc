// One axis of a chart: its scale (automatic, or a fixed minimum, maximum and increment), its
// labels (a picture format or time of day), its title and its pens. An automatic axis spans
// all points of the active series on it; a fixed range whose minimum is not below its maximum
// falls back to that span, so an axis is never inverted or empty.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

#include "platform/ChartTicker.h"

class QCPAxis;
class QCPRange;

namespace zelt::platform {

struct AxisScale {
    bool automatic = true;
    double minimum = 0.0;
    double maximum = 1.0;
    double increment = 0.0;  // 0: spacing chosen from the axis length
};

// Everything an axis shows, copied as a whole when one chart takes another's settings.
struct AxisSettings {
    AxisScale scale;
    AxisLabelFormat labels;
    QString title;
    int titleFontSize = 8;
    int labelFontSize = 8;
    QColor color = Qt::black;         // axis line, ticks, minor ticks, labels and title
    std::optional<QColor> lineColor;  // the axis line alone, when it differs from color
    bool gridVisible = true;
    QColor gridColor = Qt::gray;
    int labelsSize = 0;  // least room for the labels across the axis, in pixels
    int titleSize = 0;   // least room for the title across the axis, in pixels
    bool visible = true;
};

class ChartAxis {
  public:
    // `changed` runs after every change; `prepare` brings the shown range up to date before
    // it is read.
    ChartAxis(QCPAxis& axis, QCPAxis& frameSide, std::function<void()> changed,
              std::function<void()> prepare);
    ChartAxis(const ChartAxis&) = delete;
    ChartAxis& operator=(const ChartAxis&) = delete;

    void setAutomatic(bool automatic);
    bool automatic() const { return settings_.scale.automatic; }
    // A fixed range; makes the axis manual.
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setIncrement(double increment);
    double increment() const { return settings_.scale.increment; }
    // The range the axis shows now.
    double minimum() const;
    double maximum() const;

    void setValueFormat(const QString& picture);
    QString valueFormat() const { return settings_.labels.picture; }
    // Labels "h:n:ss" of the time of day value * secondsPerUnit seconds.
    void setTimeOfDayLabels(double secondsPerUnit);
    void setNumberLabels();
    bool timeOfDayLabels() const { return settings_.labels.timeOfDay; }
    // The text a label at `value` shows.
    QString labelText(double value) const;

    void setTitle(const QString& title);
    QString title() const { return settings_.title; }
    void setTitleFontSize(int points);
    void setLabelFontSize(int points);
    void setColor(const QColor& color);
    QColor color() const { return settings_.color; }
    // The axis line in its own colour; the ticks, labels and title keep color().
    void setLineColor(const QColor& color);
    QColor lineColor() const { return settings_.lineColor.value_or(settings_.color); }
    void setGridVisible(bool visible);
    bool gridVisible() const { return settings_.gridVisible; }
    void setGridColor(const QColor& color);
    QColor gridColor() const { return settings_.gridColor; }
    void setLabelsSize(int pixels);
    void setTitleSize(int pixels);
    int labelsSize() const { return settings_.labelsSize; }
    int titleSize() const { return settings_.titleSize; }
    void setVisible(bool visible);
    bool visible() const { return settings_.visible; }

    double valueToPixel(double value) const;
    double pixelToValue(double pixel) const;

    const AxisScale& scale() const { return settings_.scale; }
    void setScale(const AxisScale& scale);
    const AxisSettings& settings() const { return settings_; }
    void setSettings(const AxisSettings& settings);

    // For the chart: shows the fixed range, or `dataRange` where the axis is automatic or its
    // fixed range is empty. Without data the range stays as it is.
    void showScale(const std::optional<QCPRange>& dataRange);

  private:
    void apply();

    QCPAxis& axis_;
    QCPAxis& frameSide_;
    QSharedPointer<ChartTicker> ticker_;
    AxisSettings settings_;
    std::function<void()> changed_;
    std::function<void()> prepare_;
};

}  // namespace zelt::platform
