// Recordings with known sinusoids put straight into Var for the spectral tests: format 1, a
// 0.5 s grid, slot 1 (RR) and slot 3 (SP) filled from functions of the sample index, one beat
// per sample with the sample's value.
#pragma once

#include <cmath>
#include <functional>
#include <numbers>

#include "model/SelectedRange.h"
#include "model/Variable.h"
#include "spectral/FftSpectrum.h"
#include "spectral/FftWindowState.h"
#include "statistics/BeatStatistics.h"

namespace zelt::spectral_testing {

constexpr double kPi = std::numbers::pi;

// Sample i of a sinusoid that completes `cycles` periods in `samples` samples.
inline double Sine(double amplitude, int cycles, int samples, int i) {
    return amplitude * std::sin(2 * kPi * cycles * i / samples);
}

using SampleFunction = std::function<double(int)>;

// ULF, VLF, LF, HF and VHF (index 1..5) in Hz; VHF reaches past the spectrum.
constexpr double kStandardBands[6][2] = {{0, 0},       {0, 0.0033}, {0.0033, 0.04},
                                         {0.04, 0.15}, {0.15, 0.4}, {0.4, 5.0}};

// A record of `samples` samples; the range runs from 0 to `rangeEnd` seconds.
inline void LoadSpectralRecording(int samples, double rangeEnd, const SampleFunction& rr,
                                  const SampleFunction& sp) {
    ResetVariable();
    Var.InputFormat = 1;
    Var.SampleStep = 0.5;
    Var.DataFileName = "/data/records/synthetic.out";
    Var.ResampledCount = samples;
    Var.RecordDuration = samples * Var.SampleStep;
    Var.LastBeatIndex = samples - 1;
    for (int slot : {1, 3}) Var.SlotColumns[slot] = slot;
    for (int i = 0; i < samples; ++i) {
        Var.BeatTime.push_back(static_cast<float>(i * Var.SampleStep));
        Var.ResampledSeries[1].push_back(static_cast<float>(rr(i)));
        Var.ResampledSeries[3].push_back(static_cast<float>(sp(i)));
    }
    Var.BeatSeries = Var.ResampledSeries;
    Var.RangeStart = 0;
    Var.RangeEnd = rangeEnd;
    Var.RangeFirstSample = 0;
    Var.DrawnLastSample = static_cast<int32_t>(std::lround(rangeEnd / Var.SampleStep)) - 1;
    Var.Channel1 = 1;
    Var.Channel2 = 3;
    for (int slot = 1; slot <= ParamCount; ++slot) Var.FFTCorrection[slot] = 1;
    for (int b = 1; b <= 5; ++b) {
        Var.BandMin[b] = kStandardBands[b][0];
        Var.BandMax[b] = kStandardBands[b][1];
        Var.BandEnabled[b] = true;
    }
    Var.FFTAutoScale = {1, 1, 1, 1};
    Var.ShortName = "ZELT";
    Var.ProductTitle = "Zelt Beat Analysis";
    Var.VersionText = "Ver. 2.2.0.0";
    FftState() = FftWindowState{};
    FftResultsState() = FftResults{};
}

// Zooms the loaded recording to from .. to seconds, as the zoom dialog does.
inline void ZoomRecording(double from, double to) {
    ZoomToWindow(Var, from, to, Var.SampleStep);
    PublishSelectedRange(Var, GridOf(Var));
}

// Power spectrum, rectangular window, bands from the spectrum, n.u. limit 0.04 Hz.
inline FftWindowState PowerSpectrumState() {
    FftWindowState state;
    state.spectrumType = 3;
    state.windowIndex = 0;
    state.nuLowLimit = 0.04;
    return state;
}

// 64 samples analysed (a range of 64.5 s), 32 bins of 1/32 Hz, a line in every band but ULF
// so that each band's peak is a line, not rounding noise. RR (beats all 8): 8 + 0.5 sin at
// bin 1 (VLF), 2 sin at bin 3 (LF), 1 sin at bin 8 (HF), 0.25 sin at bin 18 (VHF). SP: 12 +
// 1 sin at bin 1, 0.5 sin at bin 4 (LF), 3 sin at bin 8, 0.5 sin at bin 24.
inline void LoadBandLines() {
    LoadSpectralRecording(
        200, 64.5,
        [](int i) {
            return 8 + Sine(0.5, 1, 64, i) + Sine(2, 3, 64, i) + Sine(1, 8, 64, i) +
                   Sine(0.25, 18, 64, i);
        },
        [](int i) {
            return 12 + Sine(1, 1, 64, i) + Sine(0.5, 4, 64, i) + Sine(3, 8, 64, i) +
                   Sine(0.5, 24, 64, i);
        });
    Var.BeatSeries[1].assign(Var.BeatSeries[1].size(), 8.0f);
    FftState() = PowerSpectrumState();
}

inline void ComputeBothGraphs() {
    AnalysisBeatRange();
    PrepareFftAnalysis(Var);
    ComputeFftGraph(1, Var);
    ComputeFftGraph(2, Var);
}

}  // namespace zelt::spectral_testing
