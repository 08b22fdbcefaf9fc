/*
 * Turns a count of seconds into hours, minutes and seconds. Both conversions round to whole
 * milliseconds, drop the sign and hand the milliseconds to ClockOf, which cuts them to whole
 * seconds and splits them. TimeOfDayOf first removes whole days, while ElapsedTimeOf keeps them,
 * so its hours run past 23. Both texts are built on TimeOfDayOf.
 */
#include "common/TimeText.h"

#include <cmath>
#include <cstdint>

namespace zelt {
namespace {

constexpr double kMillisecondsPerDay = 86'400'000.0;

TimeOfDay ClockOf(double milliseconds) {
    // The integer division cuts rather than rounds: 1900 ms gives 1 s, and 94 000 000 ms gives 94
    // 000 s, which is 26 h, 6 min and 40 s.
    const auto wholeSeconds = static_cast<std::int64_t>(milliseconds) / 1000;
    return {static_cast<int>(wholeSeconds / 3600), static_cast<int>(wholeSeconds / 60 % 60),
            static_cast<int>(wholeSeconds % 60)};
}

}  // namespace

TimeOfDay TimeOfDayOf(double seconds) {
    const double milliseconds = std::nearbyint(seconds * 1000.0);
    // NaN, or an overflow of seconds * 1000 to infinity, yields the default 0:0:0.
    if (!std::isfinite(milliseconds)) return {};
    // fmod is exact, so whole days drop out without rounding.
    return ClockOf(std::fmod(std::fabs(milliseconds), kMillisecondsPerDay));
}

TimeOfDay ElapsedTimeOf(double seconds) {
    const double milliseconds = std::nearbyint(seconds * 1000.0);
    // Beyond this no hour count fits an int; such times are no recording's.
    constexpr double kLongest = 1e15;
    // The limit keeps the int64 cast in ClockOf exact and the hours small: 1e15 ms is 1e12 s,
    // about 2.8e8 hours.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > kLongest) return {};
    return ClockOf(std::fabs(milliseconds));
}

namespace {

std::string ClockText(double seconds, bool twoDigitSeconds) {
    const TimeOfDay time = TimeOfDayOf(seconds);
    const std::string secondsText = std::to_string(time.seconds);
    // Only the seconds get a zero in front, so 65 s reads "0:1:05".
    const bool padded = twoDigitSeconds && time.seconds < 10;
    return std::to_string(time.hours) + ':' + std::to_string(time.minutes) + ':' +
           (padded ? "0" : "") + secondsText;
}

}  // namespace

std::string TimeOfDayText(double seconds) {
    return ClockText(seconds, false);
}

std::string TimeOfDayAxisText(double seconds) {
    return ClockText(seconds, true);
}

}  // namespace zelt
