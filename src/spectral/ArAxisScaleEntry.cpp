#include "spectral/ArAxisScaleEntry.h"

#include <cmath>

namespace zelt {

namespace {

bool ValidSlot(int format, int slot) {
    return format >= 1 && format <= 2 && slot >= 1 && slot <= ParamCount;
}

ScalePair PairAt(const FormatParamTable& min, const FormatParamTable& max, int format, int slot) {
    if (!ValidSlot(format, slot)) return {};
    return {min[FormatIndex(format, slot)], max[FormatIndex(format, slot)]};
}

// Stores both graphs' pairs (the upper graph's for both when they show one parameter) and
// tells whether each stored pair has its minimum below its maximum.
bool StoreOrdered(FormatParamTable& min, FormatParamTable& max, int format, int channel1,
                  int channel2, const ScalePair& graph1, const ScalePair& graph2) {
    bool ordered = true;
    const std::pair<int, const ScalePair*> pairs[] = {
        {channel1, &graph1}, {channel2, channel1 == channel2 ? &graph1 : &graph2}};
    for (const auto& [slot, pair] : pairs) {
        if (!ValidSlot(format, slot)) continue;
        min[FormatIndex(format, slot)] = pair->min;
        max[FormatIndex(format, slot)] = pair->max;
    }
    for (const auto& [slot, pair] : pairs)
        if (ValidSlot(format, slot))
            ordered = ordered && min[FormatIndex(format, slot)] < max[FormatIndex(format, slot)];
    return ordered;
}

}  // namespace

ArAxisScaleEntry ArAxisScaleEntryFrom(const SettingsState& settings, int format, int channel1,
                                      int channel2, const ArWindowState& state,
                                      const DisplaySet& common) {
    ArAxisScaleEntry entry;
    entry.frequencyAutomatic = common[arslot::XAutomatic] == 1;
    entry.xMin = state.xMin;
    entry.xMax = state.xMax;
    entry.valuesAutomatic = common[arslot::YAutomatic] == 1;
    entry.abs1 = PairAt(settings.ARScaleMin, settings.ARScaleMax, format, channel1);
    entry.abs2 = PairAt(settings.ARScaleMin, settings.ARScaleMax, format, channel2);
    entry.nu1 = PairAt(settings.NuARScaleMin, settings.NuARScaleMax, format, channel1);
    entry.nu2 = PairAt(settings.NuARScaleMin, settings.NuARScaleMax, format, channel2);
    return entry;
}

std::optional<std::string> StoreArAxisScaleEntry(const ArAxisScaleEntry& entry, int format,
                                                 int channel1, int channel2,
                                                 SettingsState& settings, ArWindowState& state,
                                                 DisplaySet& common) {
    if (entry.frequencyAutomatic) {
        common[arslot::XAutomatic] = 1;
    } else {
        common[arslot::XAutomatic] = 0;
        state.xMax = entry.xMax;
        state.xMin = entry.xMin;
        if (state.xMin >= state.xMax) return kInvalidXScaleText;
        common[arslot::XMin] = static_cast<int32_t>(std::nearbyint(state.xMin * 100));
        common[arslot::XMax] = static_cast<int32_t>(std::nearbyint(state.xMax * 100));
    }
    if (entry.valuesAutomatic) {
        common[arslot::YAutomatic] = 1;
        return std::nullopt;
    }
    common[arslot::YAutomatic] = 0;
    if (!StoreOrdered(settings.ARScaleMin, settings.ARScaleMax, format, channel1, channel2,
                      entry.abs1, entry.abs2))
        return kInvalidArScaleText;
    if (!StoreOrdered(settings.NuARScaleMin, settings.NuARScaleMax, format, channel1, channel2,
                      entry.nu1, entry.nu2))
        return kInvalidArScaleText;
    return std::nullopt;
}

}  // namespace zelt
