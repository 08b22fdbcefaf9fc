// The "TREND ANALYSIS" text file: the coefficients of every fit of both graphs in fixed-width
// rows, the whole record first, then the range (only while zoomed) and the segments.
#pragma once

#include <string>

#include "statistics/TrendTexts.h"

namespace zelt {

inline constexpr const char* kTrendExportFilter = "Trend Analysis files (*.txt)|*.txt";
inline constexpr const char* kTrendExportExtension = "txt";

// The whole file, lines ended by LF; blank lines are two blanks.
std::string TrendExportText(const TrendData& data);

// Writes the export through a temporary file renamed over `path`; throws EInOutError on
// failure, leaving `path` as it was.
void WriteTrendExport(const std::string& path, const TrendData& data);

}  // namespace zelt
