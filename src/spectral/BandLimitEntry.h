// The band-limit dialog and the integer (index / order) dialog that both spectrum windows use:
// the rules of their edits and the validation loop around the band dialog. An entry is put in
// force only when it passes every check, so the limits in force always form a valid set; a
// refused entry changes nothing.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/NumericEntry.h"
#include "model/BandLimitCheck.h"
#include "model/Variable.h"
#include "spectral/BandPowers.h"

namespace zelt {

// Which window runs the loop: the texts differ.
enum class SpectrumWindowKind { FFT, AR };

inline constexpr NumericLimits kIndexEditLimits{0, 1, 100, 10};

inline constexpr const char* kInvalidNuLimitText = "Invalid Frequency entry!";
inline constexpr const char* kInvalidIndexText = "Invalid entry!";
inline constexpr const char* kNoBandEnabledText = "Invalid 'ENABLED' entry!";

// The invalid-entry messages of a band's "from" and "to" edits, index 1..5.
struct BandEditMessages {
    const char* minimum;
    const char* maximum;
};
extern const std::array<BandEditMessages, BandCount + 1> kBandEditMessages;

// One pass of the loop after OK. The entry is checked as the set it would put in force (a
// disabled band keeps the limits in force, which still bound the band above it). A set that
// passes is put in force: the limits, the boxes, `nuLowLimit` and common-set slot 70; the
// result is nothing. Otherwise nothing changes and the message of the first failed check is
// returned.
std::optional<std::string> StoreBandLimitEntry(const BandLimitEntry& entry, SpectrumWindowKind kind,
                                               SettingsState& settings, double& nuLowLimit,
                                               DisplaySet& common);

// The message either window gives for a fault.
std::string BandFaultMessage(SpectrumWindowKind kind, const BandLimitFault& fault);

}  // namespace zelt
