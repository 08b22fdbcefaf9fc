#include "spectral/FftTexts.h"

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"

namespace zelt {

namespace {

// A graph without values (n.u. mode without a reference) reads nothing anywhere; past the last
// point (the spectrum's span) a graph with values reads 0.
std::string PlottedAt(const FftGraph& graph, int k) {
    if (!graph.curveShown || k < 0) return {};
    const bool inside = k < static_cast<int>(graph.plotted.size());
    return FixedText(inside ? graph.plotted[static_cast<std::size_t>(k)] : 0.0, 6);
}

// Outside the smoothed points (the first and last L, or all of them when n - 1 - L < L) the
// read-out is 0.
std::string SmoothedAt(const FftGraph& graph, int m) {
    if (!graph.curveShown) return {};
    const bool inside = m >= 0 && m < static_cast<int>(graph.smoothed.size());
    return FixedText(inside ? graph.smoothed[static_cast<std::size_t>(m)] : 0.0, 6);
}

}  // namespace

std::string FftValueAxisTitle(int format, int slot, int spectrumType, bool normalized) {
    if (!InCatalogue(format, slot)) return {};
    const auto type = static_cast<std::size_t>(std::clamp(spectrumType, 1, 3));
    const std::string unit = normalized ? "n.u." : DensityUnits[format][slot][type];
    return std::string(ParamCaptions[format][slot]) + " " + DensityLabels[type] + " (" + unit + ")";
}

std::string FftChartTitle(double rangeStart, int32_t points, double sampleStep) {
    return "Analysis from " + FloatToStr(rangeStart) + " to " +
           FloatToStr(points * sampleStep + rangeStart) + " s";
}

std::string FftChartFoot(int32_t points, int windowIndex, double binWidth) {
    const auto window = static_cast<std::size_t>(std::clamp(windowIndex, 0, FftWindowCount - 1));
    return "(" + std::to_string(points) + " data points, " + WindowNames[window] + " Window, " +
           "res.=" + FixedText(binWidth, 6) + " Hz/line)";
}

std::string FftAbsPowerHeading(int spectrumType) {
    return spectrumType == 3 ? " Power (abs.u.)" : "  Power (abs.u.)  ";
}

FftReadout FftCursorReadout(const FftResults& results, double x, bool smoothedShown) {
    FftReadout readout;
    readout.frequency = FixedText(x, 3);
    const int n = results.binCount;
    if (n <= 0 || !(results.span > 0)) return readout;
    const double position = (x - results.startFrequency) * n / results.span;
    if (!(position >= 0)) return readout;
    // Beyond the spectrum's span all four values read 0, smoothed or not.
    const bool beyond = x > results.span || position >= n;
    const int k = beyond ? n : static_cast<int>(std::trunc(position));
    readout.value1 = PlottedAt(results.graphs[1], k);
    readout.value2 = PlottedAt(results.graphs[2], k);
    if (!smoothedShown && !beyond) return readout;
    const int m =
        beyond ? -1 : static_cast<int>(std::trunc(position - results.graphs[1].smoothFirst));
    readout.smooth1 = SmoothedAt(results.graphs[1], m);
    readout.smooth2 = SmoothedAt(results.graphs[2], m);
    return readout;
}

}  // namespace zelt
