// Arithmetic that throws where the processor would have trapped. Traps are off, so every
// division by a count or a mean that may be zero goes through here, and no NaN or infinity
// can become a result.
#pragma once

#include <cmath>

#include "common/Errors.h"

namespace zelt {

// 0/0 is an invalid operation, x/0 a division by zero.
inline double CheckedDivide(double numerator, double denominator) {
    if (denominator == 0.0) {
        if (numerator == 0.0 || std::isnan(numerator)) throw EInvalidOp();
        throw EZeroDivide();
    }
    const double quotient = numerator / denominator;
    if (!std::isfinite(quotient)) throw EInvalidOp();
    return quotient;
}

// A result about to be stored; NaN or infinity (from values that were not finite) never are.
inline double RequireFinite(double value) {
    if (!std::isfinite(value)) throw EInvalidOp();
    return value;
}

}  // namespace zelt
