/*
 * Turns a band-limit entry into either a message or the limits in force. Every disabled band first
 * takes the limits already in force, and CheckBandLimits then tests the resulting set. A failed
 * check returns the fault's text before anything is written; only a passing set is copied into the
 * settings, the n.u. limit and the common set's n.u. slot.
 */
#include "spectral/BandLimitEntry.h"

namespace zelt {

// Index 0 stays empty because bands are numbered 1 .. BandCount.
const std::array<BandEditMessages, BandCount + 1> kBandEditMessages = {{
    {"", ""},
    {"Invalid ULF MINIMUM entry!", "Invalid ULF MAXIMUM entry!"},
    {"Invalid VLF MINIMUM entry!", "Invalid VLF MAXIMUM entry!"},
    {"Invalid LF MINIMUM entry!", "Invalid LF MAXIMUM entry!"},
    {"Invalid HF MINIMUM entry!", "Invalid HF MAXIMUM entry!"},
    {"Invalid VHF MINIMUM entry!", "Invalid VHF MAXIMUM entry!"},
}};

namespace {

// The FFT window names LF and HF without the table's leading blank.
constexpr std::array<const char*, BandCount + 1> kPlainBandNames = {"",   "ULF", "VLF",
                                                                    "LF", "HF",  "VHF"};
// The overlap rule's text: "f_<band>_min < f_<band below>_max".
constexpr std::array<const char*, BandCount + 1> kOverlapTexts = {
    "",
    "",
    "(f_VLF_min < f_ULF_max)",
    "(f_LF_min < f_VLF_max)",
    "(f_HF_min < f_LF_max)",
    "(f_VHF_min < f_HF_max)",
};

std::string BandMessageStart(SpectrumWindowKind kind, int band) {
    // The AR window uses the padded table names, so band 3 gives "Invalid  LF SCALE entry!   "
    // there and "Invalid LF SCALE entry!   " in the FFT window.
    const char* name = kind == SpectrumWindowKind::FFT ? kPlainBandNames[band] : kBandNames[band];
    return std::string("Invalid ") + name + " SCALE entry!   ";
}

// The set an accepted entry puts in force: a disabled band's edits are not taken.
BandLimitEntry SetToApply(const BandLimitEntry& entry, const SettingsState& settings) {
    BandLimitEntry set = entry;
    for (int b = 1; b <= BandCount; ++b) {
        // A disabled band's edits can neither fail a check nor be stored, yet its limits in force
        // still take part in the overlap check of the band above.
        if (entry.enabled[b]) continue;
        set.min[b] = settings.BandMin[b];
        set.max[b] = settings.BandMax[b];
    }
    return set;
}

}  // namespace

std::string BandFaultMessage(SpectrumWindowKind kind, const BandLimitFault& fault) {
    switch (fault.kind) {
        case BandFault::MinimumOutOfRange:
            return kBandEditMessages[fault.band].minimum;
        case BandFault::MaximumOutOfRange:
            return kBandEditMessages[fault.band].maximum;
        case BandFault::NuLimitOutOfRange:
            return kInvalidNuLimitText;
        case BandFault::NoBandEnabled:
            return kNoBandEnabledText;
        case BandFault::Order:
            return BandMessageStart(kind, fault.band) + "(max<min)";
        case BandFault::Overlap:
            return BandMessageStart(kind, fault.band) + kOverlapTexts[fault.band];
    }
    return {};
}

std::optional<std::string> StoreBandLimitEntry(const BandLimitEntry& entry, SpectrumWindowKind kind,
                                               SettingsState& settings, double& nuLowLimit,
                                               DisplaySet& common) {
    const BandLimitEntry set = SetToApply(entry, settings);
    // The check runs before any write, so a refused entry leaves settings, nuLowLimit and the
    // common set as they were.
    if (const auto fault = CheckBandLimits(set)) return BandFaultMessage(kind, *fault);
    settings.BandMin = set.min;
    settings.BandMax = set.max;
    settings.BandEnabled = set.enabled;
    nuLowLimit = set.nuLowLimit;
    // The slot holds the limit only in the form NuLimitSlotValue gives it.
    common[kNuLimitSlot] = NuLimitSlotValue(set.nuLowLimit);
    return std::nullopt;
}

}  // namespace zelt
