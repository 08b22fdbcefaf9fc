/*
 * Maps the trend window's six toggles to their CommonSet slots and UI names, and copies the flags
 * between a display set and TrendDisplayFlags. EnterTrendMeasurement changes two flags and returns
 * a hold holding their former values; LeaveTrendMeasurement puts them back from that hold, so the
 * two calls go in pairs.
 */
#include "statistics/TrendDisplay.h"

namespace zelt {

// The whole-file item is not named after its handler (Trend1): the Analyse menu's trend item
// already carries that name in every analysis window.
const std::array<TrendToggleInfo, kTrendToggleCount> kTrendToggles = {{
    {TrendToggle::Whole, 47, "sbCel", "Trend of Whole File", "TrendWholeFile1",
     "&Trend (Whole File)"},
    {TrendToggle::Zoomed, 52, "sbZoomed", "Trend of Zoomed File", "Trend2", "T&rend (Zoomed File)"},
    {TrendToggle::Segments, 48, "sbSeg", "Trend of Segments", "SegmentedTrend1",
     "&Segmented Trend"},
    {TrendToggle::Tachogram, 49, "sbTimeD", "Tachogram", "TimeDiagram1", "T&achogram"},
    {TrendToggle::TimeSegments, 50, "sbShowSeg", "Show Time Segments", "Segments1",
     "Time Seg&ments"},
    {TrendToggle::Grid, 51, nullptr, nullptr, "Grid1", "&Grid"},
}};

// Indexes the table by the enum's value, so kTrendToggles must list the toggles in the enum's
// order, as it does.
const TrendToggleInfo& TrendToggleOf(TrendToggle toggle) {
    return kTrendToggles[static_cast<std::size_t>(toggle)];
}

// Any slot value other than 1 reads as off.
TrendDisplayFlags ReadTrendFlags(const DisplaySet& commonSet) {
    TrendDisplayFlags flags;
    for (const TrendToggleInfo& info : kTrendToggles)
        flags[info.toggle] = commonSet[static_cast<std::size_t>(info.commonSlot)] == 1 ? 1 : 0;
    return flags;
}

// With withGrid false the grid slot is left as it is, so the stored grid choice is not
// overwritten.
void StoreTrendFlags(const TrendDisplayFlags& flags, DisplaySet& commonSet, bool withGrid) {
    for (const TrendToggleInfo& info : kTrendToggles)
        if (withGrid || info.toggle != TrendToggle::Grid)
            commonSet[static_cast<std::size_t>(info.commonSlot)] = flags[info.toggle] ? 1 : 0;
}

// Records both flags before forcing tachogram off and segments on. Entering twice without leaving
// would record the forced values in the second hold.
TrendMeasureHold EnterTrendMeasurement(TrendDisplayFlags& flags) {
    const TrendMeasureHold hold{flags[TrendToggle::Tachogram] != 0,
                                flags[TrendToggle::Segments] != 0};
    flags[TrendToggle::Tachogram] = 0;
    flags[TrendToggle::Segments] = 1;
    return hold;
}

// Sets both flags from the hold, whatever they were changed to in between.
void LeaveTrendMeasurement(TrendDisplayFlags& flags, const TrendMeasureHold& hold) {
    flags[TrendToggle::Tachogram] = hold.tachogram ? 1 : 0;
    flags[TrendToggle::Segments] = hold.segments ? 1 : 0;
}

}  // namespace zelt
