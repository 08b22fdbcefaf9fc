// A recording for the autoregressive window's tests: the spectral fixture's two parameters
// with oscillations in the VLF, LF and HF bands over a little deterministic noise, a 0.01 Hz
// grid and order 10.
#pragma once

#include <cstdint>

#include "spectral/ArSpectrum.h"
#include "spectral/ArWindowState.h"
#include "spectral/SpectralFixture.h"

namespace zelt::ar_testing {

using namespace spectral_testing;

// Noise in -0.5 .. 0.5 from the sample index alone.
inline double Noise(int i) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h % 10000) / 10000.0 - 0.5;
}

// `samples` samples, all in the range; RR around 800 ms, SP around 120 mmHg.
inline void LoadArRecording(int samples = 256) {
    LoadSpectralRecording(
        samples, samples * 0.5,
        [samples](int i) {
            return 800 + Sine(20, samples / 40, samples, i) + Sine(30, samples / 20, samples, i) +
                   Sine(25, samples / 6, samples, i) + 4 * Noise(i);
        },
        [samples](int i) {
            return 120 + Sine(2, samples / 20, samples, i) + Sine(4, samples / 7, samples, i) +
                   Noise(i + 7919);
        });
    Var.RangeSampleCount = samples;
    Var.PointsPerHz = 100;
    Var.ARCorrection.fill(1);
    Var.ResultsDir = "/tmp";
    ArState() = ArWindowState{};
    ArState().nuLowLimit = 0.04;
    ArResultsState() = ArResults{};
}

inline void ComputeArBothGraphs() {
    AnalysisBeatRange();
    ComputeArGraph(1, Var);
    ComputeArGraph(2, Var);
}

}  // namespace zelt::ar_testing
