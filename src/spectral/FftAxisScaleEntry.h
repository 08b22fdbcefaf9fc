// The axis-scale dialog of the FFT window: fixed value ranges of the three spectrum types in
// absolute and normalised units for both shown parameters, and the fixed frequency range.
// Values are stored before they are checked, so a later Cancel keeps what was entered.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/NumericEntry.h"
#include "model/Variable.h"
#include "spectral/FftWindowState.h"
#include "spectral/SpectralScaleEntry.h"

namespace zelt {

inline constexpr NumericLimits kFftFrequencyEditLimits{2, 0, 10000, 10};
inline constexpr NumericLimits kFftAbsScaleEditLimits{3, 0, 100000000, 10};
inline constexpr NumericLimits kFftNuScaleEditLimits{0, 0, 100000000, 10};
inline constexpr const char* kInvalidFrequencyMinimumText = "Invalid Frequency MINIMUM entry!";
inline constexpr const char* kInvalidFrequencyMaximumText = "Invalid Frequency MAXIMUM entry!";

// The "max<min" message of spectrum type 1..3.
std::string FftScaleOrderMessage(int spectrumType);

// The dialog's content. Index 1..3 of the arrays is the spectrum type; graph 1 and 2 are the
// upper and lower chart's parameters.
struct FftAxisScaleEntry {
    std::array<bool, 4> automatic{};  // 1..3 the value axes, index 0 unused
    bool frequencyAutomatic = false;
    std::array<ScalePair, 4> abs1{}, abs2{}, nu1{}, nu2{};
    double xMin = 0, xMax = 0;
    bool operator==(const FftAxisScaleEntry&) const = default;
};

// The dialog's filling from the scale tables of both channels, the autoscale flags and the
// window's frequency range.
FftAxisScaleEntry FftAxisScaleEntryFrom(const SettingsState& settings, int format, int channel1,
                                        int channel2, const FftWindowState& state);

// One pass after OK: absolute ranges type by type, then the n.u. ranges, then the frequency
// range into the window state and common-set slots 9 and 10; each stored before its check. When
// both graphs show one parameter the upper graph's values are stored for both. Returns the
// message of the first failed check (the pass ends there), or nothing.
std::optional<std::string> StoreFftAxisScaleEntry(const FftAxisScaleEntry& entry, int format,
                                                  int channel1, int channel2,
                                                  SettingsState& settings, FftWindowState& state,
                                                  DisplaySet& common);

}  // namespace zelt
