/*
 * Reads the statistics window's four colours from fixed display-set slots and sizes the results
 * grid to the room the main window leaves.
 */
#include "statistics/SummaryStatisticsLayout.h"

namespace zelt {

StatColours StatColoursOf(const DisplaySet& set) {
    return {set[kStatPanelSlot], set[kStatSubtitlesBackSlot], set[kStatTitleSlot],
            set[kStatResultsSlot]};
}

// With a width of 1000 and a label grid of 200, room is 768: columns of 500 give 510, and columns
// of 800 give 768.
int StatResultsGridWidth(int mainFormWidth, int labelGridWidth, int columnsWidth) {
    const int room = mainFormWidth - labelGridWidth - 32;
    return room < columnsWidth + 2 ? room : columnsWidth + 10;
}

}  // namespace zelt
