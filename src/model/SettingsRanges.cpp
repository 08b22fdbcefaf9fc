#include "model/SettingsRanges.h"

#include "common/TextRoutines.h"
#include "model/PreferencePages.h"

#include <array>
#include <cmath>
#include <span>

namespace zelt {

namespace {

constexpr int ComputedPulsePressureColumn = 111;  // PP is SP - DP, never a column of the file

template <typename T>
void KeepWithin(T& value, T low, T high, T fallback) {
    if (value < low || value > high) value = fallback;
}

template <typename T>
void Clamp(T& value, T low, T high) {
    if (value < low) value = low;
    if (value > high) value = high;
}

void KeepFactor(double& factor) {
    if (!std::isfinite(factor) || factor == 0) factor = 1;
}

void KeepSlots(DisplaySet& set, std::span<const int> slots, int32_t low, int32_t high,
               int32_t fallback) {
    for (int slot : slots) KeepWithin(set[slot], low, high, fallback);
}

// Common-set slots holding the filter index (1..3) of a text export's save dialog.
constexpr std::array<int, 3> ExportFilterSlots = {85, 86, 98};

}  // namespace

void KeepSystemSettingsInRange(Variable& v) {
    KeepWithin<uint8_t>(v.ChosenInputFormat, 1, 2, 1);
    KeepWithin<uint8_t>(v.ActiveDisplaySet, 1, 3, 1);
    KeepWithin<int32_t>(v.Channel1, 1, ParamCount, 1);
    KeepWithin<int32_t>(v.Channel2, 1, ParamCount, 1);
    for (int slot = 1; slot <= ParamCount; ++slot)
        KeepWithin(v.FinometerColumns[slot], 1, ParamCount, 0);
    v.FinometerColumns[6] = ComputedPulsePressureColumn;
    v.FinometerColumns[13] = v.FinometerColumns[14] = 0;
    Clamp(v.FinometerOffset, 0, 100);
    Clamp(v.NiccomoOffset, 0, 100);
    Clamp(v.Decimals1, 0, 10);
    Clamp(v.Decimals2, 0, 10);
    v.FinometerExt = FirstChars(v.FinometerExt, kFileExtensionChars);
    v.NiccomoExt = FirstChars(v.NiccomoExt, kFileExtensionChars);
    for (double& width : v.HistClassWidth)
        if (!std::isfinite(width) || width < 0.001 || width > 100) width = 1;
    for (double& factor : v.ARCorrection) KeepFactor(factor);
    for (int slot = 1; slot <= ParamCount; ++slot) KeepFactor(v.FFTCorrection[slot]);
}

void KeepDisplaySetInRange(DisplaySet& set) {
    // The slots of the settings window's lists hold an index into the list's items.
    for (const PreferenceEntry& entry : PreferenceEntries()) {
        std::size_t items = 0;
        if (entry.kind == PreferenceKind::Direction) items = GradientDirectionItems().size();
        if (entry.kind == PreferenceKind::Pattern) items = BrushPatternItems().size();
        if (items > 0) KeepWithin<int32_t>(set[entry.slot], 0, static_cast<int32_t>(items) - 1, 0);
    }
}

void KeepCommonSetInRange(DisplaySet& set) {
    KeepWithin(set[4], 1, 10000, 60);    // time-segment length, s
    KeepWithin(set[6], 0, 10, 2);        // decimals of the segmented indices
    KeepWithin(set[13], 1, 3, 1);        // spectrum type: amplitude, RMS, power
    KeepWithin(set[14], 0, 11, 0);       // FFT window
    KeepWithin(set[16], 1, 2, 1);        // log type
    KeepWithin(set[18], 0, 3, 0);        // log span
    KeepWithin(set[42], 1, 100000, 10);  // smoothing half-width, spectral points
    KeepWithin(set[59], 25, 100, 100);   // histogram bar width, percent
    KeepWithin(set[80], 1, 100, 16);     // autoregressive model order
    KeepWithin(set[90], 1, 100, 10);     // Poincare point size
    KeepSlots(set, ExportFilterSlots, 1, 3, 1);
}

}  // namespace zelt
