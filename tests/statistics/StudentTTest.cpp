/*
 * Checks the Student t critical values: which table row each degree of freedom maps to, that every
 * tabulated entry is the true two-sided critical value rounded to its printed digits, and that
 * fewer than two values raise an error. The helpers rebuild the df each row stands for and the
 * exact two-sided probability, so the table is checked against an independent computation.
 */
#include "statistics/StudentT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/Errors.h"

namespace zelt {
namespace {

// The df a table row stands for; the limit row serves every df above 200.
int TabulatedDf(int row) {
    // Rows 1..40 are df 1..40; rows 41..59 step by 2 (row 41 is df 42, row 59 is df 78); rows 60
    // and 61 are df 80 and 90; rows 62..67 step by 20 (row 62 is df 100, row 67 is df 200).
    if (row <= 40) return row;
    if (row <= 59) return 2 * row - 40;
    if (row == 60) return 80;
    if (row == 61) return 90;
    if (row <= 67) return 20 * (row - 57);
    return 201;
}

// P(|T| <= t) for Student's t with df degrees of freedom, in closed form for whole df
// (series in theta = atan(t / sqrt(df))).
double TwoSidedProbability(double t, int df) {
    const double theta = std::atan(t / std::sqrt(static_cast<double>(df)));
    const double c2 = std::cos(theta) * std::cos(theta);
    // Even df: sin θ times a sum whose terms each grow by (k - 1)/k · cos²θ; odd df adds θ and
    // scales by 2/π, so df 1 reduces to 2θ/π.
    if (df % 2 == 0) {
        double term = 1, total = 1;
        for (int k = 2; k <= df - 2; k += 2) total += term *= (k - 1.0) / k * c2;
        return std::sin(theta) * total;
    }
    double total = 0;
    if (df > 1) {
        double term = std::cos(theta);
        total = term;
        for (int k = 3; k <= df - 2; k += 2) total += term *= (k - 1.0) / k * c2;
    }
    return 2 / std::numbers::pi * (theta + std::sin(theta) * total);
}

TEST(StudentT, RowBoundaries) {
    struct Case {
        int n;
        int row;
        double t95, t99;
    };
    const std::vector<Case> cases = {
        {2, 1, 12.706, 63.657},   {41, 40, 2.021, 2.704},  {42, 40, 2.021, 2.704},
        {43, 41, 2.018, 2.698},   {80, 59, 1.991, 2.640},  {81, 60, 1.990, 2.639},
        {100, 61, 1.987, 2.632},  {101, 62, 1.984, 2.626}, {201, 67, 1.972, 2.601},
        {202, 68, 1.960, 2.5758}, {11, 10, 2.228, 3.169},  {151, 64, 1.977, 2.611},
        {3, 2, 4.303, 9.925},     {91, 61, 1.987, 2.632},  {100000, 68, 1.960, 2.5758},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // StudentT takes a count of values n and uses df n - 1: n = 43 is df 42, tabulated as row
        // 41, while n = 42 is df 41, which falls back to row 40 (df 40).
        EXPECT_EQ(StudentTRow(c.n - 1), c.row);
        const StudentTValues t = StudentT(c.n);
        EXPECT_DOUBLE_EQ(t.t95, c.t95);
        EXPECT_DOUBLE_EQ(t.t99, c.t99);
    }
}

TEST(StudentT, EveryDfTakesTheLargestTabulatedDfNotAboveIt) {
    for (int df = 1; df <= 400; ++df) {
        SCOPED_TRACE(df);
        const int row = StudentTRow(df);
        EXPECT_LE(TabulatedDf(row), df);
        // Each df lies between its row's df and the next row's: df 99 maps to row 61 (df 90)
        // because row 62 is df 100.
        if (row < StudentTRowCount) EXPECT_GT(TabulatedDf(row + 1), df);
    }
}

// Each entry is the true critical value rounded to its printed decimals.
TEST(StudentT, TableHoldsTheRoundedCriticalValues) {
    constexpr double halfDigit = 0.0005;
    for (int row = 1; row < StudentTRowCount; ++row) {
        SCOPED_TRACE(row);
        const int df = TabulatedDf(row);
        const StudentTValues t = StudentTTableRow(row);
        // If an entry lies within half a last digit of the true value, the probability just below
        // it is at most 0.95 and just above it at least 0.95.
        EXPECT_LE(TwoSidedProbability(t.t95 - halfDigit, df), 0.95);
        EXPECT_GE(TwoSidedProbability(t.t95 + halfDigit, df), 0.95);
        EXPECT_LE(TwoSidedProbability(t.t99 - halfDigit, df), 0.99);
        EXPECT_GE(TwoSidedProbability(t.t99 + halfDigit, df), 0.99);
    }
    const StudentTValues normal = StudentTTableRow(StudentTRowCount);
    const auto normalTwoSided = [](double z) { return std::erf(z / std::numbers::sqrt2); };
    EXPECT_LE(normalTwoSided(normal.t95 - halfDigit), 0.95);
    EXPECT_GE(normalTwoSided(normal.t95 + halfDigit), 0.95);
    // The limit row's 99% value is printed with four decimals (2.5758), so its tolerance is a
    // tenth as wide.
    EXPECT_LE(normalTwoSided(normal.t99 - halfDigit / 10), 0.99);
    EXPECT_GE(normalTwoSided(normal.t99 + halfDigit / 10), 0.99);
}

TEST(StudentT, FewerThanTwoValuesHaveNoDegreesOfFreedom) {
    for (int n : {1, 0, -5}) {
        SCOPED_TRACE(n);
        try {
            StudentT(n);
            ADD_FAILURE() << "no error";
        } catch (const EInvalidOp& error) {
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
    }
}

}  // namespace
}  // namespace zelt
