// The texts the autoregressive window shows beside what it shares with the FFT window (axis
// titles, chart title): the chart foot and the cursor read-out.
#pragma once

#include <string>

#include "spectral/ArSpectrum.h"

namespace zelt {

// "(<points> data points,   order = <order>   res.=<step:4> Hz)".
std::string ArChartFoot(const ArResults& results);

struct ArReadout {
    std::string frequency;
    std::string value1, value2;  // the plotted density of each graph
};

// The read-out at frequency x of the bottom axis: x:3, then the plotted values (:6) of grid
// point Trunc(PointsPerHz × x) when it lies in 1 .. K; empty values elsewhere.
ArReadout ArCursorReadout(const ArResults& results, double x);

}  // namespace zelt
