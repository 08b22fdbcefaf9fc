/*
 * Turns SummaryStatisticsData into the cell texts of the statistics window: one column of
 * kSummaryGridRows cells for each entry of data.columns, the row labels, the six information cells
 * and the columns to mark. kSummaryRows maps each statistic to its table row, its decimals setting
 * and its StatLabels entry. BuildColumn and BuildRowLabels both walk that table, so each label and
 * its values share a row. Every value cell begins with two blanks and is formatted with width 0.
 */
#include "statistics/SummaryStatisticsGrid.h"

#include <algorithm>

#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

using enum SummaryStatistic;
using enum DecimalsSetting;

// The statistic a table row shows; rows 0, 1 and kSegmentsRow show none.
struct SummaryRow {
    int row = 0;
    SummaryStatistic statistic = Maximum;
    DecimalsSetting decimals = Decimals2;
    int statLabel = 0;  // entry of StatLabels
};

// Covers rows 2 to 16 and then 18 to 20, skipping kSegmentsRow. StatLabels entries 16 to 19 are
// not used here; entry 19 labels the segment row. Mean uses Decimals1 in the window.
constexpr std::array<SummaryRow, kSummaryStatisticCount> kSummaryRows = {{
    {2, Maximum, Decimals1, 1},
    {3, Minimum, Decimals1, 2},
    {4, MaxMin, Decimals2, 3},
    {5, Range, Decimals1, 4},
    {6, Mean, Decimals1, 5},
    {7, Median, Decimals1, 6},
    {8, CI95, Decimals2, 7},
    {9, CI99, Decimals2, 8},
    {10, LnVariance, Decimals2, 9},
    {11, CoV, Decimals2, 10},
    {12, Variance, Decimals2, 11},
    {13, SD, Decimals2, 12},
    {14, SE, Decimals2, 13},
    {15, SDSD, Decimals2, 14},
    {16, RMSSD, Decimals2, 15},
    {18, SDANN, Decimals2, 20},
    {19, SDNNIndex, Decimals2, 21},
    {20, SDASD, Decimals2, 22},
}};

// The three statistics that need whole segments. They are shown as zero instead of read when
// segmentation is not valid.
bool IsSegmentedStatistic(SummaryStatistic statistic) {
    return statistic == SDANN || statistic == SDNNIndex || statistic == SDASD;
}

// Without valid segmentation the cell shows only a formatted zero. Otherwise it shows the count, "
// x ", the segment length and "  s".
std::string SegmentsCell(const SummaryStatisticsData& data) {
    if (!data.segmentationValid) return "  " + PlacesText(0.0, 0, 0);
    return "  " + PlacesText(data.segmentCount, 0, 0) + " x " +
           FormatPattern("%0d", data.segmentLength) + "  s";
}

// Caption and unit are filled for every column, but the values and the segment count cell only for
// columns that are present. A stale statistic prints 0 with its row's decimals, while a statistic
// with no value leaves its cell empty.
SummaryGridColumn BuildColumn(const SummaryStatisticsData& data, const SummaryColumn& column) {
    SummaryGridColumn cells;
    cells[0] = " " + column.caption;
    cells[1] = " " + column.unit;
    if (!column.present) return cells;
    for (const SummaryRow& row : kSummaryRows) {
        // Without two whole segments the segmented statistics are stale: they show as zero.
        const bool stale = IsSegmentedStatistic(row.statistic) && !data.segmentationValid;
        const std::optional<double> value = stale ? 0.0 : column.Value(row.statistic);
        // A statistic that could not be computed for the slot leaves its cell empty.
        if (value)
            cells[static_cast<std::size_t>(row.row)] =
                "  " + PlacesText(*value, 0, data.DecimalPlaces(row.decimals));
    }
    cells[kSegmentsRow] = SegmentsCell(data);
    return cells;
}

// Follows the label, value, label, value order the grid expects. Duration and both times use two
// decimals and the clamped end.
std::array<std::string, kSummaryInfoCells> BuildInfo(const SummaryStatisticsData& data) {
    return {
        "  No. of Samples:",
        "  " + PlacesText(data.beatCount, 0, 0),
        "  Duration:",
        "  " + PlacesText(data.rangeEndClamped - data.rangeStart, 0, 2) + "  s",
        "  Time range:",
        "  from " + PlacesText(data.rangeStart, 0, 2) + " to " +
            PlacesText(data.rangeEndClamped, 0, 2) + "  s",
    };
}

// Each label is prefixed with three blanks. Rows 0 and 1 stay empty because no entry of
// kSummaryRows names them.
SummaryGridColumn BuildRowLabels() {
    SummaryGridColumn labels;
    for (const SummaryRow& row : kSummaryRows)
        labels[static_cast<std::size_t>(row.row)] =
            std::string("   ") + StatLabels[static_cast<std::size_t>(row.statLabel)];
    labels[kSegmentsRow] = std::string("   ") + StatLabels[kSegmentsStatLabel];
    return labels;
}

// Channels are 1-based column numbers. A channel outside 1..column count is skipped, and two
// channels naming the same column list it once: channel1 = 2 and channel2 = 2 with 12 columns give
// {1}.
std::vector<int> MarkedColumns(const SummaryStatisticsData& data) {
    std::vector<int> marked;
    const auto columnCount = static_cast<int32_t>(data.columns.size());
    for (const int32_t channel : {data.channel1, data.channel2}) {
        if (channel < 1 || channel > columnCount) continue;
        const int column = static_cast<int>(channel) - 1;
        if (std::find(marked.begin(), marked.end(), column) == marked.end())
            marked.push_back(column);
    }
    return marked;
}

}  // namespace

// Grid column c is built from data.columns[c], in the same order.
SummaryStatisticsGrid BuildSummaryGrid(const SummaryStatisticsData& data) {
    SummaryStatisticsGrid grid;
    grid.info = BuildInfo(data);
    grid.rowLabels = BuildRowLabels();
    for (const SummaryColumn& column : data.columns)
        grid.columns.push_back(BuildColumn(data, column));
    grid.markedColumns = MarkedColumns(data);
    return grid;
}

}  // namespace zelt
