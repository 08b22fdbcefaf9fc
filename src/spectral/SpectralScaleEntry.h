// What both spectral axis-scale dialogs read and store alike: a graph's value range in the
// scale tables and the fixed frequency range. Values are stored before they are checked, so a
// later Cancel keeps what was entered.
#pragma once

#include <optional>
#include <string>

#include "model/Variable.h"
#include "spectral/SpectralViewState.h"

namespace zelt {

inline constexpr const char* kInvalidXScaleText = "Invalid X SCALE entry!   (max<min)";

// A minimum and maximum pair of one graph.
struct ScalePair {
    double min = 0, max = 0;
    bool operator==(const ScalePair&) const = default;
};

// The pair of a parameter slot in the tables; zeros for a slot outside the format's parameters.
ScalePair ScalePairAt(const FormatParamTable& min, const FormatParamTable& max, int format,
                      int slot);

// Stores both graphs' pairs (the upper graph's for both when they show one parameter) and
// tells whether each stored pair has its minimum below its maximum.
bool StoreScalePairs(FormatParamTable& min, FormatParamTable& max, int format, int channel1,
                     int channel2, const ScalePair& graph1, const ScalePair& graph2);

// The fixed frequency range into the window state, then, when its minimum lies below its
// maximum, into the window's common-set slots (Hz × 100, rounded); the X SCALE message when not.
std::optional<std::string> StoreFrequencyRange(double xMin, double xMax,
                                               const SpectralViewSlots& slots,
                                               SpectralViewState& state, DisplaySet& common);

}  // namespace zelt
