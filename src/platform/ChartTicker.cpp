#include "platform/ChartTicker.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/NumberText.h"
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

// A value whose picture text runs past this many characters (beyond 1E11 with "###0") is
// labelled in exponent form, so that its labels leave the plot its room.
constexpr std::size_t kLongestPlainAxisLabel = 12;

// Four significant digits and a signed exponent: 9.923E+30, -1.5E+12.
std::string ExponentAxisText(double value) {
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    double mantissa = value / std::pow(10.0, exponent);
    // 9.9996 would read "10": carry into the exponent.
    if (std::fabs(std::round(mantissa * 1000) / 1000) >= 10) {
        ++exponent;
        mantissa /= 10;
    }
    return FormatFloat("###0.###", mantissa) + (exponent < 0 ? "E-" : "E+") +
           std::to_string(std::abs(exponent));
}

}  // namespace

QString AxisLabelText(const AxisLabelFormat& format, double value) {
    if (format.timeOfDay) return ToQ(TimeOfDayAxisText(value * format.secondsPerUnit));
    std::string text = FormatFloat(ToStd(format.picture), value);
    if (text.size() > kLongestPlainAxisLabel && std::isfinite(value))
        text = ExponentAxisText(value);
    return ToQ(text);
}

int ChartTicker::labelRoom(const QCPRange& range) const {
    const QCPAxisRect* rect = axis_.axisRect();
    const bool horizontal = axis_.orientation() == Qt::Horizontal;
    const int length = rect == nullptr ? 0 : (horizontal ? rect->width() : rect->height());
    if (length <= 0) return kDefaultLabelCount;
    const QFontMetrics metrics(axis_.tickLabelFont());
    int labelSize = 2 * metrics.height();
    if (horizontal) {
        labelSize =
            kLabelGap + std::max(metrics.horizontalAdvance(AxisLabelText(format_, range.lower)),
                                 metrics.horizontalAdvance(AxisLabelText(format_, range.upper)));
    }
    return std::max(1, length / std::max(labelSize, 1));
}

double ChartTicker::timeStep(const QCPRange& range, int room) const {
    const double seconds = range.size() * format_.secondsPerUnit;
    for (const double step : kTimeSteps) {
        if (seconds / step <= room) return step / format_.secondsPerUnit;
    }
    return NiceStep(seconds, room, 86400) / format_.secondsPerUnit;
}

double ChartTicker::getTickStep(const QCPRange& range) {
    const double span = range.size();
    if (!(span > 0) || !std::isfinite(span)) return lastStep_ = 1.0;
    const int room = labelRoom(range);
    if (format_.timeOfDay && format_.secondsPerUnit > 0) {
        lastStep_ = timeStep(range, room);
    } else if (increment_ > 0) {
        // A fixed increment is the least step; it grows by 2, 5, 10, ... where labels would
        // collide.
        lastStep_ = span / increment_ <= room ? increment_
                                              : increment_ * NiceStep(span / increment_, room, 1.0);
    } else {
        lastStep_ = NiceStep(span, room, 1.0);
    }
    return lastStep_;
}

int ChartTicker::getSubTickCount(double) {
    // Three minor ticks between labels, as desktop charts draw them.
    return 3;
}

QString ChartTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
    // A tick that should be zero can come out as a rounding residue such as 1e-17.
    if (std::fabs(tick) < lastStep_ * 1e-9) tick = 0.0;
    return AxisLabelText(format_, tick);
}

}  // namespace zelt::platform
