// Sizes and colours of the summary statistics window, from the main window's width and the
// active display set.
#pragma once

#include <cstdint>

#include "model/Variable.h"

namespace zelt {

inline constexpr int kStatSettingsPage = 2;  // "Statistics" page of the settings window
inline constexpr int kStatColumnWidth = 80;  // least width of an SGrid2 column, in pixels
inline constexpr int kStatRowHeight = 18;
inline constexpr int kStatInfoLastCellWidth = 220;         // SGrid1 column 5
inline constexpr int kStatResultsLeft = 118;               // left edge of SGrid2
inline constexpr int32_t kStatMarkedCellColor = 0xFFFFFF;  // rows 0 and 1 of the channel columns

// Display-set slots of the window.
enum StatDisplaySlot : int {
    kStatPanelSlot = 19,          // background of SGrid1 and SGrid2
    kStatSubtitlesBackSlot = 20,  // background of the label cells
    kStatTitleSlot = 21,          // font of LabelTitle and LabelInfo
    kStatResultsSlot = 22,        // font of the form, SGrid1 and SGrid2
};

struct StatColours {
    int32_t panel = 0, subtitlesBack = 0, title = 0, results = 0;  // 0x00BBGGRR
};
StatColours StatColoursOf(const DisplaySet& set);

// Width of SGrid2: its columns (`columnsWidth` together) and 10 pixels more when the window has
// room for them, else the room there is (the main window's width less the label grid and 32
// pixels).
int StatResultsGridWidth(int mainFormWidth, int labelGridWidth, int columnsWidth);

}  // namespace zelt
