// Tick placement and label texts of one chart axis. Labels are spaced so that they never
// overlap: the step is the smallest readable one (1, 2 or 5 times a power of ten, a multiple
// of a fixed increment, or a whole clock step on a time axis) that leaves room for each label
// along the axis.
#pragma once

#include <qcustomplot.h>
#include <QString>

namespace zelt::platform {

struct AxisLabelFormat {
    // Picture format of value labels, e.g. "###0.###" or "#.##".
    QString picture = QStringLiteral("###0.###");
    // Time-of-day labels "h:n:ss" (seconds in two digits) instead of numbers; an axis value times
    // secondsPerUnit is the time in seconds (86400 when the values count days).
    bool timeOfDay = false;
    double secondsPerUnit = 1.0;
};

// The label of `value` on an axis whose ticks stand `step` apart (0 when unknown); see
// AxisNumberText for numbers.
QString AxisLabelText(const AxisLabelFormat& format, double value, double step = 0.0);

class ChartTicker : public QCPAxisTicker {
  public:
    explicit ChartTicker(const QCPAxis& axis) : axis_(axis) {}

    void setFormat(const AxisLabelFormat& format) { format_ = format; }
    const AxisLabelFormat& format() const { return format_; }
    // 0 chooses the step from the axis length alone.
    void setIncrement(double increment) { increment_ = increment; }
    double increment() const { return increment_; }

  protected:
    double getTickStep(const QCPRange& range) override;
    int getSubTickCount(double tickStep) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override;

  private:
    int labelRoom(const QCPRange& range, double step) const;
    int widestLabel(const QCPRange& range, double step) const;
    double stepFor(const QCPRange& range, int room) const;
    double timeStep(const QCPRange& range, int room) const;

    const QCPAxis& axis_;
    AxisLabelFormat format_;
    double increment_ = 0.0;
    double lastStep_ = 1.0;
};

}  // namespace zelt::platform
