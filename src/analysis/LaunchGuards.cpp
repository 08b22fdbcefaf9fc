/*
 * Tests the launch preconditions. Each guard returns the refusal text with its icon, or nothing
 * when the launch may go ahead.
 */
#include "analysis/LaunchGuards.h"

namespace zelt {

namespace {
constexpr int32_t kLeastSpectrumSpan = 64;  // samples between first and last, 32 s at 0.5 s
constexpr int32_t kMostSegments = 100;
}  // namespace

std::optional<LaunchRefusal> SpectrumRangeGuard(Launcher spectrum, int32_t rangeFirstSample,
                                                int32_t rangeLastSample) {
    // The subtraction is done in 64 bits so it cannot overflow. For example, first 10 and last 73
    // give 63, which is refused; last 74 passes.
    if (int64_t{rangeLastSample} - rangeFirstSample >= kLeastSpectrumSpan) return std::nullopt;
    return LaunchRefusal{spectrum == Launcher::AR ? kARTooShortText : kFFTTooShortText,
                         RefusalIcon::Warning};
}

std::optional<LaunchRefusal> SegmentCountGuard(int32_t segmentCount) {
    // A count of zero or below gets the "too large" message as well. A count of 101 gets the "too
    // short" warning, while 100 passes.
    if (segmentCount <= 1) return LaunchRefusal{kSegmentsTooLargeText, RefusalIcon::Information};
    if (segmentCount > kMostSegments)
        return LaunchRefusal{kSegmentsTooShortText, RefusalIcon::Warning};
    return std::nullopt;
}

}  // namespace zelt
