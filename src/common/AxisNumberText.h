// Number labels of a chart axis whose ticks stand a step apart. A label whose picture text runs
// past twelve characters (beyond 1E11 with "###0") takes the exponent form, so that huge values
// leave the plot its width; the mantissa then has the places the step needs, so that two ticks
// never share a text.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

// The label of `value` in the picture format (see FormatFloat) on an axis with ticks `step`
// apart; a step of 0 (unknown, or a single value) gives the mantissa three places. The exponent
// form ("9.923E+30", "1.00001E+30") is taken only where it is shorter than the picture text, so
// ticks a hundred apart at 1E12 keep their plain digits (1000000000100). No text shows more than
// 15 significant digits: ticks closer than that merge in either form, so an axis keeps its step
// no finer than LeastDistinctAxisStep. A value within a billionth of the step of zero is the
// tick at zero, come out of the tick arithmetic as a residue such as 1E-17; it reads "0" where
// the ticks beside it take the exponent form, also in a picture that shows no digit for zero
// ("#.##").
std::string AxisNumberText(std::string_view picture, double value, double step);

// The least tick step over lower..upper whose labels stay apart: the place of the 15th
// significant digit of the end farther from zero (10 over 1E15..1E15+50). 0 for a range that is
// zero or not finite.
double LeastDistinctAxisStep(double lower, double upper);

}  // namespace zelt
