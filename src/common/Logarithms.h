// Logarithms that refuse arguments that are not positive, in extended precision.
#pragma once

namespace zelt {

// Throw EMathError "Value must be > 0" when x is below the smallest positive double (zero,
// negative or NaN). Near 1 they go through log1p, which keeps the small result precise.
long double CheckedLog10(long double x);
long double CheckedLog2(long double x);

// log2 x / log2 base, x checked first; LogBase(v, e) is ln v. A base of 1 throws EZeroDivide.
long double LogBase(long double x, long double base);

}  // namespace zelt
