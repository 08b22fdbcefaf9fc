#include "platform/ChartTicker.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "common/AxisNumberText.h"
#include "common/TimeText.h"
#include "platform/QtText.h"

namespace zelt::platform {
namespace {

// Clock steps of a time axis, in seconds.
constexpr std::array<double, 20> kTimeSteps = {1,     2,     5,     10,    15,     30,    60,
                                               120,   300,   600,   900,   1800,   3600,  7200,
                                               10800, 21600, 43200, 86400, 172800, 604800};

// Pixels kept free between neighbouring labels, and the label count an axis gets before its
// first layout tells its length.
constexpr int kLabelGap = 12;
constexpr int kDefaultLabelCount = 6;

// The smallest step of 1, 2 or 5 times a power of ten, times `unit`, that gives at most
// `count` steps over `span`.
double NiceStep(double span, int count, double unit) {
    const double raw = span / std::max(count, 1) / unit;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double mantissa : {1.0, 2.0, 5.0, 10.0}) {
        if (mantissa * magnitude >= raw * (1 - 1e-9)) return mantissa * magnitude * unit;
    }
    return 10 * magnitude * unit;
}

// Ticks measured for one step at most; a step finer than this leaves each label less than a
// pixel anyway.
constexpr double kMostMeasuredTicks = 1000;

}  // namespace

QString AxisLabelText(const AxisLabelFormat& format, double value, double step) {
    if (format.timeOfDay) return ToQ(TimeOfDayAxisText(value * format.secondsPerUnit));
    return ToQ(AxisNumberText(ToStd(format.picture), value, step));
}

// Pixels of the widest label drawn: at both ends of the range when the step is not known yet,
// else at every tick of the step in the range.
int ChartTicker::widestLabel(const QCPRange& range, double step) const {
    const QFontMetrics metrics(axis_.tickLabelFont());
    const auto width = [&](double value) {
        return metrics.horizontalAdvance(AxisLabelText(format_, value, step));
    };
    if (!(step > 0) || !(range.size() / step <= kMostMeasuredTicks))
        return std::max(width(range.lower), width(range.upper));
    // The ticks are whole multiples of the step, as the chart places them.
    const double first = std::ceil(range.lower / step);
    const int count = static_cast<int>(std::floor(range.upper / step) - first) + 1;
    int widest = 0;
    for (int i = 0; i < count; ++i) widest = std::max(widest, width((first + i) * step));
    return widest;
}

// How many labels fit along the axis.
int ChartTicker::labelRoom(const QCPRange& range, double step) const {
    const QCPAxisRect* rect = axis_.axisRect();
    const bool horizontal = axis_.orientation() == Qt::Horizontal;
    const int length = rect == nullptr ? 0 : (horizontal ? rect->width() : rect->height());
    if (length <= 0) return kDefaultLabelCount;
    const int labelSize = horizontal ? kLabelGap + widestLabel(range, step)
                                     : 2 * QFontMetrics(axis_.tickLabelFont()).height();
    return std::max(1, length / std::max(labelSize, 1));
}

double ChartTicker::timeStep(const QCPRange& range, int room) const {
    const double seconds = range.size() * format_.secondsPerUnit;
    for (const double step : kTimeSteps) {
        if (seconds / step <= room) return step / format_.secondsPerUnit;
    }
    return NiceStep(seconds, room, 86400) / format_.secondsPerUnit;
}

double ChartTicker::stepFor(const QCPRange& range, int room) const {
    const double span = range.size();
    if (format_.timeOfDay && format_.secondsPerUnit > 0) return timeStep(range, room);
    // A fixed increment is the least step; it grows by 2, 5, 10, ... where labels would collide.
    if (increment_ > 0) {
        return span / increment_ <= room ? increment_
                                         : increment_ * NiceStep(span / increment_, room, 1.0);
    }
    return NiceStep(span, room, 1.0);
}

double ChartTicker::getTickStep(const QCPRange& range) {
    const double span = range.size();
    if (!(span > 0) || !std::isfinite(span)) return lastStep_ = 1.0;
    // Ticks closer than the 15th significant digit of their values would read alike: the room
    // holds no more of them than the span has steps of that place.
    const double least = LeastDistinctAxisStep(range.lower, range.upper);
    const int most = least > 0 && span / least < std::numeric_limits<int>::max()
                         ? std::max(1, static_cast<int>(span / least))
                         : std::numeric_limits<int>::max();
    const auto roomFor = [&](double step) { return std::min(labelRoom(range, step), most); };
    // A finer step can lengthen the labels (a mantissa takes the places the step needs): the
    // labels of each step are measured, and the step grows until they fit. The room shrinks at
    // every turn, so this ends.
    int room = roomFor(0.0);
    double step = stepFor(range, room);
    for (int fits = roomFor(step); fits < room; fits = roomFor(step)) {
        room = fits;
        step = stepFor(range, room);
    }
    return lastStep_ = step;
}

int ChartTicker::getSubTickCount(double) {
    // Three minor ticks between labels, as desktop charts draw them.
    return 3;
}

QString ChartTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
    return AxisLabelText(format_, tick, lastStep_);
}

}  // namespace zelt::platform
