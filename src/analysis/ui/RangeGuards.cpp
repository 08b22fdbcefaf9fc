/*
 * Routes main-window launches and analysis-window switches to the shared guard routines, feeding
 * them the selected range of Var and, for the segmented statistics only, a segment count from
 * Var.SegmentLength.
 */
#include "analysis/ui/RangeGuards.h"

#include "model/Variable.h"
#include "statistics/BeatStatistics.h"

namespace zelt {

namespace {

int32_t SegmentsFor(Launcher target) {
    // Only the segmented statistics count segments; every other target gets 0.
    return target == Launcher::SegmentedStatistics ? SegmentCount(Var.SegmentLength) : 0;
}

}  // namespace

std::optional<LaunchRefusal> LaunchGuard(Launcher launcher) {
    switch (launcher) {
        case Launcher::AR:
        case Launcher::FFT:
            return SpectrumRangeGuard(launcher, Var.RangeFirstSample, Var.RangeLastSample);
        case Launcher::SegmentedStatistics:
            return SegmentCountGuard(SegmentsFor(launcher));
        default:
            return std::nullopt;
    }
}

std::optional<LaunchRefusal> SwitchGuard(Launcher target, SegmentGuardTexts segmentTexts) {
    return SwitchRefusal(target, Var.RangeFirstSample, Var.RangeLastSample, SegmentsFor(target),
                         segmentTexts);
}

}  // namespace zelt
