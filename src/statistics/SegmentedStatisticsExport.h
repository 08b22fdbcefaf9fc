// The "Segmented Statistics" text file: the range, the segment length and count, then per
// chart the indices, the t-test and the table of every segment.
#pragma once

#include <string>

#include "statistics/SegmentTTest.h"
#include "statistics/SegmentedStatistics.h"

namespace zelt {

// What the save dialog of the export offers.
inline constexpr const char* kSegmentedExportFilter = "Segmented Statistics files (*.txt)|*.txt";
inline constexpr const char* kSegmentedExportExtension = "txt";

// The whole file, lines ended by LF. The t-test lines show `test` when its TTestShown is 1. A
// chart whose statistics failed has empty indices and no segment rows.
std::string SegmentedStatisticsExportText(const SegmentedStatisticsData& data,
                                          const SegmentTTestState& test);

// Writes the export through a temporary file renamed over `path`; throws EInOutError on
// failure, leaving `path` as it was.
void WriteSegmentedStatisticsExport(const std::string& path, const SegmentedStatisticsData& data,
                                    const SegmentTTestState& test);

}  // namespace zelt
