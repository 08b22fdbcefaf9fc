// Summary statistics of a series of single-precision beat values. Sums and results are
// doubles, every term is formed from the single-precision values, and sums run in beat order.
// Where a division would trap, the routine throws EInvalidOp or EZeroDivide instead.
#pragma once

#include <cstddef>
#include <span>

namespace zelt {

struct SeriesExtremes {
    double max = 0;
    double min = 0;
    double sum = 0;
};

// The largest and smallest value and the sum, in one pass from the first value on. An empty
// series has maximum 0.0, minimum 100000.0 and sum 0.
SeriesExtremes FindExtremes(std::span<const float> values);

// max / min, or 99999999.0 when min is exactly 0.
double MaxMinRatio(double max, double min);

double SumOf(std::span<const float> values);
double SumOf(std::span<const double> values);

// sum / count; EInvalidOp for no values.
double MeanOf(double sum, std::size_t count);

// Σ(x - mean)² / (n - 1); EInvalidOp for fewer than 2 values.
double SampleVariance(std::span<const float> values, double mean);
double SampleVariance(std::span<const double> values, double mean);

// ln variance; EMathError "Value must be > 0" for a variance that is not positive.
double LnVariance(double variance);

// 100 × sd / mean, percent; a zero mean throws EZeroDivide (EInvalidOp when sd is 0 too).
double CoefficientOfVariation(double sd, double mean);

// Successive differences d = x[k+1] - x[k] of consecutive beats.
// The number of differences with |d| >= threshold.
std::size_t CountLargeDifferences(std::span<const float> values, double threshold);
// √(Σd² / (n - 1)) with n values; EInvalidOp for fewer than 2.
double RootMeanSquareOfDifferences(std::span<const float> values);
// √(Σ(d - mean d)² / (n - 2)) with n values; EInvalidOp for fewer than 3.
double StandardDeviationOfDifferences(std::span<const float> values);

// The value at position n div 2 (counted from 1) of the ascending order: for an odd count the
// value just below the middle, for an even count the lower middle one; 0.0 for fewer than 2
// values. Works on a copy.
double MedianAtHalfCount(std::span<const float> values);

}  // namespace zelt
