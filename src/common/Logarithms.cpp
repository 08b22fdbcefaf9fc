/*
 * Checked logarithms in long double: arguments below the smallest positive double throw, values
 * within 0.1 of 1 go through log1p, and LogBase divides two base-2 logarithms.
 */
#include "common/Logarithms.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "common/Errors.h"

namespace zelt {

namespace {

constexpr long double kSmallestPositive = std::numeric_limits<double>::denorm_min();
constexpr long double kNearOne = 0.1L;

// Rejects NaN too, which fails every comparison.
void RequirePositive(long double x) {
    if (!(x >= kSmallestPositive)) throw EMathError("Value must be > 0");
}

bool NearOne(long double x) {
    return std::fabs(x - 1.0L) < kNearOne;
}

}  // namespace

long double CheckedLog10(long double x) {
    RequirePositive(x);
    // log1p(x - 1) is ln x, and multiplying by log10 e turns it into log10 x.
    if (NearOne(x)) return std::log1p(x - 1.0L) * std::numbers::log10e_v<long double>;
    return std::log10(x);
}

long double CheckedLog2(long double x) {
    RequirePositive(x);
    if (NearOne(x)) return std::log1p(x - 1.0L) * std::numbers::log2e_v<long double>;
    return std::log2(x);
}

long double LogBase(long double x, long double base) {
    const long double numerator = CheckedLog2(x);
    const long double denominator = CheckedLog2(base);
    // Only a base of exactly 1 gives 0 here; x is checked before the base, so a bad x throws
    // EMathError first.
    if (denominator == 0.0L) throw EZeroDivide();
    return numerator / denominator;
}

}  // namespace zelt
