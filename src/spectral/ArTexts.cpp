/*
 * Formats the chart foot and the cursor read-out from the module results. The read-out finds the
 * grid point under the cursor and reads each graph's plotted value there.
 */
#include "spectral/ArTexts.h"

#include <cmath>

#include "common/NumberText.h"

namespace zelt {

namespace {

std::string PlottedAt(const ArGraph& graph, int i) {
    // Blank when the curve is hidden or the point lies beyond the computed values.
    if (!graph.curveShown || i >= static_cast<int>(graph.plotted.size())) return {};
    return FixedText(graph.plotted[static_cast<std::size_t>(i)], 6);
}

}  // namespace

std::string ArChartFoot(const ArResults& results) {
    return "(" + FloatToStr(results.points) +
           " data points,   order = " + std::to_string(results.order) +
           "   res.=" + FixedText(results.freqStep, 4) + " Hz)";
}

ArReadout ArCursorReadout(const ArResults& results, double x) {
    ArReadout readout;
    readout.frequency = FixedText(x, 3);
    // x = 0.257 Hz at 100 points per Hz gives 25.7, truncated to point 25. A NaN position fails
    // the first test, so it yields only the frequency text.
    const double position = std::trunc(results.pointsPerHz * x);
    if (!(position >= 1) || position > results.gridPoints) return readout;
    const int i = static_cast<int>(position);
    readout.value1 = PlottedAt(results.graphs[1], i);
    readout.value2 = PlottedAt(results.graphs[2], i);
    return readout;
}

}  // namespace zelt
