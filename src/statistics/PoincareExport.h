// The text export of the Poincare plot window in its three layouts: the indices of both graphs
// under a header, the pairs of both graphs under the same header, or the pairs alone.
#pragma once

#include <array>
#include <span>
#include <string>

#include "statistics/PoincareDisplay.h"
#include "statistics/PoincareTexts.h"

namespace zelt {

// What the save dialog of the export offers, one filter per layout in layout order.
inline constexpr std::array<const char*, 3> kPoincareExportFilters = {
    "Poincare Analysis files (*.txt)",
    "Poincare Plot files (*.txt)",
    "Poincare Plot files - NO Header (*.txt)",
};
inline constexpr const char* kPoincareExportExtension = "txt";

struct PoincareExportGraph {
    PoincareGraphTexts texts;
    std::span<const float> beats;  // the channel's values from the range's first beat to its last
};

struct PoincareExportData {
    std::string fileName;  // DataFileName without its folder
    double rangeStart = 0, rangeEndClamped = 0;
    std::array<PoincareExportGraph, 2> graphs;
};

// The whole file, lines ended by LF.
std::string PoincareExportText(const PoincareExportData& data, PoincareExportLayout layout);

// Writes the export through a temporary file renamed over `path`; throws EInOutError on
// failure, leaving `path` as it was.
void WritePoincareExport(const std::string& path, const PoincareExportData& data,
                         PoincareExportLayout layout);

}  // namespace zelt
