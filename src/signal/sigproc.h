// Our signal-processing layer over FFTW 3 and <random>: the transforms, single-frequency
// evaluations, correlations, cosine transforms and random numbers the analysis components call.
// Transform lengths are 2^order. Every transform call leaves a status (0 after success) that
// nspGetErrStatus returns and nspErrorStr turns into a text; the transforms do not throw (the
// Goertzel calls keep no status). Plans are made once per kind and length and kept (FFTW planning
// is not thread-safe; the program calls this from one thread).
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace zelt {

// Transform flags: a direction, optionally with kNspPrepare to only make the tables (flags 5
// prepare the forward transform and compute nothing).
constexpr int kNspForward = 1;  // unscaled: X_k = sum_j x_j e^(-2 pi i j k / n)
constexpr int kNspInverse = 2;  // x_j = (1 / n) sum_k X_k e^(2 pi i j k / n)
constexpr int kNspPrepare = 4;

constexpr int kNspStatusOk = 0;
constexpr int kNspStatusBadOrder = -1;
constexpr int kNspStatusBadFlags = -2;
constexpr int kNspStatusNullPointer = -3;
constexpr int kNspStatusNoMemory = -4;
constexpr int kNspStatusBadArgument = -5;

// The largest order the transforms take.
constexpr int kNspMaxOrder = 30;

int nspGetErrStatus();
std::string nspErrorStr(int status);

struct DCplx {
    double re = 0;
    double im = 0;
};

// Real transform, not in place. Forward: n real samples in, n / 2 + 1 complex values out as
// re, im pairs, bin 0 first (n + 2 doubles). Inverse: that packed form in, n real samples out.
void nspdRealFftNip(const double* in, double* out, int order, int flags);

// Complex transform with real and imaginary parts in separate arrays, n values each. The
// input and output may be the same arrays.
void nspzrFftNip(const double* inRe, const double* inIm, double* outRe, double* outIm, int order,
                 int flags);

// Real transform in place on n + 2 doubles: forward turns n samples into the packed form of
// nspdRealFftNip, inverse turns the packed form back into n samples.
void nspdCcsFft(double* samples, int order, int flags);

// Single-frequency evaluation: X = sum_j x_j e^(-2 pi i r j) at the relative frequency r
// (0 to 0.5 of the sampling rate), accumulated over the blocks given since Init or Reset; j
// counts from the first sample after Init or Reset.
struct NspdGoertzState {
    double frequency = 0;
    DCplx sum;
    std::int64_t count = 0;
};
struct NspzGoertzState {
    double frequency = 0;
    DCplx sum;
    std::int64_t count = 0;
};

void nspdGoertzInit(double frequency, NspdGoertzState& state);
void nspdGoertzReset(NspdGoertzState& state);
DCplx nspdbGoertz(NspdGoertzState& state, const double* samples, int length);

void nspzGoertzInit(double frequency, NspzGoertzState& state);
void nspzGoertzReset(NspzGoertzState& state);
// `interleaved` holds `length` complex samples as re, im pairs.
DCplx nspzbGoertz(NspzGoertzState& state, const double* interleaved, int length);

// Correlations, computed through the FFT. They set the status like the transforms: a null
// pointer, a negative length or count, or a bad type leaves dst untouched.
//
// Autocorrelation of len samples into nLags lags, r_k = sum_j x_(j+k) conj(x_j) for k = 0..nLags-1
// (0 for k >= len), divided by len (biased) or by len - k (unbiased) by the type.
constexpr int kNspAutoCorrNormal = 0;
constexpr int kNspAutoCorrBiased = 1;
constexpr int kNspAutoCorrUnbiased = 2;
void nspdAutoCorr(const double* src, int len, double* dst, int nLags, int type);
// The same for complex samples, `src` and `dst` as re, im pairs.
void nspzAutoCorr(const double* src, int len, double* dst, int nLags, int type);

// Cross-correlation r_k = sum_j conj(a_j) b_(j+k) for the lags k = loLag..hiLag into
// dst[k - loLag]; lags the sequences do not overlap at give 0. Nothing when hiLag < loLag.
void nspdCrossCorr(const double* a, int lenA, const double* b, int lenB, double* dst, int loLag,
                   int hiLag);
// The same for complex sequences, all three arrays as re, im pairs.
void nspzCrossCorr(const double* a, int lenA, const double* b, int lenB, double* dst, int loLag,
                   int hiLag);

// Orthonormal discrete cosine transform of any length: kNspForward the DCT-II
// y_k = c_k sum_j x_j cos(pi (2j + 1) k / 2n) with c_0 = sqrt(1/n), c_k = sqrt(2/n), kNspInverse
// its inverse (DCT-III). src and dst may be the same array.
void nspdDct(const double* src, double* dst, int len, int flags);

// Random numbers: uniform between low and high, and Gaussian with a mean and a standard deviation.
// The same seed gives the same sequence.
struct NspdRandUniState {
    std::mt19937 engine;
    double low = 0;
    double high = 1;
};
void nspdRandUniInit(unsigned seed, double low, double high, NspdRandUniState& state);
void nspdbRandUni(NspdRandUniState& state, double* dst, int n);

struct NspdRandGausState {
    std::mt19937 engine;
    std::normal_distribution<double> standard{0.0, 1.0};
    double mean = 0;
    double stdDev = 1;
};
void nspdRandGausInit(unsigned seed, double mean, double stdDev, NspdRandGausState& state);
void nspdbRandGaus(NspdRandGausState& state, double* dst, int n);

}  // namespace zelt
