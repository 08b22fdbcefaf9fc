/*
 * Converts the n.u. frequency limit between hertz and its integer common-set slot, and checks a
 * set of band limits against the dialog's rules. Only the first fault found is returned.
 */
#include "model/BandLimitCheck.h"

#include <cmath>

namespace zelt {

namespace {
// For example, 0.04 Hz is stored as 4000 and reads back as 0.04.
constexpr double kNuLimitSlotScale = 100000;  // slot units per Hz
}  // namespace

double NuLimitFromSlot(int32_t slotValue) {
    return slotValue / kNuLimitSlotScale;
}

int32_t NuLimitSlotValue(double hertz) {
    // Rounded rather than truncated, so a product a hair below a whole slot unit still maps to
    // that unit.
    return static_cast<int32_t>(std::nearbyint(hertz * kNuLimitSlotScale));
}

BandLimitEntry BandLimitEntryFrom(const SettingsState& settings, double nuLowLimit) {
    BandLimitEntry entry;
    entry.min = settings.BandMin;
    entry.max = settings.BandMax;
    entry.enabled = settings.BandEnabled;
    entry.nuLowLimit = nuLowLimit;
    return entry;
}

std::optional<BandLimitFault> CheckBandLimits(const BandLimitEntry& set) {
    // Index 0 of the band arrays is never read; bands run 1..BandCount.
    for (int b = 1; b <= BandCount; ++b) {
        if (!WithinLimits(set.min[b], kBandEditLimits))
            return BandLimitFault{BandFault::MinimumOutOfRange, b};
        if (!WithinLimits(set.max[b], kBandEditLimits))
            return BandLimitFault{BandFault::MaximumOutOfRange, b};
    }
    if (!WithinLimits(set.nuLowLimit, kNuLimitEditLimits))
        return BandLimitFault{BandFault::NuLimitOutOfRange};
    bool anyEnabled = false;
    for (int b = 1; b <= BandCount; ++b) anyEnabled = anyEnabled || set.enabled[b];
    if (!anyEnabled) return BandLimitFault{BandFault::NoBandEnabled};
    for (int b = 1; b <= BandCount; ++b) {
        if (!set.enabled[b]) continue;
        if (set.min[b] >= set.max[b]) return BandLimitFault{BandFault::Order, b};
        // The band below is compared whether it is enabled or not, and touching limits pass. For
        // example, band 1 up to 0.15 with enabled band 2 from 0.10 is an Overlap at band 2, while
        // 0.15 and 0.15 pass.
        if (b >= 2 && set.max[b - 1] > set.min[b]) return BandLimitFault{BandFault::Overlap, b};
    }
    return std::nullopt;
}

}  // namespace zelt
