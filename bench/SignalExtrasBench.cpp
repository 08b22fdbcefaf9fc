// Peak tracing of the FFT analysis and the transforms of the time analysis on 65,536 samples,
// the largest record the FFT window transforms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

#include "signal/FFTAnalysis.h"
#include "signal/MeasuringPoint.h"
#include "signal/TimeAnalysis.h"

namespace zelt {
namespace {

constexpr int kSamples = 65536;

// Two sines between bins over noise, one sample a second.
void FillPoint(TSpectrumPoint& point, unsigned seed) {
    point.SetLength(kSamples);
    // With the length and the sample time both set to kSamples, the record spans 65,536 seconds at
    // one sample a second, so the loop index j is the time in seconds and the bin spacing is
    // 1/65,536 Hz: 0.1003 Hz falls at bin 6573.26 and 0.2501 Hz at bin 16390.55, both off the bin
    // grid.
    point.SetSampleTime(kSamples);
    // The seed fixes the noise, so each call with the same seed fills the same series, and
    // different seeds give the same sines under independent noise.
    std::mt19937 generator(seed);
    std::normal_distribution<double> noise(0, 0.1);
    double* x = point.TimeSignal().Re();
    for (int j = 0; j < kSamples; ++j)
        x[j] = 3 * std::sin(2 * std::numbers::pi * 0.1003 * j) +
               std::sin(2 * std::numbers::pi * 0.2501 * j + 0.4) + noise(generator);
}

void AnalyzeWithPeakTrace(benchmark::State& state, TPeakTrace trace, TInterpolation method) {
    TSpectrumPoint point;
    FillPoint(point, 1);
    TFFTAnalysis analysis;
    analysis.SetMPoint(&point);
    analysis.SetWindow(TTimeWindow::wtHanning);
    analysis.SetPeakTrace(trace);
    analysis.SetInterpolation(method);
    // Five largest peaks, matching the five marks added below.
    analysis.SetLargestPeaks(5);
    analysis.SetTraceInterval(1);
    // Marks near both sines and three more for the tracing to follow.
    for (double f : {0.1, 0.25, 0.3, 0.35, 0.4}) analysis.ResultSpectrum().Marks().Add(TMark{f});
    // A first analysis outside the timed loop, so the timed runs measure the steady state rather
    // than the first run's setup.
    analysis.AnalyzeData();
    for (auto _ : state) {
        analysis.AnalyzeData();
        benchmark::DoNotOptimize(analysis.ResultSpectrum().Re());
    }
}
// The four cases pair each tracing mode with interpolation methods, with Quinn's second estimator
// measured under both modes.
BENCHMARK_CAPTURE(AnalyzeWithPeakTrace, LargestQuinn, TPeakTrace::ptLargest,
                  TInterpolation::itQuinnSecond)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeWithPeakTrace, LargestJain, TPeakTrace::ptLargest, TInterpolation::itJain)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeWithPeakTrace, CurrentNumeric, TPeakTrace::ptCurrent,
                  TInterpolation::itNumeric)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeWithPeakTrace, CurrentQuinn, TPeakTrace::ptCurrent,
                  TInterpolation::itQuinnSecond)
    ->Unit(benchmark::kMillisecond);

void TimeTransform(benchmark::State& state, TTimeTransform transform) {
    TSpectrumPoint point, second;
    FillPoint(point, 2);
    // The second point, set as the secondary point below, carries the same sines as the first but
    // independent noise.
    FillPoint(second, 3);
    TTimeAnalysis analysis;
    analysis.SetMPoint(&point);
    analysis.SetSPoint(&second);
    analysis.SetTransform(transform);
    analysis.SetCorrTaps1(kSamples);  // every lag
    analysis.SetCorrTaps2(0);
    analysis.AnalyzeData();
    for (auto _ : state) {
        analysis.AnalyzeData();
        benchmark::DoNotOptimize(analysis.ResultData().Re());
    }
}
BENCHMARK_CAPTURE(TimeTransform, AutoCorrelation, TTimeTransform::ttAutoCorr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TimeTransform, CrossCorrelation, TTimeTransform::ttCrossCorr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TimeTransform, Dct, TTimeTransform::ttDct)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TimeTransform, Cepstrum, TTimeTransform::ttCepstrum)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
