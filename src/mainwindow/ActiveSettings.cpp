/*
 * Reads the global Var recording and ActiveSet for the main window: slot colours, the input
 * format, a slot's resampled values and the slot range.
 */
#include "mainwindow/ActiveSettings.h"

#include <algorithm>

#include "platform/Colors.h"

namespace zelt {

QColor ActiveSlotColor(int slot) {
    return platform::ColorFromDisplaySet(ActiveSet()[static_cast<std::size_t>(slot)]);
}

int LoadedFormat() {
    return Var.InputFormat == 2 ? 2 : 1;
}

std::span<const float> ResampledRow(int slot) {
    if (!Var.SlotPresent(slot)) return {};
    const BeatArray& row = Var.ResampledSeries[static_cast<std::size_t>(slot)];
    const auto count = static_cast<std::size_t>(std::max(Var.ResampledCount, 0));
    // A negative ResampledCount gives an empty span; a count above the row's size is cut to that
    // size.
    return std::span<const float>(row).first(std::min(row.size(), count));
}

bool ValidSlot(int slot) {
    return slot >= 1 && slot <= ParamCount;
}

}  // namespace zelt
