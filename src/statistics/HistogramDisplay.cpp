/*
 * Reads the histogram window's flags and looks from two display sets, addressed by slot, and
 * writes most flags back. ApplyHistogramCommand and ShowModeOf work only on the loaded
 * HistogramFlags, so callers load, apply commands, then store.
 */
#include "statistics/HistogramDisplay.h"

namespace zelt {

namespace {

int32_t At(const DisplaySet& set, int slot) {
    return set[static_cast<std::size_t>(slot)];
}

// Only a slot holding exactly 1 counts as set; 0, 2 or -1 all read as false.
bool Flag(const DisplaySet& set, int slot) {
    return At(set, slot) == 1;
}

void Put(DisplaySet& set, int slot, int32_t value) {
    set[static_cast<std::size_t>(slot)] = value;
}

}  // namespace

HistogramFlags LoadHistogramFlags(const DisplaySet& active, const DisplaySet& common,
                                  bool showTable) {
    HistogramFlags flags;
    flags.showBars = Flag(active, kHistBarsSlot);
    flags.showLine = Flag(common, kHistLineSlot);
    flags.showGauss = Flag(common, kHistGaussSlot);
    flags.showStatistics = Flag(common, kHistStatisticsSlot);
    flags.showGrid = Flag(common, kHistGridSlot);
    flags.horizontalCursor = Flag(common, kHistCursorLineSlot);
    flags.showTable = showTable;
    // The bar width is read as the raw slot value and is never written back by
    // StoreHistogramFlags, so the common set keeps whatever it held.
    flags.barWidth = At(common, kHistBarWidthSlot);
    return flags;
}

void StoreHistogramFlags(const HistogramFlags& flags, DisplaySet& active, DisplaySet& common) {
    Put(active, kHistBarsSlot, flags.showBars ? 1 : 0);
    Put(common, kHistLineSlot, flags.showLine ? 1 : 0);
    Put(common, kHistGaussSlot, flags.showGauss ? 1 : 0);
    Put(common, kHistStatisticsSlot, flags.showStatistics ? 1 : 0);
    Put(common, kHistGridSlot, flags.showGrid ? 1 : 0);
    Put(common, kHistCursorLineSlot, 0);
}

void ApplyHistogramCommand(HistogramFlags& flags, HistogramCommand command) {
    switch (command) {
        // Bar and Line are not plain toggles: with both shown, Bar turns the bars off and clears
        // the line, leaving neither shown.
        case HistogramCommand::Bar:
            flags.showBars = !flags.showBars;
            flags.showLine = false;
            break;
        case HistogramCommand::Line:
            flags.showLine = !flags.showLine;
            flags.showBars = false;
            break;
        case HistogramCommand::Both:
            flags.showBars = flags.showLine = true;
            break;
        case HistogramCommand::None:
            flags.showBars = flags.showLine = false;
            break;
        case HistogramCommand::Gauss:
            flags.showGauss = !flags.showGauss;
            break;
        case HistogramCommand::Statistics:
            flags.showStatistics = !flags.showStatistics;
            break;
        case HistogramCommand::Table:
            flags.showTable = !flags.showTable;
            break;
        case HistogramCommand::Grid:
            flags.showGrid = !flags.showGrid;
            break;
    }
}

HistogramCommand ShowModeOf(const HistogramFlags& flags) {
    // Both must be tested first; otherwise two set flags would report Bar.
    if (flags.showBars && flags.showLine) return HistogramCommand::Both;
    if (flags.showBars) return HistogramCommand::Bar;
    if (flags.showLine) return HistogramCommand::Line;
    return HistogramCommand::None;
}

HistogramSeriesStyle ResolveHistogramSeriesStyle(const DisplaySet& active) {
    HistogramSeriesStyle style;
    style.barColor = At(active, 149);
    style.lineColor = At(active, 150);
    style.gaussColor = At(active, 151);
    style.markBackground = At(active, 152);
    // A width of 2 only when the slot holds exactly 1, as Flag reads it.
    style.lineWidth = Flag(active, 160) ? 2 : 1;
    style.rectGradient = Flag(active, 161);
    style.stairs = Flag(active, 162);
    style.gaussWidth = Flag(active, 163) ? 2 : 1;
    style.brushStyle = At(active, 164);
    return style;
}

int32_t HistogramCursorColor(const DisplaySet& active) {
    // A bitwise XOR of the two slot values, e.g. 0x0000FF ^ 0xFFFFFF gives 0xFFFF00.
    return At(active, 153) ^ At(active, 146);
}

}  // namespace zelt
