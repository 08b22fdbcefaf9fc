/*
 * Fills the FFT axis-scale dialog from the settings and stores its content back.
 * FftAxisScaleEntryFrom reads, for spectrum types 1..3, the autoscale flag and both channels'
 * min/max pairs from the absolute and n.u. tables, plus the frequency flag and the window's range.
 * StoreFftAxisScaleEntry writes in a fixed order: absolute tables, then n.u. tables, then the
 * frequency axis. The two table groups go through the same StoreTables loop, and the first failed
 * check returns its message and ends the pass, so later groups keep their old values.
 */
#include "spectral/FftAxisScaleEntry.h"

namespace zelt {

namespace {

// Indexed directly by spectrum type 1..3, like the entry's arrays; index 0 is the unused slot.
constexpr std::array<const char*, 4> kTypeNames = {"", "Amplitude", "RMS", "Power"};

// One group of tables (absolute or n.u.): for each type, the flag from its box and, when fixed,
// both graphs' pairs, checked once stored.
struct ScaleTables {
    std::array<FormatParamTable, 4>& min;
    std::array<FormatParamTable, 4>& max;
    const std::array<ScalePair, 4>& graph1;
    const std::array<ScalePair, 4>& graph2;
};

// Both groups write the same FFTAutoScale flag from entry.automatic, so the n.u. pass rewrites the
// value the absolute pass set. A false from StoreScalePairs returns that type's message at once,
// and the types after it keep their earlier flags and tables.
std::optional<std::string> StoreTables(const FftAxisScaleEntry& entry, const ScaleTables& tables,
                                       int format, int channel1, int channel2,
                                       SettingsState& settings) {
    for (int type = 1; type <= 3; ++type) {
        const auto t = static_cast<std::size_t>(type);
        if (entry.automatic[t]) {
            // FFTAutoScale counts from 0 while the tables use the type itself, so type 1 is flag
            // 0. An automatic type leaves its tables as they were.
            settings.FFTAutoScale[t - 1] = 1;
            continue;
        }
        settings.FFTAutoScale[t - 1] = 0;
        if (!StoreScalePairs(tables.min[t], tables.max[t], format, channel1, channel2,
                             tables.graph1[t], tables.graph2[t]))
            return FftScaleOrderMessage(type);
    }
    return std::nullopt;
}

}  // namespace

std::string FftScaleOrderMessage(int spectrumType) {
    return std::string("Invalid ") + kTypeNames[static_cast<std::size_t>(spectrumType)] +
           " Spectrum SCALE entry!   (max<min)";
}

FftAxisScaleEntry FftAxisScaleEntryFrom(const SettingsState& settings, int format, int channel1,
                                        int channel2, const FftWindowState& state) {
    FftAxisScaleEntry entry;
    for (std::size_t t = 1; t <= 3; ++t) {
        entry.automatic[t] = settings.FFTAutoScale[t - 1] == 1;
        entry.abs1[t] =
            ScalePairAt(settings.FFTScaleMin[t], settings.FFTScaleMax[t], format, channel1);
        entry.abs2[t] =
            ScalePairAt(settings.FFTScaleMin[t], settings.FFTScaleMax[t], format, channel2);
        entry.nu1[t] =
            ScalePairAt(settings.NuFFTScaleMin[t], settings.NuFFTScaleMax[t], format, channel1);
        entry.nu2[t] =
            ScalePairAt(settings.NuFFTScaleMin[t], settings.NuFFTScaleMax[t], format, channel2);
    }
    // The frequency flag has its own FFTAutoScale slot after the three value-axis flags.
    entry.frequencyAutomatic = settings.FFTAutoScale[FftFrequencyAutoScale] == 1;
    entry.xMin = state.xMin;
    entry.xMax = state.xMax;
    return entry;
}

std::optional<std::string> StoreFftAxisScaleEntry(const FftAxisScaleEntry& entry, int format,
                                                  int channel1, int channel2,
                                                  SettingsState& settings, FftWindowState& state,
                                                  DisplaySet& common) {
    const ScaleTables absolute{settings.FFTScaleMin, settings.FFTScaleMax, entry.abs1, entry.abs2};
    if (auto message = StoreTables(entry, absolute, format, channel1, channel2, settings))
        return message;
    const ScaleTables normalised{settings.NuFFTScaleMin, settings.NuFFTScaleMax, entry.nu1,
                                 entry.nu2};
    if (auto message = StoreTables(entry, normalised, format, channel1, channel2, settings))
        return message;
    // With an automatic frequency axis only the flag changes; the window's range and the
    // common-set slots keep their values.
    if (entry.frequencyAutomatic) {
        settings.FFTAutoScale[FftFrequencyAutoScale] = 1;
        return std::nullopt;
    }
    settings.FFTAutoScale[FftFrequencyAutoScale] = 0;
    // The result of StoreFrequencyRange, message or nothing, becomes the result of the whole pass.
    return StoreFrequencyRange(entry.xMin, entry.xMax, fftslot::View, state, common);
}

}  // namespace zelt
