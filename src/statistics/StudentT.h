// Two-sided critical values of Student's t distribution for confidence intervals of a mean.
#pragma once

namespace zelt {

struct StudentTValues {
    double t95 = 0;  // t(0.975, df): half-width factor of the 95 % interval
    double t99 = 0;  // t(0.995, df): half-width factor of the 99 % interval
};

constexpr int StudentTRowCount = 68;

// Row 1..68 of the t table for df >= 1. Rows 1..40 hold df 1..40, then df 42, 44, .., 78,
// then 80, 90, 100, 120, .., 200, and row 68 the limit for large df. Between tabulated rows
// the row of the largest tabulated df not above df is taken.
int StudentTRow(int degreesOfFreedom);

// The values of one row, 1..68.
StudentTValues StudentTTableRow(int row);

// The critical values for n values (df = n - 1). Fewer than 2 values have no degrees of
// freedom: EInvalidOp, as the division by n - 1 would have trapped.
StudentTValues StudentT(int n);

}  // namespace zelt
