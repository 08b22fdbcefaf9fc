// The preconditions of the seven analysis launchers. Only the two spectra and the segmented
// statistics have one; a refused launch shows its message and changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelt {

enum class Launcher {
    Statistics,           // Statistics1Click
    SegmentedStatistics,  // EBars1Click
    Trend,                // Trend1Click
    Histogram,            // Histogram1Click
    Scatterogram,         // sbScatClick
    AR,                   // ARClick
    FFT,                  // FFT1Click
};

enum class RefusalIcon { Warning, Information };

struct LaunchRefusal {
    std::string text;
    RefusalIcon icon;
    bool operator==(const LaunchRefusal&) const = default;
};

inline constexpr const char* kARTooShortText =
    "Selected file is too short for Spectrum Analysis!\r\n\r\nRecord Duration must be more than "
    "32 seconds!";
inline constexpr const char* kFFTTooShortText =
    "Selected file is too short for FFT Analysis!\r\n\r\nRecord Duration must be more than 32 "
    "seconds!";
inline constexpr const char* kSegmentsTooLargeText =
    "Time segment is too large for the selected record!\r\n\r\nTotal number of Time Segments "
    "in the record must be more than one!";
inline constexpr const char* kSegmentsTooShortText =
    "Time segment is too short for the selected record!\r\n\r\nTotal number of Time Segments "
    "in the record must be less than 100!";

// The spectra need at least 65 samples in the range (last - first >= 64).
std::optional<LaunchRefusal> SpectrumRangeGuard(Launcher spectrum, int32_t rangeFirstSample,
                                                int32_t rangeLastSample);
// The segmented statistics need 2..100 whole segments.
std::optional<LaunchRefusal> SegmentCountGuard(int32_t segmentCount);

}  // namespace zelt
