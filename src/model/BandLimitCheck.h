// The rules every set of frequency-band limits in force keeps, whether it comes from the
// band-limit dialog or from the settings files: each limit within the range of the dialog's
// edits, at least one band enabled, and each enabled band ordered and not below the top of the
// band under it. One check serves the dialog and the start-up, so they never disagree.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/NumericEntry.h"
#include "model/Variable.h"

namespace zelt {

inline constexpr NumericLimits kBandEditLimits{4, 0, 5.0, 10};
inline constexpr NumericLimits kNuLimitEditLimits{4, 0, 1.0, 10};

// The common-set slot of the lower frequency limit of the n.u. reference, Hz × 100000.
inline constexpr int kNuLimitSlot = 70;
double NuLimitFromSlot(int32_t slotValue);
// The frequency limit as the common set keeps it: Hz × 100000, rounded.
int32_t NuLimitSlotValue(double hertz);

// A set of band limits with the n.u. limit, as the band-limit dialog shows it.
struct BandLimitEntry {
    std::array<double, BandCount + 1> min{}, max{};  // Hz, index 1..5
    std::array<bool, BandCount + 1> enabled{};
    double nuLowLimit = 0;  // Hz
    bool operator==(const BandLimitEntry&) const = default;
};

// The limits in force with the given n.u. limit.
BandLimitEntry BandLimitEntryFrom(const SettingsState& settings, double nuLowLimit);

enum class BandFault {
    MinimumOutOfRange,  // a "from" limit is no number within the edit's range
    MaximumOutOfRange,  // a "to" limit is no number within the edit's range
    NuLimitOutOfRange,
    NoBandEnabled,
    Order,    // an enabled band's "from" is not below its "to"
    Overlap,  // an enabled band starts below the top of the band under it
};

struct BandLimitFault {
    BandFault kind;
    int band = 0;  // 1..5; 0 for the n.u. limit and the boxes
    bool operator==(const BandLimitFault&) const = default;
};

// The first rule `set` breaks, in the order the dialog checks them: the range of every limit
// (enabled or not) band by band, the n.u. limit, the boxes, then band by band the order and
// the overlap. A disabled band still bounds the band above it through its upper limit.
std::optional<BandLimitFault> CheckBandLimits(const BandLimitEntry& set);

}  // namespace zelt
