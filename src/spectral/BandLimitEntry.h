// The band-limit dialog and the integer (index / order) dialog that both spectrum windows use:
// the rules of their edits and the validation loop around the band dialog. As in every dialog
// that checks several fields after OK, values are stored before they are checked, so a later
// Cancel keeps them and the dialog shows them again.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/NumericEntry.h"
#include "model/Variable.h"
#include "spectral/BandPowers.h"

namespace zelt {

// Which window runs the loop: the texts differ.
enum class SpectrumWindowKind { FFT, AR };

inline constexpr NumericLimits kBandEditLimits{4, 0, 5.0, 10};
inline constexpr NumericLimits kNuLimitEditLimits{4, 0, 1.0, 10};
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

// The dialog's content after OK.
struct BandLimitEntry {
    std::array<double, BandCount + 1> min{}, max{};  // index 1..5
    std::array<bool, BandCount + 1> enabled{};
    double nuLowLimit = 0;
    bool operator==(const BandLimitEntry&) const = default;
};

// What the dialog is filled with: the stored bands and the calling window's n.u. limit.
BandLimitEntry BandLimitEntryFrom(const SettingsState& settings, double nuLowLimit);

// One pass of the loop after OK: the n.u. limit into `nuLowLimit` and common-set slot 70, the
// boxes, then band by band the limits, each pair checked once stored. Returns the message of
// the first failed check (the pass ends there, as Retry reopens the dialog), or nothing when
// the entry is accepted. A disabled band keeps its limits and still bounds the band above it.
std::optional<std::string> StoreBandLimitEntry(const BandLimitEntry& entry, SpectrumWindowKind kind,
                                               SettingsState& settings, double& nuLowLimit,
                                               DisplaySet& common);

// The band's "max<min" and overlap messages of either window.
std::string BandOrderMessage(SpectrumWindowKind kind, int band);
std::string BandOverlapMessage(SpectrumWindowKind kind, int band);

}  // namespace zelt
