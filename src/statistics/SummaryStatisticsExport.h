// The "SUMMARY STATISTICS" text file: the range, the beat count and the statistics of every
// parameter column in fixed-width cells.
#pragma once

#include <string>

#include "statistics/SummaryStatistics.h"

namespace zelt {

// What the save dialog of the export offers.
inline constexpr const char* kSummaryExportFilter = "Statistics files (*.txt)|*.txt";
inline constexpr const char* kSummaryExportExtension = "txt";

// The whole file, lines ended by LF. A column of a slot the recording lacks is blank, as wide
// as a filled one, so the columns after it stay aligned.
std::string SummaryStatisticsExportText(const SummaryStatisticsData& data);

// Writes the export through a temporary file renamed over `path`; throws EInOutError on
// failure, leaving `path` as it was.
void WriteSummaryStatisticsExport(const std::string& path, const SummaryStatisticsData& data);

}  // namespace zelt
