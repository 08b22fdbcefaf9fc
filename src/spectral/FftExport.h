// The FFT window's text files: the spectra of both shown parameters, or their band tables
// with or without the header lines. The save dialog's filter index picks the layout.
#pragma once

#include <string>

#include "model/Variable.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftWindowState.h"

namespace zelt {

inline constexpr const char* kFftExportFilter =
    "Spectrum Density files (*.txt)|*.txt|Spectrum Area Table (*.txt)|*.txt|Spectrum Area Table - "
    "NO Header (*.txt)|*.txt";
inline constexpr const char* kFftExportExtension = "txt";

enum class FftExportLayout { Spectrum = 1, BandTable = 2, BandTableNoHeader = 3 };

// The layout of a filter index (1..3); any other index is the spectrum file.
FftExportLayout FftExportLayoutOf(int filterIndex);

// The whole file, lines ended by LF, from the window's state and results and from var (file
// name, range, parameters, bands, automatic frequency axis).
std::string FftExportText(FftExportLayout layout, const FftWindowState& state,
                          const FftResults& results, const Variable& var);

// Writes the file through a temporary file renamed over `path`; throws EInOutError on failure,
// leaving `path` as it was.
void WriteFftExport(const std::string& path, FftExportLayout layout, const FftWindowState& state,
                    const FftResults& results, const Variable& var);

}  // namespace zelt
