#include "model/SettingsRanges.h"

#include <array>
#include <cmath>
#include <span>

namespace zelt {

namespace {

constexpr int MaxExtensionChars = 4;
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

// Cuts a UTF-8 text after `count` characters.
void CutToChars(std::string& text, int count) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++seen > count) {
            text.resize(i);
            return;
        }
    }
}

void KeepFactor(double& factor) {
    if (!std::isfinite(factor) || factor == 0) factor = 1;
}

void KeepSlots(DisplaySet& set, std::span<const int> slots, int32_t low, int32_t high,
               int32_t fallback) {
    for (int slot : slots) KeepWithin(set[slot], low, high, fallback);
}

// Display-set slots holding an index into the gradient-direction list (7 entries) and into
// the brush-style list (8 entries).
constexpr std::array<int, 7> GradientDirectionSlots = {45, 58, 95, 104, 127, 157, 215};
constexpr std::array<int, 11> BrushStyleSlots = {24, 29, 30, 41, 164, 170, 171, 172, 212, 213, 214};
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
    CutToChars(v.FinometerExt, MaxExtensionChars);
    CutToChars(v.NiccomoExt, MaxExtensionChars);
    for (double& width : v.HistClassWidth)
        if (!std::isfinite(width) || width < 0.001 || width > 100) width = 1;
    for (double& factor : v.ARCorrection) KeepFactor(factor);
    for (int slot = 1; slot <= ParamCount; ++slot) KeepFactor(v.FFTCorrection[slot]);
}

void KeepDisplaySetInRange(DisplaySet& set) {
    KeepSlots(set, GradientDirectionSlots, 0, 6, 0);
    KeepSlots(set, BrushStyleSlots, 0, 7, 0);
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
