// Single-frequency evaluation of the signal-processing layer. The sum runs over e^(-2 pi i r j)
// kept by rotation, recomputed exactly every few hundred samples so that rounding cannot build
// up over long records.
#include <cmath>
#include <complex>
#include <numbers>

#include "signal/sigproc.h"

namespace zelt {
namespace {

constexpr int kExactEvery = 256;

// Adds x_j e^(-2 pi i r (first + j)) for j = 0..length-1, x_j taken from `sample`.
template <typename SampleAt>
std::complex<double> RotatingSum(double frequency, std::int64_t first, int length,
                                 SampleAt sample) {
    const double omega = -2 * std::numbers::pi * frequency;
    const std::complex<double> step = std::polar(1.0, omega);
    std::complex<double> sum;
    std::complex<double> rotation;
    for (int j = 0; j < length; ++j) {
        if (j % kExactEvery == 0)
            rotation = std::polar(1.0, omega * static_cast<double>(first + j));
        sum += sample(j) * rotation;
        rotation *= step;
    }
    return sum;
}

template <typename State>
DCplx Accumulate(State& state, int length, const std::complex<double>& blockSum) {
    state.sum.re += blockSum.real();
    state.sum.im += blockSum.imag();
    state.count += length;
    return state.sum;
}

template <typename State>
void ResetState(State& state) {
    state.sum = DCplx{};
    state.count = 0;
}

template <typename State>
void InitState(double frequency, State& state) {
    state.frequency = frequency;
    ResetState(state);
}

}  // namespace

void nspdGoertzInit(double frequency, NspdGoertzState& state) {
    InitState(frequency, state);
}

void nspdGoertzReset(NspdGoertzState& state) {
    ResetState(state);
}

DCplx nspdbGoertz(NspdGoertzState& state, const double* samples, int length) {
    if (!samples || length <= 0) return state.sum;
    const auto blockSum =
        RotatingSum(state.frequency, state.count, length, [samples](int j) { return samples[j]; });
    return Accumulate(state, length, blockSum);
}

void nspzGoertzInit(double frequency, NspzGoertzState& state) {
    InitState(frequency, state);
}

void nspzGoertzReset(NspzGoertzState& state) {
    ResetState(state);
}

DCplx nspzbGoertz(NspzGoertzState& state, const double* interleaved, int length) {
    if (!interleaved || length <= 0) return state.sum;
    const auto blockSum = RotatingSum(state.frequency, state.count, length, [interleaved](int j) {
        return std::complex<double>(interleaved[2 * j], interleaved[2 * j + 1]);
    });
    return Accumulate(state, length, blockSum);
}

}  // namespace zelt
