#include "common/AxisNumberText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/NumberText.h"

namespace zelt {
namespace {

// Picture texts up to this many characters stay as they are.
constexpr std::size_t kLongestPlainAxisLabel = 12;
// Significant digits a text shows at most (all a double holds), and the mantissa places: four
// significant digits at least, all of them at most.
constexpr int kSignificantDigits = 15;
constexpr int kLeastMantissaPlaces = 3;
constexpr int kMostMantissaPlaces = kSignificantDigits - 1;

// The places a mantissa needs so that values `step` apart round to different texts: down to
// the place of the step's first digit (a step of 2.5E+25 at 1E+30 needs five).
int MantissaPlaces(double value, double step) {
    int places = kLeastMantissaPlaces;
    if (step > 0 && std::isfinite(step))
        places = std::max(places, DecimalExponent(value) - DecimalExponent(step));
    return std::min(places, kMostMantissaPlaces);
}

// Characters of the exponent form with every mantissa place shown: the widest label of the
// axis near `value`.
std::size_t ExponentFormLength(double value, int places) {
    const std::string exponent = std::to_string(std::abs(DecimalExponent(value)));
    return (std::signbit(value) ? 1 : 0) + 1 + (places > 0 ? 1 + places : 0) + 2 + exponent.size();
}

}  // namespace

std::string AxisNumberText(std::string_view picture, double value, double step) {
    if (step > 0 && std::fabs(value) < step * 1e-9) value = 0.0;
    std::string plain = FormatFloat(picture, value);
    // A picture without a '0' shows no digit for zero ("#.##"); among exponent labels the tick
    // at zero still reads "0".
    if (value == 0.0 && FormatFloat(picture, step).size() > kLongestPlainAxisLabel) return "0";
    if (plain.size() <= kLongestPlainAxisLabel || !std::isfinite(value)) return plain;
    const int places = MantissaPlaces(value, step);
    if (ExponentFormLength(value, places) >= plain.size()) return plain;
    return ExponentText(value, places);
}

double LeastDistinctAxisStep(double lower, double upper) {
    const double farther = std::max(std::fabs(lower), std::fabs(upper));
    if (!(farther > 0) || !std::isfinite(farther)) return 0.0;
    return std::pow(10.0, DecimalExponent(farther) - (kSignificantDigits - 1));
}

}  // namespace zelt
