// The "HISTOGRAM ANALYSIS" text file: the range, then for each graph its parameter, twelve
// value lines and its class table.
#pragma once

#include <array>
#include <string>

#include "statistics/HistogramTexts.h"

namespace zelt {

inline constexpr const char* kHistogramExportFilter = "Histogram Analysis files (*.txt)|*.txt";
inline constexpr const char* kHistogramExportExtension = "txt";

struct HistogramExportData {
    std::string fileName;  // DataFileName without its folder
    double rangeStart = 0, rangeEndClamped = 0;
    std::array<HistogramGraphTexts, 2> graphs;  // Graph1, Graph2
};

// The data of the export from the model and the histogram results.
HistogramExportData CollectHistogramExport(const Variable& var, const HistogramState& hist);

// The whole file, lines ended by LF.
std::string HistogramExportText(const HistogramExportData& data);

// Writes the export through a temporary file renamed over `path`; throws EInOutError on
// failure, leaving `path` as it was.
void WriteHistogramExport(const std::string& path, const HistogramExportData& data);

}  // namespace zelt
