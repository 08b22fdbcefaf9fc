// FFTW plans for the signal-processing layer, made on first use and kept for the program's
// life. Plans are made with FFTW_ESTIMATE | FFTW_UNALIGNED and run on the caller's arrays
// through FFTW's new-array execute functions.
#pragma once

#include <fftw3.h>

namespace zelt {

enum class FftKind {
    RealForward,     // n reals to n / 2 + 1 complex values
    RealInverse,     // n / 2 + 1 complex values to n reals, input preserved when not in place
    ComplexForward,  // n complex values, interleaved, always in place
    ComplexInverse,  // the same, unscaled backward transform
    CosineForward,   // DCT-II, unscaled (FFTW's REDFT10), never in place
    CosineInverse,   // DCT-III, unscaled (FFTW's REDFT01), never in place
};

// The plan for the kind, the length and in-place or not; null when FFTW cannot make one.
// Complex plans work in place on interleaved arrays only: FFTW's new-array execute would need
// split arrays with the same distance between their real and imaginary parts as at planning.
fftw_plan FftPlan(FftKind kind, int length, bool inPlace);

}  // namespace zelt
