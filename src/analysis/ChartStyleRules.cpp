/*
 * Looks up each slot a window names in one display set and turns the results into ChartStyle
 * values. A slot outside the set, including the -1 of an unset item, gives an empty optional, so
 * the chart code sets only what the window asks for. A flag reads true only for the stored value
 * 1.
 */
#include "analysis/ChartStyleRules.h"

namespace zelt {

namespace {

// This range check also rejects -1, the slot of an item the window does not set.
std::optional<int32_t> SlotValue(const DisplaySet& set, int slot) {
    if (slot < 0 || slot >= DisplaySetSize) return std::nullopt;
    return set[static_cast<std::size_t>(slot)];
}

// Any stored value other than 1, such as 0 or 2, reads as false.
std::optional<bool> SlotFlag(const DisplaySet& set, int slot) {
    const std::optional<int32_t> value = SlotValue(set, slot);
    if (!value) return std::nullopt;
    return *value == 1;
}

}  // namespace

ChartStyle ResolveChartStyle(const DisplaySet& set, const ChartStyleSlots& slots) {
    ChartStyle style;
    style.background = SlotValue(set, slots.background);
    style.gradientVisible = SlotFlag(set, slots.gradientVisible);
    style.gradientStart = SlotValue(set, slots.gradientStart);
    style.gradientDirection = SlotValue(set, slots.gradientDirection);
    style.backWall = SlotValue(set, slots.backWall);
    style.backWallTransparent = SlotFlag(set, slots.backWallTransparent);
    style.legend = SlotValue(set, slots.legend);
    style.grid = SlotValue(set, slots.grid);
    style.axis = SlotValue(set, slots.axis);
    style.axisLine = SlotValue(set, slots.axisLine);
    style.title = SlotValue(set, slots.title);
    style.foot = SlotValue(set, slots.foot);
    // Without a wider-line slot, lineWidth stays empty and series keep their widths. The series
    // list is copied either way.
    if (const std::optional<bool> wider = SlotFlag(set, slots.widerLine))
        style.lineWidth = *wider ? 2 : 1;
    style.widenedSeries = slots.widenedSeries;
    return style;
}

}  // namespace zelt
