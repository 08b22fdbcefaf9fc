// Every number text of the program. Fixed-point texts round an exact binary half away from
// zero (6.25 with one decimal is "6.3"), and a negative value that rounds to zero prints
// without a minus sign. No text shows a digit past the 15th significant one, the precision a
// double holds: a value is rounded there first and the places after it read 0 (1E30 with no
// decimals is a 1 and 30 zeros, not the 31 digits of its binary value). NaN and infinity never
// reach these routines; they would print as zero.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

// The separators of the user's locale for the format-style texts. The program sets them at
// start from its locale; tests run with '.' and ','.
struct NumberLocale {
    char decimalSeparator = '.';
    char thousandSeparator = ',';
};
NumberLocale& CurrentNumberLocale();

// x:d: fixed point with d decimals, always '.', no field width.
std::string FixedText(double x, int decimals);
// x:w:d: the same, right-aligned in a field of w characters (a wider number is not cut).
std::string FixedText(double x, int width, int decimals);

// Format-style patterns with one fixed-point or integer conversion and literal text around it:
// "%10.3f", "%0.2f", "%5.0f", "%0d", "%d %%". Uses the locale's decimal separator. A conversion
// is %[-][width][.precision]f or d: '-' aligns left, "%f" alone has two decimals, "%d" shows x
// rounded to a whole number. Only the first conversion takes x; a later or unknown one is copied
// as it stands.
std::string FormatPattern(std::string_view pattern, double x);

// Shortest general form with up to 15 significant digits, locale decimal separator. Values from
// 1E15 on and below 1E-4 take the exponent form ("1E20", "1.5E-7", "1E-5"); 0.0001 stays
// "0.0001".
std::string FloatToStr(double x);

// Exponent form with at most `decimals` places in the mantissa, trailing zeros dropped, and a
// signed exponent: "1.106E+12", "-4.41E+29", "1E+30", "1.5E-7". The value is rounded once, half
// away from zero, at the mantissa's last place or at its 15th significant digit where that comes
// first; a carry moves the exponent (9.9996E+12 with three places is "1E+13"). Locale decimal
// separator; zero is "0E+0".
std::string ExponentText(double x, int decimals);

// The power of ten of the first significant digit of x as the texts show it, rounded at the 15th
// digit: 2 for 123.4, -7 for 1.5E-7, 13 for 9.9999999999999999E+12; 0 for zero.
int DecimalExponent(double x);

// Picture formats: "###0", "###0.###", "#.#", "#.##", "#.###", "#,###". '#' is an optional
// digit, '0' a digit always shown, ',' asks for thousands separators; without a '0' before the
// point a value below 1 has no leading zero ("#.##" of 0.5 is ".5", "#.#" of 0 is empty).
// Literal text may stand before and after the placeholders, quoted or not. An empty pattern
// gives FloatToStr. Both separators come from the locale.
std::string FormatFloat(std::string_view pattern, double x);

}  // namespace zelt
