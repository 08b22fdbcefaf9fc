// The autoregressive window's text files: the density of both shown parameters, or their band
// tables with or without the header lines. The save dialog's filter index picks the layout.
#pragma once

#include <string>

#include "model/Variable.h"
#include "spectral/ArSpectrum.h"
#include "spectral/FftExport.h"

namespace zelt {

// The same three filters as the FFT window: density, band table, band table without header.
inline constexpr const char* kArExportFilter = kFftExportFilter;

// The whole file, lines ended by LF, from the window's state and results and from var (file
// name, range, parameters, bands).
std::string ArExportText(FftExportLayout layout, const ArWindowState& state,
                         const ArResults& results, const Variable& var);

// Writes the file through a temporary file renamed over `path`; throws EInOutError on failure,
// leaving `path` as it was.
void WriteArExport(const std::string& path, FftExportLayout layout, const ArWindowState& state,
                   const ArResults& results, const Variable& var);

}  // namespace zelt
