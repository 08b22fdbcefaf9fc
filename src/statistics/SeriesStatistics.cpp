/*
 * Computes summary statistics of float series, such as extremes, sums, the sample variance and
 * measures built on successive differences. Each value is widened to double before any arithmetic,
 * and the sums run in index order. A division that could have no valid result is either routed
 * through CheckedDivide or guarded by a size check that throws EInvalidOp. The float and double
 * overloads share one template each, so both precisions give the same arithmetic.
 */
#include "statistics/SeriesStatistics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Errors.h"
#include "common/Logarithms.h"
#include "statistics/CheckedArithmetic.h"

namespace zelt {

namespace {

// What an empty series reports, as it always has: nothing replaces these.
constexpr double kEmptyMax = 0.0;
constexpr double kEmptyMin = 100000.0;
// This is returned by MaxMinRatio when min is exactly zero, instead of dividing.
constexpr double kRatioForZeroMin = 99999999.0;
// The base of the natural logarithm as the logarithm routine takes it.
constexpr long double kEuler = 2.718281828459045L;

template <typename T>
double SumOfValues(std::span<const T> values) {
    // The sum is accumulated in double, one term per element, from index 0 upward.
    double sum = 0;
    for (const T x : values) sum += static_cast<double>(x);
    return sum;
}

template <typename T>
double SampleVarianceOf(std::span<const T> values, double mean) {
    // The check comes before the loop, so fewer than two values throw instead of dividing by n - 1
    // = 0. For {1, 3} with a mean of 2, squares is 2 and the result is 2 / 1 = 2.
    if (values.size() < 2) throw EInvalidOp();
    double squares = 0;
    for (const T x : values) {
        const double deviation = static_cast<double>(x) - mean;
        squares += deviation * deviation;
    }
    return squares / static_cast<double>(values.size() - 1);
}

double Difference(std::span<const float> values, std::size_t k) {
    // k must be below size - 1; every caller's loop condition k + 1 < size keeps it there.
    return static_cast<double>(values[k + 1]) - static_cast<double>(values[k]);
}

}  // namespace

SeriesExtremes FindExtremes(std::span<const float> values) {
    if (values.empty()) return {kEmptyMax, kEmptyMin, 0.0};
    // Max and min are seeded from the first value, and sum starts at 0, so the loop counts the
    // first value exactly once. For {3, 1, 2} this gives max 3, min 1 and sum 6.
    SeriesExtremes result{values.front(), values.front(), 0.0};
    for (const float value : values) {
        const double x = value;
        if (x > result.max) result.max = x;
        if (x < result.min) result.min = x;
        result.sum += x;
    }
    return result;
}

double MaxMinRatio(double max, double min) {
    // The comparison is exact, so a tiny nonzero min still goes through the division.
    if (min == 0.0) return kRatioForZeroMin;
    return CheckedDivide(max, min);
}

double SumOf(std::span<const float> values) {
    return SumOfValues(values);
}
double SumOf(std::span<const double> values) {
    return SumOfValues(values);
}

double MeanOf(double sum, std::size_t count) {
    return CheckedDivide(sum, static_cast<double>(count));
}

double SampleVariance(std::span<const float> values, double mean) {
    return SampleVarianceOf(values, mean);
}

double SampleVariance(std::span<const double> values, double mean) {
    return SampleVarianceOf(values, mean);
}

double LnVariance(double variance) {
    return static_cast<double>(LogBase(variance, kEuler));
}

double CoefficientOfVariation(double sd, double mean) {
    // An sd of 5 and a mean of 50 give 10 percent.
    return CheckedDivide(100.0 * sd, mean);
}

std::size_t CountLargeDifferences(std::span<const float> values, double threshold) {
    std::size_t count = 0;
    // Writing the test as k + 1 < size rather than k < size - 1 avoids unsigned wrap, so an empty
    // or single-value series counts 0.
    for (std::size_t k = 0; k + 1 < values.size(); ++k)
        if (std::fabs(Difference(values, k)) >= threshold) ++count;
    return count;
}

double RootMeanSquareOfDifferences(std::span<const float> values) {
    if (values.size() < 2) throw EInvalidOp();
    double squares = 0;
    for (std::size_t k = 0; k + 1 < values.size(); ++k) {
        const double d = Difference(values, k);
        squares += d * d;
    }
    // The divisor n - 1 is the number of differences. For {1, 2, 4} the differences are 1 and 2,
    // squares is 5, and the result is √2.5 ≈ 1.58.
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

double StandardDeviationOfDifferences(std::span<const float> values) {
    // n values give n - 1 differences, and the divisor below is one fewer, n - 2, so at least
    // three values are needed.
    if (values.size() < 3) throw EInvalidOp();
    const std::size_t differences = values.size() - 1;
    double sum = 0;
    for (std::size_t k = 0; k < differences; ++k) sum += Difference(values, k);
    // The mean of the differences is found in a first pass, because the second pass needs it for
    // every deviation.
    const double mean = sum / static_cast<double>(differences);
    double squares = 0;
    for (std::size_t k = 0; k < differences; ++k) {
        const double deviation = Difference(values, k) - mean;
        squares += deviation * deviation;
    }
    return std::sqrt(squares / static_cast<double>(differences - 1));
}

double MedianAtHalfCount(std::span<const float> values) {
    const std::size_t position = values.size() / 2;
    // position is 0 for an empty or single-value series, which returns 0.0 before a copy is made.
    if (position == 0) return 0.0;
    std::vector<float> sorted(values.begin(), values.end());
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(position - 1);
    // The partial sort runs on the copy, so the caller's span is untouched. For {5, 1, 3, 2},
    // position is 2 and index 1 of the ascending order gives 2; for {5, 1, 3} it gives 1.
    std::nth_element(sorted.begin(), nth, sorted.end());
    return *nth;
}

}  // namespace zelt
