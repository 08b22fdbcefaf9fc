/*
 * Computes one graph of the autoregressive window into the module-level results. The range is cut
 * to a power-of-two sample count, and those samples are scaled by the channel's AR correction and
 * demeaned. Burg's fit of the requested order gives a model, whose density is evaluated on the
 * grid from 0 to K. The n.u. reference, plot divisor, band powers and ratio texts all follow from
 * that density. Each graph's call rewrites the shared fields of ArResults (points, order, grid),
 * and one static ArWork lends its vectors to every call.
 */
#include "spectral/ArSpectrum.h"

#include <algorithm>

#include "spectral/ArBurg.h"
#include "spectral/FftSpectrum.h"

namespace zelt {

namespace {

struct ArWork {
    std::vector<double> samples;
    BurgWork burg;
};

// Reused so repeated fits keep their vectors' capacity. The samples returned by DemeanedSamples
// are overwritten by the next call, so a reference to them is good only until then.
ArWork& Work() {
    static ArWork work;
    return work;
}

// The first `count` samples of the range, times the correction, less their mean.
const std::vector<double>& DemeanedSamples(const BeatArray& row, int32_t first, int32_t count,
                                           double correction) {
    std::vector<double>& x = Work().samples;
    x.resize(static_cast<std::size_t>(count));
    double sum = 0;
    for (int32_t k = 0; k < count; ++k) {
        const auto index = static_cast<std::size_t>(first) + static_cast<std::size_t>(k);
        // Indices past the end of the row read as 0 and count in the mean like any other sample.
        x[static_cast<std::size_t>(k)] = index < row.size() ? row[index] * correction : 0.0;
        sum += x[static_cast<std::size_t>(k)];
    }
    // A count of 0 leaves x empty with mean 0.
    const double mean = count > 0 ? sum / count : 0;
    for (double& value : x) value -= mean;
    return x;
}

// Normalised frequency 0.5·i/K puts grid point K at half the sampling rate: with K = 400, point
// 200 is evaluated at 0.25 cycles per sample. Point 0 keeps its 0.
void FillDensity(ArGraph& graph, const BurgModel& model, int gridPoints, int32_t pointsPerHz) {
    graph.frequencies.resize(static_cast<std::size_t>(gridPoints) + 1);
    graph.density.assign(static_cast<std::size_t>(gridPoints) + 1, 0.0);
    for (int i = 0; i <= gridPoints; ++i) {
        graph.frequencies[static_cast<std::size_t>(i)] = static_cast<double>(i) / pointsPerHz;
        if (i > 0)
            graph.density[static_cast<std::size_t>(i)] =
                evlmem(0.5 * i / gridPoints, model.coefficients, model.residualPower);
    }
}

}  // namespace

ArResults& ArResultsState() {
    static ArResults results;
    return results;
}

void ComputeArGraph(int graphIndex, Variable& var) {
    ArResults& results = ArResultsState();
    const ArWindowState& state = ArState();
    ArGraph& graph = results.graphs[static_cast<std::size_t>(graphIndex)];
    graph.channel = graphIndex == 1 ? var.Channel1 : var.Channel2;
    // Channel and format are clamped only to index the series and correction tables; graph.channel
    // keeps the value as given.
    const int ch = std::clamp(graph.channel, 1, ParamCount);
    const int format = std::clamp<int>(var.InputFormat, 1, 2);
    const double correction = UsableCorrection(var.ARCorrection[FormatIndex(format, ch)]);

    // Example: 1000 range samples give 512 points, and a requested order of 10 stays 10 because it
    // lies within 1 .. min(100, 511).
    results.points = ArPointCount(var.RangeSampleCount);
    results.order = ArOrderUsed(state.modelOrder, results.points);
    results.pointsPerHz = var.PointsPerHz;
    results.gridPoints = ArGridPointCount(var.SampleStep, var.PointsPerHz);
    results.freqStep = var.PointsPerHz > 0 ? 1.0 / var.PointsPerHz : 0;

    const auto& x =
        DemeanedSamples(var.ResampledSeries[ch], var.RangeFirstSample, results.points, correction);
    const BurgModel model = memcof(x, results.order, Work().burg);
    FillDensity(graph, model, results.gridPoints, var.PointsPerHz);

    const SpectrumPoints all{graph.frequencies, graph.density, results.freqStep};
    // The reference sums the density at or above the n.u. low limit. In n.u. mode the divisor is
    // that reference, otherwise 1.
    graph.reference = NuReference(all, state.nuLowLimit, ReferenceFloor::AtOrAbove);
    graph.divisor = PlotDivisor(state.normalized, graph.reference);
    graph.curveShown = !state.normalized || graph.reference > 0;
    graph.plotted.resize(graph.density.size());
    std::transform(graph.density.begin(), graph.density.end(), graph.plotted.begin(),
                   [&](double v) { return v / graph.divisor; });
    // The bands are walked over the plotted values, the walk ending at the first point above each
    // maximum. An absFactor of 1 / correction² undoes the correction's effect on power: correction
    // 2 makes densities 4 times larger, and the factor 0.25 restores them.
    ComputeBandPowers(
        PlottedBandInput({graph.frequencies, graph.plotted, results.freqStep},
                         BandWalkEnd::FirstAbove, graph.reference, state.normalized, 1, correction),
        BandLimitsOf(var), graph.bands);

    // The beat mean goes both into var.StatMean and into the CCV values of the ratio texts,
    // alongside the LF and HF absolute powers.
    graph.mean = BeatMean(var.BeatSeries[ch], var.RangeFirstBeat, var.RangeBeatCount);
    var.StatMean[ch] = graph.mean;
    graph.ratios = BandRatios(graph.bands.bands[LowFrequencyBand].abs,
                              graph.bands.bands[HighFrequencyBand].abs, graph.mean);
}

std::vector<std::pair<double, double>> ArBandAreaPoints(const ArGraph& graph, int band) {
    const BandPower& power = graph.bands.bands[static_cast<std::size_t>(band)];
    std::vector<std::pair<double, double>> points;
    // Empty for a disabled band or one the walk never reached (firstPoint −1), and for a hidden
    // curve.
    if (power.firstPoint < 0 || !graph.curveShown) return points;
    for (int k = power.firstPoint; k <= power.lastPoint; ++k)
        points.emplace_back(graph.frequencies[static_cast<std::size_t>(k)],
                            graph.plotted[static_cast<std::size_t>(k)]);
    return points;
}

}  // namespace zelt
