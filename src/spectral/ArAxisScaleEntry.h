// The axis-scale dialog of the autoregressive window: the fixed frequency range and the fixed
// absolute and n.u. value ranges of both shown parameters. Values are stored before they are
// checked, so a later Cancel keeps what was entered.
#pragma once

#include <optional>
#include <string>

#include "model/Variable.h"
#include "spectral/ArWindowState.h"
#include "spectral/FftAxisScaleEntry.h"

namespace zelt {

inline constexpr const char* kInvalidArScaleText = "Invalid Spectrum SCALE entry!   (max<min)";

struct ArAxisScaleEntry {
    bool frequencyAutomatic = false;
    double xMin = 0, xMax = 0;
    bool valuesAutomatic = false;
    ScalePair abs1, abs2, nu1, nu2;
    bool operator==(const ArAxisScaleEntry&) const = default;
};

// The dialog's filling from the AR scale tables of both channels, common-set slots 71 and 77
// and the window's frequency range.
ArAxisScaleEntry ArAxisScaleEntryFrom(const SettingsState& settings, int format, int channel1,
                                      int channel2, const ArWindowState& state,
                                      const DisplaySet& common);

// One pass after OK: the frequency range (into the state and slots 78, 79), then the absolute
// and the n.u. ranges, each stored before its check; with one parameter in both graphs the
// upper graph's values are stored for both. Returns the message of the first failed check
// (the pass ends there), or nothing.
std::optional<std::string> StoreArAxisScaleEntry(const ArAxisScaleEntry& entry, int format,
                                                 int channel1, int channel2,
                                                 SettingsState& settings, ArWindowState& state,
                                                 DisplaySet& common);

}  // namespace zelt
