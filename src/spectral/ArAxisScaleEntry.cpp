/*
 * Moves the AR window's axis settings between stored state and an editable entry.
 * ArAxisScaleEntryFrom reads the automatic flags from the common display set, the frequency range
 * from the window state, and the absolute and Nu scale pairs of both channels from the settings.
 * StoreArAxisScaleEntry writes them back in that order and returns a message at the first failure,
 * with no message on success.
 */
#include "spectral/ArAxisScaleEntry.h"

namespace zelt {

ArAxisScaleEntry ArAxisScaleEntryFrom(const SettingsState& settings, int format, int channel1,
                                      int channel2, const ArWindowState& state,
                                      const DisplaySet& common) {
    ArAxisScaleEntry entry;
    // A slot counts as automatic only when it holds exactly 1.
    entry.frequencyAutomatic = common[arslot::XAutomatic] == 1;
    entry.xMin = state.xMin;
    entry.xMax = state.xMax;
    entry.valuesAutomatic = common[arslot::YAutomatic] == 1;
    entry.abs1 = ScalePairAt(settings.ARScaleMin, settings.ARScaleMax, format, channel1);
    entry.abs2 = ScalePairAt(settings.ARScaleMin, settings.ARScaleMax, format, channel2);
    entry.nu1 = ScalePairAt(settings.NuARScaleMin, settings.NuARScaleMax, format, channel1);
    entry.nu2 = ScalePairAt(settings.NuARScaleMin, settings.NuARScaleMax, format, channel2);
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
        if (auto message = StoreFrequencyRange(entry.xMin, entry.xMax, arslot::View, state, common))
            return message;
    }
    if (entry.valuesAutomatic) {
        common[arslot::YAutomatic] = 1;
        // Automatic values return before the scale pairs are stored, so the stored pairs keep
        // their earlier values.
        return std::nullopt;
    }
    common[arslot::YAutomatic] = 0;
    // A failure here leaves the frequency settings and YAutomatic = 0 already written. Both scale
    // stores report the same text.
    if (!StoreScalePairs(settings.ARScaleMin, settings.ARScaleMax, format, channel1, channel2,
                         entry.abs1, entry.abs2))
        return kInvalidArScaleText;
    if (!StoreScalePairs(settings.NuARScaleMin, settings.NuARScaleMax, format, channel1, channel2,
                         entry.nu1, entry.nu2))
        return kInvalidArScaleText;
    return std::nullopt;
}

}  // namespace zelt
