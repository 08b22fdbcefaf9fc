/*
 * Reads and writes one graph's axis range in per-format parameter tables, and stores a fixed
 * frequency range into the window state and its common-set slots. Each storing function writes
 * before it checks, so what was entered stays stored even when the check fails and the caller
 * shows an error.
 */
#include "spectral/SpectralScaleEntry.h"

#include <cmath>
#include <utility>

namespace zelt {

ScalePair ScalePairAt(const FormatParamTable& min, const FormatParamTable& max, int format,
                      int slot) {
    if (!InCatalogue(format, slot)) return {};
    return {min[FormatIndex(format, slot)], max[FormatIndex(format, slot)]};
}

bool StoreScalePairs(FormatParamTable& min, FormatParamTable& max, int format, int channel1,
                     int channel2, const ScalePair& graph1, const ScalePair& graph2) {
    const std::pair<int, const ScalePair*> pairs[] = {
        {channel1, &graph1}, {channel2, channel1 == channel2 ? &graph1 : &graph2}};
    for (const auto& [slot, pair] : pairs) {
        // Slots outside the catalogue are skipped when storing and again when checking, so they
        // never make the result false.
        if (!InCatalogue(format, slot)) continue;
        min[FormatIndex(format, slot)] = pair->min;
        max[FormatIndex(format, slot)] = pair->max;
    }
    bool ordered = true;
    // The check reads the tables back, so only the pairs actually stored are tested; a stored min
    // 5 and max 5 gives false.
    for (const auto& [slot, pair] : pairs)
        if (InCatalogue(format, slot))
            ordered = ordered && min[FormatIndex(format, slot)] < max[FormatIndex(format, slot)];
    return ordered;
}

std::optional<std::string> StoreFrequencyRange(double xMin, double xMax,
                                               const SpectralViewSlots& slots,
                                               SpectralViewState& state, DisplaySet& common) {
    state.xMax = xMax;
    state.xMin = xMin;
    // Equal limits count as invalid too; the state keeps the entered values, while the common set
    // is left untouched.
    if (state.xMin >= state.xMax) return kInvalidXScaleText;
    common[static_cast<std::size_t>(slots.xMin)] =
        static_cast<int32_t>(std::nearbyint(state.xMin * 100));
    common[static_cast<std::size_t>(slots.xMax)] =
        static_cast<int32_t>(std::nearbyint(state.xMax * 100));
    return std::nullopt;
}

}  // namespace zelt
