// The FFT analysis on the largest records the FFT window transforms (65,536 and 131,072
// samples).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "signal/FFTAnalysis.h"
#include "signal/MeasuringPoint.h"
#include "signal/WindowFunctions.h"

namespace zelt {
namespace {

constexpr int kSamples = 65536;
constexpr int kLargestSamples = 131072;
constexpr double kSampleStep = 0.5;  // seconds, the resampling grid

// A beat series around 800 ms with a slow and a respiratory wave.
void FillPoint(TSpectrumPoint& point, int samples = kSamples) {
    point.SetLength(samples);
    point.SetSampleTime(samples * kSampleStep);
    double* x = point.TimeSignal().Re();
    for (int j = 0; j < samples; ++j) {
        const double t = j * kSampleStep;
        x[j] = 800 + 40 * std::sin(2 * std::numbers::pi * 0.1 * t) +
               25 * std::sin(2 * std::numbers::pi * 0.25 * t + 0.3);
    }
}

void AnalyzeSteadyState(benchmark::State& state, TTimeWindow window, int samples = kSamples) {
    TSpectrumPoint point;
    FillPoint(point, samples);
    TFFTAnalysis analysis;
    analysis.SetMPoint(&point);
    analysis.SetDCDump(true);
    analysis.SetWindow(window);
    analysis.AnalyzeData();
    for (auto _ : state) {
        analysis.SetWindow(window);
        analysis.AnalyzeData();
        benchmark::DoNotOptimize(analysis.ResultSpectrum().Re());
    }
}
BENCHMARK_CAPTURE(AnalyzeSteadyState, Rectangular, TTimeWindow::wtRectangular)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeSteadyState, Hanning, TTimeWindow::wtHanning)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeSteadyState, Kaiser, TTimeWindow::wtKaiser)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeSteadyState, Hanning131072, TTimeWindow::wtHanning, kLargestSamples)
    ->Unit(benchmark::kMillisecond);

// A fresh analysis builds its window table before the first transform, at the length the FFT
// window analyses of the largest recording.
void AnalyzeWithTableBuild(benchmark::State& state, TTimeWindow window) {
    TSpectrumPoint point;
    FillPoint(point, kLargestSamples);
    for (auto _ : state) {
        TFFTAnalysis analysis;
        analysis.SetMPoint(&point);
        analysis.SetWindow(window);
        analysis.AnalyzeData();
        benchmark::DoNotOptimize(analysis.ResultSpectrum().Re());
    }
}
BENCHMARK_CAPTURE(AnalyzeWithTableBuild, Chebyshev, TTimeWindow::wtChebyshev)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeWithTableBuild, Kaiser, TTimeWindow::wtKaiser)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeWithTableBuild, Hanning, TTimeWindow::wtHanning)
    ->Unit(benchmark::kMillisecond);

// The table alone, as a switch to the window builds it.
void ChebyshevTable(benchmark::State& state) {
    for (auto _ : state) {
        const TimeWindowTable table =
            BuildWindowTable(TTimeWindow::wtChebyshev, kLargestSamples, 0, 40);
        benchmark::DoNotOptimize(table.values.data());
    }
}
BENCHMARK(ChebyshevTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelt
