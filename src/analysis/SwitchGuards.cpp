/*
 * Reuses the launch guards' decisions when an analysis window switches to another analysis. Each
 * refusal keeps its icon, but its text becomes the shorter switch message. Only the segmented
 * statistics can keep the long texts, when SegmentGuardTexts::Long is given.
 */
#include "analysis/SwitchGuards.h"

namespace zelt {

namespace {

std::optional<LaunchRefusal> ShortSegmentRefusal(int32_t segmentCount) {
    const std::optional<LaunchRefusal> refusal = SegmentCountGuard(segmentCount);
    if (!refusal) return std::nullopt;
    // The icon tells which refusal was made: Information only for a count of 1 or less ("too
    // large"), Warning for more than 100 ("too short").
    const bool tooLarge = refusal->icon == RefusalIcon::Information;
    return LaunchRefusal{tooLarge ? kSwitchSegmentsTooLargeText : kSwitchSegmentsTooShortText,
                         refusal->icon};
}

}  // namespace

std::optional<LaunchRefusal> SwitchRefusal(Launcher target, int32_t rangeFirstSample,
                                           int32_t rangeLastSample, int32_t segmentCount,
                                           SegmentGuardTexts segmentTexts) {
    switch (target) {
        case Launcher::AR:
        case Launcher::FFT: {
            // Only whether the spectrum guard refuses is used; its long message is replaced by the
            // switch text.
            if (!SpectrumRangeGuard(target, rangeFirstSample, rangeLastSample)) return std::nullopt;
            return LaunchRefusal{
                target == Launcher::AR ? kSwitchARTooShortText : kSwitchFFTTooShortText,
                RefusalIcon::Warning};
        }
        case Launcher::SegmentedStatistics:
            return segmentTexts == SegmentGuardTexts::Long ? SegmentCountGuard(segmentCount)
                                                           : ShortSegmentRefusal(segmentCount);
        // For these targets, the range and the segment count are ignored.
        default:
            return std::nullopt;
    }
}

}  // namespace zelt
