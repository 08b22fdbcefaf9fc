// Every number text of the program. Fixed-point texts round an exact binary half away from
// zero (6.25 with one decimal is "6.3"), and a negative value that rounds to zero prints
// without a minus sign.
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
// "%10.3f", "%0.2f", "%5.0f", "%0d", "%d %%". Uses the locale's decimal separator.
std::string FormatPattern(std::string_view pattern, double x);

// Shortest general form with up to 15 significant digits, locale decimal separator.
std::string FloatToStr(double x);

// Picture formats: "###0", "###0.###", "#.#", "#.##", "#.###", "#,###".
std::string FormatFloat(std::string_view pattern, double x);

}  // namespace zelt
