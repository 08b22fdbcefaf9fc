#include "spectral/BandLimitEntry.h"

#include "spectral/FftWindowState.h"

namespace zelt {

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
    const char* name = kind == SpectrumWindowKind::FFT ? kPlainBandNames[band] : kBandNames[band];
    return std::string("Invalid ") + name + " SCALE entry!   ";
}

}  // namespace

std::string BandOrderMessage(SpectrumWindowKind kind, int band) {
    return BandMessageStart(kind, band) + "(max<min)";
}

std::string BandOverlapMessage(SpectrumWindowKind kind, int band) {
    return BandMessageStart(kind, band) + kOverlapTexts[band];
}

BandLimitEntry BandLimitEntryFrom(const SettingsState& settings, double nuLowLimit) {
    BandLimitEntry entry;
    entry.min = settings.BandMin;
    entry.max = settings.BandMax;
    entry.enabled = settings.BandEnabled;
    entry.nuLowLimit = nuLowLimit;
    return entry;
}

std::optional<std::string> StoreBandLimitEntry(const BandLimitEntry& entry, SpectrumWindowKind kind,
                                               SettingsState& settings, double& nuLowLimit,
                                               DisplaySet& common) {
    nuLowLimit = entry.nuLowLimit;
    common[fftslot::NuLowLimit] = NuLimitSlotValue(entry.nuLowLimit);
    settings.BandEnabled = entry.enabled;
    bool anyEnabled = false;
    for (int b = 1; b <= BandCount; ++b) anyEnabled = anyEnabled || entry.enabled[b];
    if (!anyEnabled) return kNoBandEnabledText;
    for (int b = 1; b <= BandCount; ++b) {
        if (!entry.enabled[b]) continue;
        settings.BandMax[b] = entry.max[b];
        settings.BandMin[b] = entry.min[b];
        if (settings.BandMin[b] >= settings.BandMax[b]) return BandOrderMessage(kind, b);
        if (b >= 2 && settings.BandMax[b - 1] > settings.BandMin[b])
            return BandOverlapMessage(kind, b);
    }
    return std::nullopt;
}

}  // namespace zelt
