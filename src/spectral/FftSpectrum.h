// The FFT window's computation: the size of the analysis, the spectrum of one shown parameter
// through the FFT analysis component, its n.u. reference, smoothing, band powers, ratios and
// "CCV" values. The results are module-level and outlive a window; the exports and the report
// read them.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/Variable.h"
#include "signal/SignalTypes.h"
#include "spectral/BandPowers.h"
#include "spectral/FftWindowState.h"

namespace zelt {

// One shown parameter's spectrum and what follows from it.
struct FftGraph {
    int channel = 0;
    double reference = 0;  // power of 100 n.u.; 0 when no value lies above the n.u. limit
    double divisor = 1;    // of every plotted value
    std::vector<double> frequencies;  // f(i) = f0 + i × span / n, i = 0 .. n-1
    std::vector<double> values;       // the spectrum as computed
    std::vector<double> plotted;      // values / divisor
    std::vector<double> smoothed;     // s(H) for H = smoothFirst .. n-1-smoothFirst, divided
    int smoothFirst = 0;              // the half-width L the smoothing ran with
    bool areasFromSmoothed = false;   // the band walk ran over the smoothed values
    bool curveShown = true;  // false in n.u. mode without a reference: no n.u. values exist
    BandPowers bands;
    double mean = 0;  // of the parameter's beats in the range, for the CCV values
    BandRatioTexts ratios;
};

struct FftResults {
    int32_t points = 0;  // samples analysed, a power of two
    double binWidth = 0;
    int32_t binCount = 0;
    double span = 0;
    double startFrequency = 0;
    std::array<FftGraph, 3> graphs;  // 1 upper chart, 2 lower chart
};

FftResults& FftResultsState();

// The range's sample count as the window takes it: Trunc((end - start) / step), less one when
// that count is itself a power of two (2, 4, 8, ...).
int32_t FftRangeSampleCount(double rangeStart, double rangeEnd, double sampleStep);

// The analysis component's window for a list index 0..11 (clamped into the list).
TTimeWindow FftWindowFunction(int windowIndex);

// Sizes the analysis for the selected range: var.RangeSampleCount, then the measuring point's
// length (half of it, rounded up to a power of two by the point) and duration.
void PrepareFftAnalysis(Variable& var);

// Computes graph 1 or 2 from the samples of its channel, with the state of FftState(), into
// FftResultsState(), and writes var.StatMean of the channel: the mean of its beats in the beat
// range of var (RangeFirstBeat, RangeBeatCount), which the caller refreshes first.
void ComputeFftGraph(int graph, Variable& var);

// The points of a band's area: (frequency, value) in the source the bands were walked over.
std::vector<std::pair<double, double>> BandAreaPoints(const FftGraph& graph, int band);

// A parameter's correction factor as the spectrum uses it: 0 or not finite counts as 1.
double UsableCorrection(double factor);

}  // namespace zelt
