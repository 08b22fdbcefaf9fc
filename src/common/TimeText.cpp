#include "common/TimeText.h"

#include <cmath>
#include <cstdint>

namespace zelt {
namespace {

constexpr double kMillisecondsPerDay = 86'400'000.0;

}  // namespace

TimeOfDay TimeOfDayOf(double seconds) {
    const double milliseconds = std::nearbyint(seconds * 1000.0);
    if (!std::isfinite(milliseconds)) return {};
    // fmod is exact, so whole days drop out without rounding.
    const auto ofDay =
        static_cast<std::int64_t>(std::fmod(std::fabs(milliseconds), kMillisecondsPerDay));
    const auto wholeSeconds = static_cast<int>(ofDay / 1000);
    return {wholeSeconds / 3600, wholeSeconds / 60 % 60, wholeSeconds % 60};
}

std::string TimeOfDayText(double seconds) {
    const TimeOfDay time = TimeOfDayOf(seconds);
    return std::to_string(time.hours) + ':' + std::to_string(time.minutes) + ':' +
           std::to_string(time.seconds);
}

}  // namespace zelt
