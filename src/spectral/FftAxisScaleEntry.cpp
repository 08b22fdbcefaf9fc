#include "spectral/FftAxisScaleEntry.h"

#include <cmath>

namespace zelt {

namespace {

constexpr int kFrequencyFlag = 3;  // FFTAutoScale entry of the frequency axis
constexpr std::array<const char*, 4> kTypeNames = {"", "Amplitude", "RMS", "Power"};

bool ValidSlot(int format, int slot) {
    return format >= 1 && format <= 2 && slot >= 1 && slot <= ParamCount;
}

ScalePair PairAt(const FormatParamTable& min, const FormatParamTable& max, int format, int slot) {
    if (!ValidSlot(format, slot)) return {};
    return {min[FormatIndex(format, slot)], max[FormatIndex(format, slot)]};
}

void StorePair(FormatParamTable& min, FormatParamTable& max, int format, int slot,
               const ScalePair& pair) {
    if (!ValidSlot(format, slot)) return;
    min[FormatIndex(format, slot)] = pair.min;
    max[FormatIndex(format, slot)] = pair.max;
}

bool Ordered(const FormatParamTable& min, const FormatParamTable& max, int format, int slot) {
    return !ValidSlot(format, slot) ||
           min[FormatIndex(format, slot)] < max[FormatIndex(format, slot)];
}

// One group of tables (absolute or n.u.): for each type, the flag from its box and, when fixed,
// both graphs' pairs, checked once stored.
struct ScaleTables {
    std::array<FormatParamTable, 4>& min;
    std::array<FormatParamTable, 4>& max;
    const std::array<ScalePair, 4>& graph1;
    const std::array<ScalePair, 4>& graph2;
};

std::optional<std::string> StoreTables(const FftAxisScaleEntry& entry, const ScaleTables& tables,
                                       int format, int channel1, int channel2,
                                       SettingsState& settings) {
    for (int type = 1; type <= 3; ++type) {
        const auto t = static_cast<std::size_t>(type);
        if (entry.automatic[t]) {
            settings.FFTAutoScale[t - 1] = 1;
            continue;
        }
        settings.FFTAutoScale[t - 1] = 0;
        StorePair(tables.min[t], tables.max[t], format, channel1, tables.graph1[t]);
        const ScalePair& second = channel1 == channel2 ? tables.graph1[t] : tables.graph2[t];
        StorePair(tables.min[t], tables.max[t], format, channel2, second);
        if (!Ordered(tables.min[t], tables.max[t], format, channel1) ||
            !Ordered(tables.min[t], tables.max[t], format, channel2))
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
        entry.abs1[t] = PairAt(settings.FFTScaleMin[t], settings.FFTScaleMax[t], format, channel1);
        entry.abs2[t] = PairAt(settings.FFTScaleMin[t], settings.FFTScaleMax[t], format, channel2);
        entry.nu1[t] =
            PairAt(settings.NuFFTScaleMin[t], settings.NuFFTScaleMax[t], format, channel1);
        entry.nu2[t] =
            PairAt(settings.NuFFTScaleMin[t], settings.NuFFTScaleMax[t], format, channel2);
    }
    entry.frequencyAutomatic = settings.FFTAutoScale[kFrequencyFlag] == 1;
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
    if (entry.frequencyAutomatic) {
        settings.FFTAutoScale[kFrequencyFlag] = 1;
        return std::nullopt;
    }
    settings.FFTAutoScale[kFrequencyFlag] = 0;
    state.xMax = entry.xMax;
    state.xMin = entry.xMin;
    if (state.xMin >= state.xMax) return kInvalidXScaleText;
    common[fftslot::XMin] = static_cast<int32_t>(std::nearbyint(state.xMin * 100));
    common[fftslot::XMax] = static_cast<int32_t>(std::nearbyint(state.xMax * 100));
    return std::nullopt;
}

}  // namespace zelt
