// The twelve time windows of the FFT analysis, their tables and gains. The periodic cosine
// windows use the denominator N; Kaiser and Exponent use N - 1.
#pragma once

#include <vector>

#include "signal/SignalTypes.h"

namespace zelt {

struct TimeWindowTable {
    std::vector<double> values;  // w[0..N-1]; not filled for the rectangular window
    double gain = 1;             // restores the amplitude of a sinusoid after windowing
};

// Builds the table of `window` for n samples. The Kaiser window takes `kaiserBeta`, the
// Chebyshev window the attenuation `sidelobeAtt` in dB. Throws EInvalidOp or EZeroDivide where
// a value or the gain would not be finite: the Chebyshev window below 5 samples, Kaiser and
// Exponent with 1 sample, the computed gains with none.
TimeWindowTable BuildWindowTable(TTimeWindow window, int n, double kaiserBeta, double sidelobeAtt);

// The fixed gain of each window; the cosine taper, Kaiser and Chebyshev gains depend on the
// table and come from BuildWindowTable.
double FixedWindowGain(TTimeWindow window);
bool WindowHasComputedGain(TTimeWindow window);

// Dolph-Chebyshev window with x = attenuation / (12 N): the 2M + 1 taps (M = (N - 1) div 2) of
// the polynomial T_M((b - 1) + b (z + 1/z) / 2), b = 1 / cos^2(pi x / 2), that is of the
// frequency response T_2M(cos(t / 2) / |cos(pi x / 2)|), normalised to the centre tap; an even
// N ends in one 0. Computed from the response through one transform (O(N log N)).
TimeWindowTable ChebyshevWindow(int n, double x);

// The modified Bessel function of the first kind, order 0, by its power series.
double BesselI0(double x);

// The attenuation kept in 13..300 dB, and the Kaiser beta that belongs to it.
double ClampSidelobeAtt(double attenuation);
double KaiserBetaFor(double clampedAttenuation);

// The window of each entry of the window list and of WindowNames (not the enumeration order).
TTimeWindow WindowFromListIndex(int index);

}  // namespace zelt
