// Settings of the signal analysis components. The ordinal values count from 0 in this order.
#pragma once

namespace zelt {

// Twelve windows with ordinals 0 (wtRectangular) to 11 (wtExponent); inserting a value shifts
// every later ordinal.
enum class TTimeWindow {
    wtRectangular,
    wtHanning,
    wtHamming,
    wtFlatTop,
    wtBartlet,
    wtBlackman,
    wtBlackmanHarris,
    wtBlackmanExact,
    wtCosineTappered,
    wtKaiser,
    wtChebyshev,
    wtExponent
};

// stComplex has ordinal 3 and stImaginary 6.
enum class TSpectrumType { stAmplt, stRMS, stPower, stComplex, stPhase, stReal, stImaginary };

enum class TLogType { ltAbsolute, ltRelative };

// Seven spans with ordinals 0..6; the ordinal is not the number in the name, so ls200 is 5.
enum class TLogSpan { ls30, ls60, ls90, ls120, ls150, ls200, ls350 };

enum class TAveraging {
    avNone,
    avInfiniteLinear,
    avInfiniteExponential,
    avFiniteLinear,
    avPeakHold,
    avInfinitePeakHold
};

enum class TInterpolation {
    itNone,
    itNumeric,
    itQuadratic,
    itBarycentric,
    itQuinnFirst,
    itQuinnSecond,
    itJain
};

enum class TPeakTrace { ptNone, ptCurrent, ptLargest };

// The differentiation settings follow the integration ones, so diffOnce is 3 and diffTwice 4.
enum class TIntegration { inNone, inOnce, inTwice, diffOnce, diffTwice };

enum class TTimeTransform { ttWindow, ttAutoCorr, ttCrossCorr, ttDct, ttInverseDct, ttCepstrum };

// Passed to the autocorrelation as 0, 1, 2.
enum class TAutoCorrType { ctNormal, ctBiased, ctUnbiased };

// stCenteredDelta comes last with ordinal 9, after the two noise types, not next to stDelta at 6.
enum class TSignalType {
    stSine,
    stImpuls,
    stTriangle,
    stSquare,
    stChirp,
    stMultiply,
    stDelta,
    stRandomNoise,
    stGaussNoise,
    stCenteredDelta
};

}  // namespace zelt
