// Burg's maximum-entropy fit of an autoregressive model to a demeaned series, and the power
// spectral density of the fitted model.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zelt {

inline constexpr int ArMaxModelOrder = 100;
// Grid points per graph: 0 .. 25000.
inline constexpr int ArDensityCapacity = 25001;

// x[t] ≈ d[1] x[t-1] + .. + d[m] x[t-m] with residual power xms; coefficients[k - 1] is d[k].
struct BurgModel {
    double residualPower = 0;
    std::vector<double> coefficients;
};

// The work vectors of the fit, kept by the caller so that repeated fits reuse their memory.
struct BurgWork {
    std::vector<double> forward, backward, previous;
};

// Fits an order-`order` model to x (already demeaned). Where a step's denominator is 0 (a
// constant series, or one the lower orders already predict exactly) the fit stops there and
// the higher coefficients stay 0, so the result is always finite. Needs 1 <= order < x.size().
BurgModel memcof(std::span<const double> x, int order, BurgWork& work);

// The model's density at the normalised frequency `fdt` (cycles per sample):
// xms / |1 - sum d[k] e^(i k θ)|² with θ = 2π fdt.
double evlmem(double fdt, std::span<const double> coefficients, double residualPower);

// The largest power of two not above `rangeSampleCount` (1 for 0 or 1).
int32_t ArPointCount(int32_t rangeSampleCount);

// The order a fit over `points` samples can take: `requested` within 1 .. min(100, points - 1).
int ArOrderUsed(int requested, int32_t points);

// K, the last grid point: Round(0.5 / sampleStep) × pointsPerHz, within the table (0 .. 25000).
int ArGridPointCount(double sampleStep, int32_t pointsPerHz);

}  // namespace zelt
