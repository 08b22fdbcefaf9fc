// The texts the FFT window shows: axis titles, chart title and foot, the band tables' power
// heading and the cursor read-out.
#pragma once

#include <string>

#include "model/Variable.h"
#include "spectral/FftSpectrum.h"

namespace zelt {

inline constexpr const char* kFftFrequencyAxisTitle = "Frequency (Hz)";

// Caption, density label and unit of the parameter: "RR Intervals PSD (sec^2/Hz)", or
// "(n.u.)" in place of the unit in n.u. mode.
std::string FftValueAxisTitle(int format, int slot, int spectrumType, bool normalized);

// "Analysis from <start> to <start + points × step> s".
std::string FftChartTitle(double rangeStart, int32_t points, double sampleStep);

// "(<points> data points, <window> Window, res.=<bin width:6> Hz/line)".
std::string FftChartFoot(int32_t points, int windowIndex, double binWidth);

// The absolute-power heading of the band tables: narrower for the power spectrum.
std::string FftAbsPowerHeading(int spectrumType);

// The labels under the mouse.
struct FftReadout {
    std::string frequency;
    std::string value1, value2;    // the plotted spectrum of each graph
    std::string smooth1, smooth2;  // the smoothed curve, while it is shown
};

// The read-out at frequency x of the bottom axis: x:3, then the plotted values of the bin at
// or left of x (:6) and, with the smoothed curve shown, its values there (:6). The values come
// from the computed spectra, whatever the series show. Beyond the spectrum's span all four
// values read 0, and so do the smoothed ones where the smoothed curve has no point; below its
// start they are empty. A graph without values (n.u. mode without a reference) has both of its
// values empty everywhere.
FftReadout FftCursorReadout(const FftResults& results, double x, bool smoothedShown);

}  // namespace zelt
