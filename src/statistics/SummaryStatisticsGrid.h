// The cell texts of the summary statistics window: the information row, the row labels and one
// column of 21 cells per parameter. The window only displays them; the report prints them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "statistics/SummaryStatistics.h"

namespace zelt {

// Fixed texts of the window.
inline constexpr const char* kStatFormCaption = "Statistics";
inline constexpr const char* kSummaryTitle = "SUMMARY STATISTICS";  // LabelTitle
inline constexpr const char* kSummaryInfoCaption = "File Info";     // LabelInfo

constexpr int kSummaryGridRows = 21;
constexpr int kSummaryInfoCells = 6;
// The row of the segment count; rows 2..16 and 18..20 hold one statistic each.
constexpr int kSegmentsRow = 17;

using SummaryGridColumn = std::array<std::string, kSummaryGridRows>;

struct SummaryStatisticsGrid {
    // SGrid1: label, value, label, value, label, value.
    std::array<std::string, kSummaryInfoCells> info;
    // Sgrid3: rows 0 and 1 empty, then the label of each statistic.
    SummaryGridColumn rowLabels;
    // SGrid2: column c shows slot c + 1; rows 0 and 1 its caption and unit, then the values.
    std::vector<SummaryGridColumn> columns;
    // Columns whose rows 0 and 1 are white: those of Channel1 and Channel2, each once, only
    // when the channel names a column of the table.
    std::vector<int> markedColumns;
};

// StatLabels entry of the segment row.
constexpr int kSegmentsStatLabel = 19;

SummaryStatisticsGrid BuildSummaryGrid(const SummaryStatisticsData& data);

}  // namespace zelt
