#include "statistics/SummaryStatisticsLayout.h"

namespace zelt {

StatColours StatColoursOf(const DisplaySet& set) {
    return {set[kStatPanelSlot], set[kStatSubtitlesBackSlot], set[kStatTitleSlot],
            set[kStatResultsSlot]};
}

int StatResultsGridWidth(int mainFormWidth, int labelGridWidth, int columnCount) {
    const int room = mainFormWidth - labelGridWidth - 32;
    const int columns = columnCount * kStatColumnWidth;
    return room < columns + 2 ? room : columns + 10;
}

}  // namespace zelt
