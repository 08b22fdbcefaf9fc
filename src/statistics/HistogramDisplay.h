// The histogram window's display settings: its flags in the active display set and the common
// set, the commands that toggle them, and the looks of its charts and series.
#pragma once

#include <cstdint>

#include "model/Variable.h"
#include "statistics/HistogramState.h"

namespace zelt {

// Slot of the active display set.
inline constexpr int kHistBarsSlot = 169;
// Slots of the common set.
inline constexpr int kHistLineSlot = 53;
inline constexpr int kHistGaussSlot = 54;
inline constexpr int kHistStatisticsSlot = 55;
inline constexpr int kHistGridSlot = 56;
inline constexpr int kHistCursorLineSlot = 57;
inline constexpr int kHistBarWidthSlot = 59;

// The flags as the sets hold them; showTable is not kept in a set and stays as given.
HistogramFlags LoadHistogramFlags(const DisplaySet& active, const DisplaySet& common,
                                  bool showTable);
// Writes the flags back; the horizontal cursor line is always written as 0.
void StoreHistogramFlags(const HistogramFlags& flags, DisplaySet& active, DisplaySet& common);

// The "&Graph" items that change the flags.
enum class HistogramCommand { Bar, Line, Both, None, Gauss, Statistics, Table, Grid };
// "&Bar" inverts the bars and clears the line, "&Line" the reverse; "B&oth" sets both, "&None"
// clears both; the others invert their flag.
void ApplyHistogramCommand(HistogramFlags& flags, HistogramCommand command);

// Which of "&Bar", "&Line", "B&oth", "&None" carries the check mark.
HistogramCommand ShowModeOf(const HistogramFlags& flags);

struct HistogramSeriesStyle {
    int32_t barColor = 0;        // 149
    int32_t lineColor = 0;       // 150, the step lines
    int32_t gaussColor = 0;      // 151
    int32_t markBackground = 0;  // 152, behind the marks' texts
    int lineWidth = 1;           // 160: 2 when set
    bool rectGradient = false;   // 161: bars with a rectangular gradient
    bool stairs = false;         // 162: step lines as stairs, else straight joins
    int gaussWidth = 1;          // 163: 2 when set
    int32_t brushStyle = 0;      // 164
};
HistogramSeriesStyle ResolveHistogramSeriesStyle(const DisplaySet& active);

// The pen of the cursor line: cursor colour (153) XOR plot back (146).
int32_t HistogramCursorColor(const DisplaySet& active);

}  // namespace zelt
