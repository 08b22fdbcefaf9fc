/*
 * Checks CheckedLog10, CheckedLog2 and LogBase against exact or library values. Any argument that
 * is not above zero must raise EMathError with the text "Value must be > 0", and a base of 1 must
 * raise EZeroDivide instead. Each case list runs in a loop under SCOPED_TRACE, so a failure names
 * its case.
 */
#include "common/Logarithms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "common/Errors.h"

namespace zelt {
namespace {

TEST(Logarithms, Values) {
    // Each case holds a result already computed and the value it should match, so one loop checks
    // all three functions.
    struct Case {
        const char* name;
        long double result;
        long double expected;
    };
    constexpr long double e = std::numbers::e_v<long double>;
    // LogBase takes the value first and the base second, so LogBase(8, 2) is 3 and LogBase(0.01,
    // 10) is -2. denorm_min is 2^-1074, which gives the -1074 expected from CheckedLog2.
    const std::vector<Case> cases = {
        {"log10 100", CheckedLog10(100), 2},
        {"log10 1", CheckedLog10(1), 0},
        {"log10 1.05 (near 1)", CheckedLog10(1.05L), std::log10(1.05L)},
        {"log10 0.95 (near 1)", CheckedLog10(0.95L), std::log10(0.95L)},
        {"log10 1.1 (plain)", CheckedLog10(1.1L), std::log10(1.1L)},
        {"log10 1e-300", CheckedLog10(1e-300L), -300},
        {"log2 8", CheckedLog2(8), 3},
        {"log2 1.0000001", CheckedLog2(1.0000001L), std::log1p(1e-7L) / std::log(2.0L)},
        {"log2 of the smallest double", CheckedLog2(std::numeric_limits<double>::denorm_min()),
         -1074},
        {"LogBase 8 2", LogBase(8, 2), 3},
        {"LogBase e e", LogBase(e, e), 1},
        {"LogBase 20 e", LogBase(20, e), std::log(20.0L)},
        {"LogBase 1 10", LogBase(1, 10), 0},
        {"LogBase 0.01 10", LogBase(0.01L, 10), -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Narrowing to double means the 1e-15 tolerance tests double precision only; the tighter
        // long double check follows the loop.
        EXPECT_NEAR(static_cast<double>(c.result), static_cast<double>(c.expected), 1e-15);
    }
    // The near-1 path keeps the small result precise.
    EXPECT_LT(std::fabs(CheckedLog10(1.05L) - std::log10(1.05L)), 1e-18L);
}

TEST(Logarithms, ArgumentsThatAreNotPositive) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Zero, -0.0, NaN and 1e-330L, which lies below the smallest double, are all expected to be
    // rejected as not positive, whether they come as the value or as the base.
    const std::vector<std::function<long double()>> calls = {
        [] { return CheckedLog10(0); },      [] { return CheckedLog10(-1); },
        [] { return CheckedLog2(-0.0L); },   [=] { return CheckedLog10(nan); },
        [] { return CheckedLog2(1e-330L); }, [] { return LogBase(0, 10); },
        [] { return LogBase(2, -3); },       [] { return LogBase(-1, 1); },
        [=] { return LogBase(2, nan); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            calls[i]();
            ADD_FAILURE() << "no error";
        } catch (const EZeroDivide&) {
            ADD_FAILURE() << "division error instead";
        } catch (const EMathError& error) {
            EXPECT_STREQ(error.what(), "Value must be > 0");
        }
    }
}

// The logarithm of base 1 is 0, which is the divisor, so LogBase(2, 1) must raise EZeroDivide and
// not the "> 0" error.
TEST(Logarithms, BaseOneDividesByZero) {
    try {
        LogBase(2, 1);
        ADD_FAILURE() << "no error";
    } catch (const EZeroDivide& error) {
        EXPECT_STREQ(error.what(), "Floating point division by zero");
    }
}

}  // namespace
}  // namespace zelt
