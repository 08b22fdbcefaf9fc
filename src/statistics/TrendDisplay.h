// What the trend window shows: its six display toggles with their common-set slots, tool
// buttons and "&Show" items, and the measurement mode's hold on two of them.
#pragma once

#include <array>
#include <cstdint>

#include "model/Variable.h"

namespace zelt {

enum class TrendToggle { Whole, Zoomed, Segments, Tachogram, TimeSegments, Grid };
inline constexpr int kTrendToggleCount = 6;

struct TrendToggleInfo {
    TrendToggle toggle;
    int commonSlot;          // CommonSet slot that keeps the flag
    const char* button;      // tool button; nullptr for the grid, which has none
    const char* buttonHint;  // hint of the tool button
    const char* menuName;    // item of the "&Show" menu
    const char* menuCaption;
};

// In the order of the "&Show" menu (the separator stands before the grid).
extern const std::array<TrendToggleInfo, kTrendToggleCount> kTrendToggles;

const TrendToggleInfo& TrendToggleOf(TrendToggle toggle);

// TrendShowWhole, TrendShowZoomed, TrendShowSegments, TrendShowTachogram,
// TrendShowTimeSegments and TrendShowGrid, by TrendToggle.
// Each a byte, 1 or 0, so that the window's buttons and menu items can be bound to it.
struct TrendDisplayFlags {
    std::array<uint8_t, kTrendToggleCount> shown{};

    bool operator[](TrendToggle toggle) const {
        return shown[static_cast<std::size_t>(toggle)] != 0;
    }
    uint8_t& operator[](TrendToggle toggle) { return shown[static_cast<std::size_t>(toggle)]; }
    bool operator==(const TrendDisplayFlags&) const = default;
};

// Each flag is on exactly when its slot holds 1.
TrendDisplayFlags ReadTrendFlags(const DisplaySet& commonSet);

// Writes the flags into their slots as 1 or 0; the grid slot only with withGrid (the redraw
// leaves it to the grid command).
void StoreTrendFlags(const TrendDisplayFlags& flags, DisplaySet& commonSet, bool withGrid);

// Measurement mode hides the Source series and shows the segment lines; the choices it
// replaces are kept and given back when it ends.
struct TrendMeasureHold {
    bool tachogram = false;
    bool segments = false;
};
TrendMeasureHold EnterTrendMeasurement(TrendDisplayFlags& flags);
void LeaveTrendMeasurement(TrendDisplayFlags& flags, const TrendMeasureHold& hold);

}  // namespace zelt
