// The autoregressive window's computation: the samples of one shown parameter, Burg's fit, the
// density on the grid of PointsPerHz up to half the sampling rate, its n.u. reference, band
// powers, ratios and "CCV" values. The results are module-level and outlive a window; the
// export and the report read them.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/Variable.h"
#include "spectral/ArWindowState.h"
#include "spectral/BandPowers.h"

namespace zelt {

struct ArGraph {
    int channel = 0;
    double reference = 0;             // power of 100 n.u.; 0 when the density above the limit is 0
    double divisor = 1;               // of every plotted value
    std::vector<double> frequencies;  // i / PointsPerHz, i = 0 .. K
    std::vector<double> density;      // at the grid points; point 0 is 0
    std::vector<double> plotted;      // density / divisor
    bool curveShown = true;  // false in n.u. mode without a reference: no n.u. values exist
    BandPowers bands;
    double mean = 0;  // of the parameter's beats in the range, for the CCV values
    BandRatioTexts ratios;
};

struct ArResults {
    int32_t points = 0;  // samples analysed, a power of two
    int order = 0;       // the model order the fits used
    int gridPoints = 0;  // K, the last computed grid point
    int32_t pointsPerHz = 0;
    double freqStep = 0;            // Hz
    std::array<ArGraph, 3> graphs;  // 1 upper chart, 2 lower chart
};

ArResults& ArResultsState();

// Computes graph 1 or 2 from the samples of its channel, with the state of ArState(), into
// ArResultsState(), and writes var.StatMean of the channel: the mean of its beats in the beat
// range of var (RangeFirstBeat, RangeBeatCount), which the caller refreshes first.
void ComputeArGraph(int graph, Variable& var);

// The points of a band's area: (frequency, plotted value).
std::vector<std::pair<double, double>> ArBandAreaPoints(const ArGraph& graph, int band);

}  // namespace zelt
