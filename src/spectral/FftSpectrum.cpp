/*
 * Runs the FFT of each shown parameter and derives everything the window shows from it.
 * PrepareFftAnalysis must run first, because it sizes the shared measuring point from the selected
 * range. ComputeFftGraph then sets the analysis options, fills the point with corrected samples
 * and analyses them. It reads the spectrum into the module-level FftResults and derives the n.u.
 * reference, plotted values, smoothing, band powers, beat mean and ratio texts. Both graphs share
 * one engine and one results object, so the second call overwrites binCount, span and binWidth
 * with its own spectrum's.
 */
#include "spectral/FftSpectrum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "signal/FFTAnalysis.h"
#include "signal/MeasuringPoint.h"

namespace zelt {

namespace {

// The window's measuring point and its analysis, bound for the life of the program. The point
// is declared first, so the analysis lets go of it before it goes.
struct FftEngine {
    TSpectrumPoint point;
    TFFTAnalysis analysis;

    // These options are set once for the engine's life; the options that depend on the window are
    // set on every computation by SetAnalysisOptions. Auto-calculation is off, so the analysis
    // runs only when AnalyzeData is called.
    FftEngine() {
        analysis.SetZeroPadding(1);
        analysis.SetScaleFactor(1.0);
        analysis.SetSidelobeAtt(40.0);
        analysis.SetAutoCalculate(false);
        point.SetComplex(false);
        analysis.SetMPoint(&point);
    }
};

// As a function-local static, the engine is built on first use and shared by every graph
// computation.
FftEngine& Engine() {
    static FftEngine engine;
    return engine;
}

// The order follows the window list, index 0..11.
constexpr std::array<TTimeWindow, FftWindowCount> kWindowFunctions = {
    TTimeWindow::wtRectangular, TTimeWindow::wtHanning,        TTimeWindow::wtHamming,
    TTimeWindow::wtFlatTop,     TTimeWindow::wtBartlet,        TTimeWindow::wtBlackman,
    TTimeWindow::wtExponent,    TTimeWindow::wtBlackmanExact,  TTimeWindow::wtBlackmanHarris,
    TTimeWindow::wtChebyshev,   TTimeWindow::wtCosineTappered, TTimeWindow::wtKaiser,
};

// Index 0 repeats amplitude so that the clamped type 1..3 indexes the array directly.
constexpr std::array<TSpectrumType, 4> kSpectrumTypes = {
    TSpectrumType::stAmplt, TSpectrumType::stAmplt, TSpectrumType::stRMS, TSpectrumType::stPower};

void SetAnalysisOptions(TFFTAnalysis& analysis, const FftWindowState& state) {
    analysis.SetSpectrumType(
        kSpectrumTypes[static_cast<std::size_t>(std::clamp(state.spectrumType, 1, 3))]);
    analysis.SetWindow(FftWindowFunction(state.windowIndex));
    constexpr std::array<TLogSpan, 4> spans = {TLogSpan::ls60, TLogSpan::ls90, TLogSpan::ls120,
                                               TLogSpan::ls150};
    // A log span outside 0..3 leaves the analysis with whatever span it already had.
    if (state.logSpan >= 0 && state.logSpan <= 3)
        analysis.SetLogSpan(spans[static_cast<std::size_t>(state.logSpan)]);
    analysis.SetDCDump(true);
    analysis.SetLogarithmic(false);
    analysis.SetLogType(state.logType == 2 ? TLogType::ltRelative : TLogType::ltAbsolute);
}

// Samples of the range from its first sample, times the parameter's correction.
void FillSamples(TSpectrumPoint& point, const BeatArray& row, int32_t first, double correction) {
    // Samples past the end of the row are zero. For example, with first 1000, length 512 and a row
    // of 1200, positions 200..511 get 0.
    double* re = point.TimeSignal().Re();
    const int length = point.Length();
    for (int i = 0; i < length; ++i) {
        const std::size_t index = static_cast<std::size_t>(first) + static_cast<std::size_t>(i);
        re[i] = index < row.size() ? row[index] * correction : 0.0;
    }
}

void ReadSpectrum(const TSpectrum& spectrum, FftResults& results, FftGraph& graph) {
    const int n = spectrum.Length();
    results.binCount = n;
    results.span = spectrum.Span();
    results.startFrequency = spectrum.StartFrequency();
    // The bin width is span / n, and 0 for an empty spectrum instead of a division by zero.
    results.binWidth = n > 0 ? spectrum.Span() / n : 0;
    graph.frequencies.resize(static_cast<std::size_t>(n));
    graph.values.assign(spectrum.Re(), spectrum.Re() + n);
    for (int i = 0; i < n; ++i)
        graph.frequencies[static_cast<std::size_t>(i)] = spectrum.BinFrequency(i);
}

SpectrumPoints BandSource(const FftGraph& graph, double step) {
    // When areas come from the smoothed values, smoothed[k] is s(L + k), so its frequencies are
    // the subspan starting at smoothFirst.
    if (!graph.areasFromSmoothed) return {graph.frequencies, graph.plotted, step};
    // A half-width too wide for the spectrum leaves no smoothed point, and may lie past its end.
    if (graph.smoothed.empty()) return {{}, {}, step};
    const std::span<const double> all(graph.frequencies);
    return {all.subspan(static_cast<std::size_t>(graph.smoothFirst), graph.smoothed.size()),
            graph.smoothed, step};
}

}  // namespace

FftResults& FftResultsState() {
    static FftResults results;
    return results;
}

double UsableCorrection(double factor) {
    // NaN, infinities and 0 all give 1, so a corrupt factor cannot wipe out or poison the samples.
    return std::isfinite(factor) && factor != 0 ? factor : 1.0;
}

int32_t FftRangeSampleCount(double rangeStart, double rangeEnd, double sampleStep) {
    // Written as !(x > 0) so that a NaN step or a NaN step count also returns 0.
    if (!(sampleStep > 0)) return 0;
    const double steps = std::trunc((rangeEnd - rangeStart) / sampleStep);
    if (!(steps > 0)) return 0;
    // Counts beyond the int32 range are capped at its maximum.
    const auto n = static_cast<int32_t>(std::min(steps, 2147483647.0));
    // A power-of-two count loses one: 8 becomes 7 and 2 becomes 1, while 10 stays 10 and 1 stays
    // 1.
    return n >= 2 && std::has_single_bit(static_cast<uint32_t>(n)) ? n - 1 : n;
}

TTimeWindow FftWindowFunction(int windowIndex) {
    return kWindowFunctions[static_cast<std::size_t>(std::clamp(windowIndex, 0, 11))];
}

void PrepareFftAnalysis(Variable& var) {
    var.RangeSampleCount = FftRangeSampleCount(var.RangeStart, var.RangeEnd, var.SampleStep);
    FftEngine& engine = Engine();
    // The point gets half the range's samples; results.points is read back from the point
    // afterwards, so it holds the length the point actually took.
    engine.point.SetLength(var.RangeSampleCount / 2);
    FftResults& results = FftResultsState();
    results.points = engine.point.Length();
    engine.point.SetSampleTime(results.points * var.SampleStep);
}

void ComputeFftGraph(int graphIndex, Variable& var) {
    FftEngine& engine = Engine();
    FftResults& results = FftResultsState();
    const FftWindowState& state = FftState();
    FftGraph& graph = results.graphs[static_cast<std::size_t>(graphIndex)];
    // graph.channel keeps the raw setting; only the index used for the tables is clamped into
    // 1..ParamCount.
    graph.channel = graphIndex == 1 ? var.Channel1 : var.Channel2;
    const int ch = std::clamp(graph.channel, 1, ParamCount);
    const double correction = UsableCorrection(var.FFTCorrection[ch]);

    SetAnalysisOptions(engine.analysis, state);
    FillSamples(engine.point, var.ResampledSeries[ch], var.RangeFirstSample, correction);
    engine.analysis.AnalyzeData();
    ReadSpectrum(engine.analysis.ResultSpectrum(), results, graph);

    // The reference comes from the undivided values, with the bin width as the step.
    graph.reference = NuReference({graph.frequencies, graph.values, results.binWidth},
                                  state.nuLowLimit, ReferenceFloor::Above);
    graph.divisor = PlotDivisor(state.normalized, graph.reference);
    // The curve is hidden only in n.u. mode when there is no reference.
    graph.curveShown = !state.normalized || graph.reference > 0;
    graph.plotted.resize(graph.values.size());
    std::transform(graph.values.begin(), graph.values.end(), graph.plotted.begin(),
                   [&](double v) { return v / graph.divisor; });

    // The half-width is at least 1, as SmoothSpectrum requires.
    graph.smoothFirst = std::max(state.smoothIndex, 1);
    graph.areasFromSmoothed = state.areaSource == 1;
    // The smoothing also runs when the display option is off, as long as the band areas need it.
    graph.smoothed = state.smoothed || graph.areasFromSmoothed
                         ? SmoothSpectrum(graph.values, graph.smoothFirst, graph.divisor)
                         : std::vector<double>{};
    // The FFT's scale of 100 and the correction go into PlottedBandInput, which turns areas of
    // plotted values back into absolute units.
    ComputeBandPowers(PlottedBandInput(BandSource(graph, results.binWidth), BandWalkEnd::LastInside,
                                       graph.reference, state.normalized, 100, correction),
                      BandLimitsOf(var), graph.bands);

    // The mean is also written into var.StatMean for the channel, so other readers of var see the
    // same value the CCV ratios use.
    graph.mean = BeatMean(var.BeatSeries[ch], var.RangeFirstBeat, var.RangeBeatCount);
    var.StatMean[ch] = graph.mean;
    graph.ratios = BandRatios(graph.bands.bands[LowFrequencyBand].abs,
                              graph.bands.bands[HighFrequencyBand].abs, graph.mean);
}

std::vector<std::pair<double, double>> BandAreaPoints(const FftGraph& graph, int band) {
    const BandPower& power = graph.bands.bands[static_cast<std::size_t>(band)];
    std::vector<std::pair<double, double>> points;
    // A band that counted no point has no area to draw.
    if (power.firstPoint < 0) return points;
    // Band indices count within the source the walk used, so for smoothed values index k maps to
    // frequency k + smoothFirst.
    const int offset = graph.areasFromSmoothed ? graph.smoothFirst : 0;
    const std::vector<double>& source = graph.areasFromSmoothed ? graph.smoothed : graph.plotted;
    for (int k = power.firstPoint; k <= power.lastPoint; ++k)
        points.emplace_back(graph.frequencies[static_cast<std::size_t>(k + offset)],
                            source[static_cast<std::size_t>(k)]);
    return points;
}

}  // namespace zelt
